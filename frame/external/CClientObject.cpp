#include "frame/external/CClientObject.h"

#include <utility>

#include "frame/external/ClientValues.h"
#include "frame/external/LibraryCall.h"

namespace KtObjects {

using namespace KtCore;

namespace {

// What a callback is told about the member it serves.
class MemberRef {
 public:
  MemberRef(const ClientServerRecord& record, const String& name, int32_t id)
      : name_(record, {name}), ref_{name_.data()->value.text, id, nullptr} {}

  ClientMemberRef* get() { return &ref_; }

 private:
  ClientValues name_;
  ClientMemberRef ref_;
};

}  // namespace

Code defineClientMember(LiveObject& object, const String& name, int32_t id, MemberKind kind) {
  return id != 0 ? object.defineIDForName(name, id, kind) : object.createIDForName(name, id, kind);
}

CClientObject::CClientObject(String className, ClientServerRecord& record,
                             const ClientObjectCallbacks* callbacks)
    : LiveObject(std::move(className)),
      record_(&record),
      callbacks_(callbacks ? *callbacks : ClientObjectCallbacks()) {
  record_->addObject(*this);
}

CClientObject::~CClientObject() { record_->removeObject(*this); }

Code CClientObject::defineMethod(const String& nameAndLetters, int32_t id) {
  const size_t underscore = nameAndLetters.view().rfind(u'_');
  const String name = nameAndLetters.view().substr(0, underscore);
  methodLetters_[name] = nameAndLetters.substr(name.length() + 1);
  return defineClientMember(*this, name, id, MemberKind::kMethod);
}

void CClientObject::release() {
  if (getRefCount() == 1) invalidate();
  LiveObject::release();
}

void CClientObject::invalidate() {
  if (const auto onFinalize = std::exchange(callbacks_.onFinalize, nullptr)) {
    const Code code = catchErrors(nullptr, [&] {
      const LibraryCall scope;
      onFinalize(this);
      return kOk;
    });
    ignoreCode(code, "a plug-in that fails while its object goes has nobody to tell");
  }
  callbacks_ = {};
  LiveObject::invalidate();
}

Code CClientObject::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<CClientObject>(getClassName(), *record_, &callbacks_);
  return kOk;
}

Code CClientObject::initialize(const Array& args, Error*) {
  const LibraryCall scope;
  ClientValues values(*record_, args);
  if (callbacks_.onInitialize) callbacks_.onInitialize(this, values.count(), values.data());
  return kOk;
}

// Runs `callback(result)` and answers what the plug-in left there.
template <class Callback>
Variant CClientObject::askForValue(Callback callback) {
  const LibraryCall scope;
  ClientValues result(*record_);
  callback(result.data());
  return fromClientValue(*result.data());
}

Code CClientObject::get(int32_t id, Variant& result, Error* errors) {
  String name;
  if (const Code code = getNameForID(id, name)) return code;
  result = name;
  if (!callbacks_.onGet) return kOk;

  return catchErrors(errors, [&] {
    MemberRef member(*record_, name, id);
    result =
        askForValue([&](TaggedValue* answer) { callbacks_.onGet(this, member.get(), answer); });
    return kOk;
  });
}

Code CClientObject::put(int32_t id, const Variant& value, Error* errors) {
  String name;
  if (const Code code = getNameForID(id, name)) return code;

  const Code code = catchErrors(errors, [&] {
    const LibraryCall scope;
    MemberRef member(*record_, name, id);
    // Converting can run a script, and that can end the plug-in.
    ClientValues converted(*record_, {value});
    return callbacks_.onPut ? Code(callbacks_.onPut(this, member.get(), converted.data())) : kOk;
  });
  return setError(code, id, errors);
}

Code CClientObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  String name;
  if (const Code code = getNameForID(id, name)) return code;
  result = String::print("id = %d", id);
  if (!callbacks_.onCall) return kOk;

  const Code code = catchErrors(errors, [&] {
    Code answered = kInvalidObject;
    result = askForValue([&](TaggedValue* answer) {
      MemberRef member(*record_, name, id);
      ClientValues values(*record_, args, String(methodLetters_[name]));
      if (!callbacks_.onCall) return;
      answered = callbacks_.onCall(this, member.get(), values.count(), values.data(), answer);
    });
    return answered;
  });
  return setError(code, id, errors);
}

Variant CClientObject::valueOf() {
  if (!callbacks_.onValueOf) return LiveObject::valueOf();
  return askForValue([&](TaggedValue* answer) { callbacks_.onValueOf(this, answer); });
}

String CClientObject::toString() {
  if (!callbacks_.onToString) return LiveObject::toString();
  const Variant text =
      askForValue([&](TaggedValue* answer) { callbacks_.onToString(this, answer); });
  return text.getLiveObject() == this ? LiveObject::toString() : text.getString();
}

}  // namespace KtObjects
