/*
 * Implements the basic services that clients look up through the broker: string atoms, errors and
 * memory. Atoms and errors are counted objects that begin with one reference, held by whoever
 * asked for them, and are deleted when the last one is released. registerServices enters the
 * procedures in the broker's table, as listed in broker.def.
 */
#include "platform/broker/Services.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

struct KDXStringAtom {
  std::string text;
  std::atomic<int32_t> references = 1;
};

struct KDXError {
  std::string message;
  std::string component;
  int32_t id;
  std::atomic<int32_t> references = 1;
};

namespace broker {
namespace {

constexpr int32_t kOutOfMemory = 1;

// A std::string must not be built from a null pointer, so null texts from clients become empty
// ones.
const char* orEmpty(const char* text) { return text ? text : ""; }

template <class Counted, class... Fields>
Counted* make(Fields... fields) {
  // Lack of memory is told by a null result, so that bad_alloc does not pass through the procedure
  // pointers into a client.
  try {
    return new Counted{fields...};
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

template <class Counted>
void addRef(Counted* object) {
  if (object) ++object->references;
}

template <class Counted>
void release(Counted* object) {
  // Decrement and test are one atomic step, so of several threads releasing at once just one sees
  // zero and deletes.
  if (object && --object->references == 0) delete object;
}

void* unused() { return nullptr; }

// These are named as in broker.def, which registers them.

namespace Container {
int32_t GetOffsetToPrimaryInstance() { return 0; }
}  // namespace Container

namespace String {
constexpr auto AddRef = addRef<KDXStringAtom>;
constexpr auto DeleteStringAtom = release<KDXStringAtom>;
KDXStringAtomRef NewStringAtom(const char* text) { return make<KDXStringAtom>(orEmpty(text)); }
const char* GetCString(KDXStringAtomRef atom) { return atom ? atom->text.c_str() : ""; }
}  // namespace String

namespace Error {
constexpr auto AddRef = addRef<KDXError>;
constexpr auto Release = release<KDXError>;

KDXErrorRef NewError(const char* message, const char* component, int32_t id, int32_t, int32_t) {
  return make<KDXError>(orEmpty(message), orEmpty(component), id);
}

KDXErrorRef GetCoreError(int32_t number) {
  return NewError(number == kOutOfMemory ? "Out of memory" : "Unknown error", "WZT", number, 0, 0);
}

KDXStringAtomRef GetErrorMessage(KDXErrorRef error) {
  // This is a new atom with its own reference, which the caller has to release; it stays valid
  // after the error is gone.
  return String::NewStringAtom(error ? error->message.c_str() : "");
}

KDXStringAtomRef GetComponent(KDXErrorRef error) {
  return String::NewStringAtom(error ? error->component.c_str() : "");
}

int32_t GetID(KDXErrorRef error) { return error ? error->id : 0; }
}  // namespace Error

namespace Memory {
void* Alloc(size_t size) { return std::malloc(size); }
void* Realloc(void* block, size_t size) { return std::realloc(block, size); }
void Free(void* block) { std::free(block); }
// May be more than was asked for, since the allocator rounds up.
size_t GetBlockSize(void* block) { return malloc_usable_size(block); }
}  // namespace Memory

}  // namespace

void registerServices(KDXRegisterProcAddressProc add) {
// An entry for String lands under "KDXStringInterface". The braces let the compiler check the
// procedure against its type before the cast drops the signature.
#define KDX_PROC(Interface, Name, Type, Result, parameters) \
  add("KDX" #Interface "Interface", #Name, #Type, reinterpret_cast<KDXProc>(Type{Interface::Name}));
#define KDX_UNUSED(Interface, Name, Type) \
  add("KDX" #Interface "Interface", #Name, #Type, reinterpret_cast<KDXProc>(unused));
#include <morvane/broker.def>
}

void reportError(KDXErrorRef error) {
  if (!error) return;
  std::fprintf(stderr, "%s error %d: %s\n", error->component.c_str(), error->id,
               error->message.c_str());
}

}  // namespace broker
