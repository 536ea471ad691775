// A plug-in that lets generate.js read property tables.

#include <morvane/plugin.h>

#include <cstdlib>
#include <cstring>

#include "platform/ktcore/LiveObject.h"

using namespace KtCore;

namespace {

// Constructors and every argument form are only in the table itself.
std::vector<NamedMember> rowsOf(LiveObject& object) {
  std::vector<NamedMember> rows;
  const LivePropertyManager* table = object.getPropertyManager();
  if (table) rows.assign(table->rows().begin(), table->rows().end());
  for (const NamedMember& member : object.enumerate()) {
    if (!object.isDynamic(member.id) && !(table && table->find(member.id))) rows.push_back(member);
  }
  return rows;
}

}  // namespace

const char* FDInitialize(TaggedValue*, int32_t) { return "describe_o"; }

void FDFreeMem(void* block) { std::free(block); }

// Answers the class name, then a line for each row: its name, kind and signature between tabs.
MV_PLUGIN_EXPORT int32_t describe(TaggedValue* args, int32_t count, TaggedValue* result) {
  if (count != 1 || args[0].type != kTagObject || !args[0].value.object) return kWrongArgumentType;
  LiveObject& object = *args[0].value.object;

  String text = object.getClassName();
  for (const NamedMember& row : rowsOf(object)) {
    const String name = row.id == kConstructorID ? "new" : row.name;
    if (!isEnumerable(name)) continue;
    text += String::print("\n%ls\t%d\t%ls", name, static_cast<int>(row.kind), row.signature);
  }
  *result = {{.text = strdup(text.utf8().c_str())}, kTagText, 0};
  return kOk;
}
