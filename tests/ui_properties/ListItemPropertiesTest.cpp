#include <gtest/gtest.h>

#include "tests/ui/host/TestHost.h"
#include "ui/core/Identifiers.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

// Removing an item invalidates it, so a script that still holds it gets error 45 for any member.
// The toolkit and its hosts read it through the element all the same, and there it has no index.
TEST(ListItemPropertiesTest, RemovedItemHasNoIndex) {
  TestHost host;
  host.run(
      "w = new Window('palette'); list = w.add('listbox', undefined, ['a', 'b', 'c']);"
      "tree = w.add('treeview'); node = tree.add('node', 'n'); leaf = node.add('item', 'k');"
      "kept = list.items[2]; removed = list.items[1]; list.remove(removed); tree.remove(node);");
  for (const char* name : {"removed", "node", "leaf"}) {
    ElementBase* item = toElement(host.run(name));
    Variant index = 0, value = 0;
    EXPECT_EQ(item->get(PropertyID::kIndex, index, nullptr), kOk) << name;
    EXPECT_EQ(item->call(MethodID::kValueOf, {}, value, nullptr), kOk) << name;
    EXPECT_FALSE(index.isDefined() || value.isDefined()) << name;
    EXPECT_EQ(host.outcome(String(name) + ".index"), "45") << name;
  }
  EXPECT_EQ(host.run("kept.index").getInteger(), 1);
}

}  // namespace
}  // namespace Wexel
