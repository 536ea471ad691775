/* A plug-in with two functions and a class. use-plugin.js loads it. */

#include <ctype.h>
#include <morvane/plugin.h>
#include <stdlib.h>
#include <string.h>

enum { kMissingArgument = 20, kOutOfMemory = -28 };

const char* FDInitialize(TaggedValue* args, int32_t count) {
  (void)args;
  (void)count;
  return "add_ff,shout_s";
}

int32_t FDGetVersion(void) { return 1; }

void FDFreeMem(void* block) { free(block); }

MV_PLUGIN_EXPORT int32_t add(TaggedValue* args, int32_t count, TaggedValue* result) {
  if (count < 2 || args[0].type != kTagNumber || args[1].type != kTagNumber)
    return kMissingArgument;
  result->type = kTagNumber;
  result->value.number = args[0].value.number + args[1].value.number;
  return 0;
}

MV_PLUGIN_EXPORT int32_t shout(TaggedValue* args, int32_t count, TaggedValue* result) {
  if (count < 1 || args[0].type != kTagText) return kMissingArgument;
  char* text = strdup(args[0].value.text);
  if (!text) return kOutOfMemory;
  for (char* letter = text; *letter; ++letter) *letter = (char)toupper((unsigned char)*letter);
  result->type = kTagText;
  result->value.text = text;
  return 0;
}

/* The class Counter, whose method next() answers 1, 2, 3 and so on. The count is the object's data.
 */

static const MVServerTable* server;

static void initializeCounter(MVObject* counter, int32_t count, TaggedValue* args) {
  (void)count;
  (void)args;
  server->defineClientMethod(counter, "next", 0, NULL);
}

static int32_t callCounter(MVObject* counter, ClientMemberRef* member, int32_t count,
                           TaggedValue* args, TaggedValue* result) {
  (void)member;
  (void)count;
  (void)args;
  void* data = NULL;
  server->fetchObjectData(counter, &data);
  const intptr_t next = (intptr_t)data + 1;
  result->type = kTagInteger;
  result->value.integer = (int32_t)next;
  return server->storeObjectData(counter, (void*)next);
}

int32_t FDClientInterface(int32_t kind, const MVServerTable* table, MVServerRecord* record) {
  static const ClientObjectCallbacks counter = {.onInitialize = initializeCounter,
                                                .onCall = callCounter};
  server = table;
  if (kind != kClientInterfaceRegister) return 0;
  return server->registerClientClass(record, "Counter", &counter);
}
