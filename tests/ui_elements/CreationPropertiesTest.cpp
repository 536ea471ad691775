#include <gtest/gtest.h>

#include <utility>

#include "tests/ui/host/TestHost.h"
#include "ui/core/Identifiers.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

// The toolkit may apply an element's creation properties more than once, as it does for every
// element made from resource text. What they add must come once all the same.
TEST(CreationPropertiesTest, AddWhatTheyAddOnlyOnce) {
  TestHost host;
  host.run(
      "w = new Window('palette');"
      "list = w.add('listbox', undefined, [], {items: ['a', 'b'], numberOfColumns: 2});"
      "columns = list.columns;"
      "drop = w.add('dropdownlist', undefined, [], {items: ['a', '-', 'b']});"
      "tree = w.add('treeview', undefined, [], {items: ['a']});"
      "icon = w.add('iconbutton', undefined, undefined, {toggle: true});");
  for (const char* name : {"list", "drop", "tree", "icon"}) {
    toElement(host.run(name))->applyCreationProperties();
  }

  EXPECT_EQ(host.run("[list.items.length, list.columns === columns, list.items[0].subItems.length,"
                     " drop.items.length, tree.items.length]")
                .getString(),
            "2,true,1,3,1");
  EXPECT_EQ(host.run("var names = []; for (var name in icon) names.push(name);"
                     "names.filter(function (name) { return name === 'value'; }).length")
                .getInteger(),
            1);
}

// A name given at creation is the element's name for every reader that asks by the name's id (the
// host, and `Window.find`), though scripts have no member of that name.
TEST(CreationPropertiesTest, GiveTheNameThatReadsBackByItsId) {
  TestHost host;
  host.run(
      "w = new Window('palette', '', undefined, {name: 'tools'});"
      "b = w.add('button', undefined, 'Go', {name: 'x'});");
  for (const auto& [path, name] : {std::pair{"w", "tools"}, std::pair{"b", "x"}}) {
    EXPECT_EQ(toElement(host.run(path))->getProperty(PropertyID::kName).getString(), name) << path;
  }
  EXPECT_EQ(
      host.run("[b.name, 'name' in b, w.x === b, Window.find('tools') === w].join()").getString(),
      ",false,true,true");
}

}  // namespace
}  // namespace Wexel
