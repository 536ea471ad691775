/* For authors of plug-in libraries, which scripts load with new ExternalObject("lib:NAME").
 * Usable from C. Everything runs on the calling script's thread. See docs/plugins.md. */
#pragma once

#include <morvane/tagged_value.h>
#include <stddef.h>

/* Put it before every function that scripts are to call. It also makes the plug-in's own calls of
 * that function stay inside the plug-in, though the SDK exports some of the same names. */
#ifdef __cplusplus
#define MV_PLUGIN_EXPORT extern "C" __attribute__((visibility("protected")))
#else
#define MV_PLUGIN_EXPORT __attribute__((visibility("protected")))
#endif

/* ---- Functions ----
 *
 * Every exported function of this type is a method of the script's object. Answer 0, or the number
 * of the error to throw. Arguments are lent. A text result is given back through FDFreeMem; an
 * object result, of either tag, hands one reference over.
 */
typedef int32_t (*MVPluginFunction)(TaggedValue* args, int32_t count, TaggedValue* result);

/* ---- Classes ---- */

typedef struct MVServerRecord MVServerRecord;

typedef struct ClientMemberRef {
  char* name;
  int32_t id;
  void* reserved;
} ClientMemberRef;

/* Each may be null. Arguments are lent. A text result must come from FDMallocMem, or from malloc
 * in a plug-in without one; a result of kTagObject is lent, one of kTagGivenObject handed over. */
typedef struct ClientObjectCallbacks {
  void (*onInitialize)(MVObject* object, int32_t count, TaggedValue* args);
  int32_t (*onPut)(MVObject* object, ClientMemberRef* member, TaggedValue* value);
  void (*onGet)(MVObject* object, ClientMemberRef* member, TaggedValue* result);
  int32_t (*onCall)(MVObject* object, ClientMemberRef* member, int32_t count, TaggedValue* args,
                    TaggedValue* result);
  void (*onValueOf)(MVObject* object, TaggedValue* result);
  void (*onToString)(MVObject* object, TaggedValue* result);
  /* Once for every object, and once for the class object, whose data is null. */
  void (*onFinalize)(MVObject* object);
} ClientObjectCallbacks;

/* A row of a list that ends with a null name. With the id 0 the SDK picks one. */
typedef struct ClientMemberRow {
  const char* name;
  int32_t id;
  void* reserved;
} ClientMemberRow;

/* What a plug-in may ask of the SDK. Each answers 0 or an error's number. In a value that one of
 * them fills, a text is the plug-in's to free, and an object lasts until the plug-in returns. */
typedef struct MVServerTable MVServerTable;
struct MVServerTable {
  /* Both write to the standard output. */
  int32_t (*dumpServerClasses)(MVServerRecord* record);
  int32_t (*dumpObjectMembers)(MVObject* object);

  /* 45 when scripts reach the name already: a class of this plug-in or of anyone else (the
   * product's, the engine's, another plug-in's), or a global of an engine, such as print. */
  int32_t (*registerClientClass)(MVServerRecord* record, const char* name,
                                 const ClientObjectCallbacks* callbacks);

  /* A method's name may end in "_" and a letter for each argument: b boolean, d integer, u unsigned
   * integer, f number, s text, a as it is. */
  int32_t (*defineClientMethod)(MVObject* object, const char* name, int32_t id, void* reserved);
  int32_t (*defineClientMethods)(MVObject* object, const ClientMemberRow* rows);
  int32_t (*defineClientProperty)(MVObject* object, const char* name, int32_t id, void* reserved);
  int32_t (*defineClientProperties)(MVObject* object, const ClientMemberRow* rows);

  /* -28 when the name and its terminator do not fit. */
  int32_t (*copyClientClassName)(MVObject* object, char* buffer, int32_t size);
  int32_t (*getClientServerRecord)(MVObject* object, MVServerRecord** record,
                                   const MVServerTable** table);
  int32_t (*storeObjectData)(MVObject* object, void* data);
  int32_t (*fetchObjectData)(MVObject* object, void** data);

  /* 8 when the script fails. */
  int32_t (*evaluateScript)(MVServerRecord* record, const char* text, TaggedValue* result);

  /* Both only make the value undefined; neither frees anything. */
  int32_t (*resetTaggedValue)(MVServerRecord* record, TaggedValue* value);
  int32_t (*discardTaggedValue)(MVServerRecord* record, TaggedValue* value);

  int32_t (*callObjectMethod)(MVServerRecord* record, MVObject* object, const char* name,
                              int32_t count, TaggedValue* args, TaggedValue* result);
  int32_t (*readObjectProperty)(MVServerRecord* record, MVObject* object, const char* name,
                                TaggedValue* result);
  int32_t (*writeObjectProperty)(MVServerRecord* record, MVObject* object, const char* name,
                                 TaggedValue* value);
};

enum { kClientInterfaceRegister = 0, kClientInterfaceUnregister = 1 };

/* ---- Entry points; all are optional ---- */

/* Gets the creation arguments after the first, and answers null or a list such as "add_ff,name_s":
 * functions with a letter for each argument. The letters are a as it is, b boolean, d integer,
 * u unsigned integer, f number, o object, s text. The list is not freed. */
MV_PLUGIN_EXPORT const char* FDInitialize(TaggedValue* args, int32_t count);
MV_PLUGIN_EXPORT void FDTerminate(void);
MV_PLUGIN_EXPORT int32_t FDGetVersion(void);
MV_PLUGIN_EXPORT void* FDMallocMem(size_t size);
MV_PLUGIN_EXPORT void FDFreeMem(void* block);

/* Registers the plug-in's classes after FDInitialize, and is called again before FDTerminate. */
MV_PLUGIN_EXPORT int32_t FDClientInterface(int32_t kind, const MVServerTable* server,
                                           MVServerRecord* record);
