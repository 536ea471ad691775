// A plug-in that shows scripts what reaches it, and answers whatever they ask for.

#include <morvane/plugin.h>

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ktcore/LiveObject.h"

namespace {

const MVServerTable* server = nullptr;
MVServerRecord* record = nullptr;
std::string journal;
int openBlocks = 0;

std::string describe(const TaggedValue* values, int32_t count) {
  std::string text;
  for (const TaggedValue& tagged : std::span(values, count)) {
    text += (text.empty() ? "" : " ") + std::to_string(tagged.type) + ":";
    switch (tagged.type) {
      case kTagUndefined: break;
      case kTagNumber: text += KtCore::String::fromNumber(tagged.value.number).utf8(); break;
      case kTagText: text += tagged.value.text; break;
      case kTagObject:
        text += tagged.value.object ? tagged.value.object->getClassName().utf8() : "null";
        break;
      default: text += std::to_string(tagged.value.integer);
    }
  }
  return text;
}

int32_t answerText(TaggedValue* result, const std::string& text, int32_t type = kTagText) {
  *result = {{.text = static_cast<char*>(FDMallocMem(text.size() + 1))}, type, 0};
  std::strcpy(result->value.text, text.c_str());
  return 0;
}

// The second argument under the tag that the first names.
int32_t retag(TaggedValue* args, TaggedValue* result, bool handsObjectOver) {
  const int32_t type = args[0].value.integer;
  if (type == kTagText || type == kTagScript) return answerText(result, args[1].value.text, type);
  *result = {args[1].value, type, 0};
  if (type == kTagGivenObject || (type == kTagObject && handsObjectOver))
    result->value.object->addRef();
  return 0;
}

// A Box keeps one text, its `label`.
enum : int32_t { kShow = 1, kMake, kEvaluate, kCallBack, kCopy, kInspect, kRefuse, kLabel };

std::string* labelOf(MVObject* box) {
  void* data = nullptr;
  server->fetchObjectData(box, &data);
  return static_cast<std::string*>(data);
}

void onInitialize(MVObject* box, int32_t count, TaggedValue* args) {
  constexpr ClientMemberRow kMethods[] = {{"show_all_bdufsa", kShow, nullptr},
                                          {"make_d", kMake, nullptr},
                                          {"evaluate_s", kEvaluate, nullptr},
                                          {"callBack", kCallBack, nullptr},
                                          {"copy", kCopy, nullptr},
                                          {"inspect", kInspect, nullptr},
                                          {"refuse", kRefuse, nullptr},
                                          {}};
  constexpr ClientMemberRow kProperties[] = {{"label", kLabel, nullptr}, {"other", 0, nullptr}, {}};
  server->defineClientMethods(box, kMethods);
  server->defineClientProperties(box, kProperties);
  server->storeObjectData(box, new std::string(describe(args, count)));
}

int32_t onPut(MVObject* box, ClientMemberRef* member, TaggedValue* value) {
  if (member->id != kLabel) return KtCore::kPermissionDenied;
  *labelOf(box) = describe(value, 1);
  return 0;
}

void onGet(MVObject* box, ClientMemberRef* member, TaggedValue* result) {
  answerText(result,
             member->id == kLabel ? *labelOf(box) : std::string("asked for ") + member->name);
}

int32_t inspect(MVObject* box, TaggedValue* result) {
  MVServerRecord* itsRecord = nullptr;
  const MVServerTable* itsTable = nullptr;
  server->getClientServerRecord(box, &itsRecord, &itsTable);
  if (itsRecord != record || itsTable != server) return KtCore::kInternalError;

  server->dumpServerClasses(record);
  server->dumpObjectMembers(box);
  char name[4];
  const int32_t tooSmall = server->copyClientClassName(box, name, 3);
  server->copyClientClassName(box, name, sizeof name);
  const int32_t again = server->registerClientClass(record, name, nullptr);
  constexpr ClientMemberRow kUnnamedFirst[] = {{"", 0, nullptr}, {"late", 0, nullptr}, {}};
  const int32_t unnamed = server->defineClientProperties(box, kUnnamedFirst);
  return answerText(result, name + (" " + std::to_string(tooSmall)) + " " + std::to_string(again) +
                                " " + std::to_string(unnamed));
}

// Copies the property args[1] of an object that only a script text makes to args[2].label.
int32_t copy(TaggedValue* args) {
  TaggedValue source, value;
  if (const int32_t code = server->evaluateScript(record, args[0].value.text, &source)) return code;
  if (const int32_t code =
          server->readObjectProperty(record, source.value.object, args[1].value.text, &value)) {
    return code;
  }
  const int32_t code = server->writeObjectProperty(record, args[2].value.object, "label", &value);
  if (value.type == kTagText) FDFreeMem(value.value.text);
  server->discardTaggedValue(record, &value);
  return code + value.type;
}

int32_t onCall(MVObject* box, ClientMemberRef* member, int32_t count, TaggedValue* args,
               TaggedValue* result) {
  switch (member->id) {
    case kShow: return answerText(result, describe(args, count));
    case kMake: return retag(args, result, false);
    case kEvaluate: return server->evaluateScript(record, args[0].value.text, result);
    case kCallBack:
      return server->callObjectMethod(record, args[0].value.object, args[1].value.text, count - 2,
                                      args + 2, result);
    case kCopy: return copy(args);
    case kInspect: return inspect(box, result);
    default: return KtCore::kOutOfRange;
  }
}

void onValueOf(MVObject* box, TaggedValue* result) {
  *result = {{.integer = static_cast<int32_t>(labelOf(box)->size())}, kTagInteger, 0};
}

void onToString(MVObject* box, TaggedValue* result) { answerText(result, "box " + *labelOf(box)); }

void onFinalize(MVObject* box) {
  if (labelOf(box)) journal += "finalize(" + *labelOf(box) + ") ";
  delete labelOf(box);
}

}  // namespace

// Texts "+NAME" among the arguments name further classes to register beside Box.
std::vector<std::string> moreClasses;

const char* FDInitialize(TaggedValue* args, int32_t count) {
  journal += "initialize(" + describe(args, count) + ") ";
  for (const TaggedValue& tagged : std::span(args, count)) {
    if (tagged.type == kTagText && tagged.value.text[0] == '+') {
      moreClasses.emplace_back(tagged.value.text + 1);
    }
  }
  return "show_abdfosu,make_d,makeInteger_dd,makeObject_do,missing,odd_name";
}

void FDTerminate() { journal += "terminate "; }

int32_t FDGetVersion() { return 7; }

void* FDMallocMem(size_t size) {
  ++openBlocks;
  return std::malloc(size);
}

void FDFreeMem(void* block) {
  --openBlocks;
  std::free(block);
}

int32_t FDClientInterface(int32_t kind, const MVServerTable* table, MVServerRecord* itsRecord) {
  constexpr ClientObjectCallbacks kBox = {onInitialize, onPut,      onGet,     onCall,
                                          onValueOf,    onToString, onFinalize};
  server = table;
  record = itsRecord;
  if (kind != kClientInterfaceRegister) {
    journal += "unregister ";
    return 0;
  }
  for (const std::string& name : std::exchange(moreClasses, {})) {
    journal +=
        name + "=" + std::to_string(server->registerClientClass(record, name.c_str(), &kBox)) + " ";
  }
  return server->registerClientClass(record, "Box", &kBox);
}

MV_PLUGIN_EXPORT int32_t show(TaggedValue* args, int32_t count, TaggedValue* result) {
  return answerText(result, describe(args, count));
}

MV_PLUGIN_EXPORT int32_t make(TaggedValue* args, int32_t, TaggedValue* result) {
  return retag(args, result, true);
}

MV_PLUGIN_EXPORT int32_t makeInteger(TaggedValue* args, int32_t count, TaggedValue* result) {
  return make(args, count, result);
}

MV_PLUGIN_EXPORT int32_t makeObject(TaggedValue* args, int32_t count, TaggedValue* result) {
  return make(args, count, result);
}

// These are not listed.

MV_PLUGIN_EXPORT int32_t answer(TaggedValue* args, int32_t, TaggedValue*) {
  return static_cast<int32_t>(args[0].value.number);
}

MV_PLUGIN_EXPORT int32_t takeJournal(TaggedValue*, int32_t, TaggedValue* result) {
  return answerText(result, std::exchange(journal, {}));
}

MV_PLUGIN_EXPORT int32_t countOpenBlocks(TaggedValue*, int32_t, TaggedValue* result) {
  *result = {{.integer = openBlocks}, kTagInteger, 0};
  return 0;
}
