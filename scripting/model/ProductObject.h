#pragma once

#include "coreclient/q/QBase.h"
#include "platform/ktcore/LiveObject.h"

namespace MVScripting {

using KtCore::Array;
using KtCore::Code;
using KtCore::Error;
using KtCore::Variant;

class PropertyTable;

// Every product object answers `getAs` with its handle for this id, and for its class's own.
inline constexpr int32_t kBaseClassID = 'qBas';

struct ScriptClass {
  const char* name;
  int32_t id;
  const PropertyTable* properties;
};

// A script's view of one object of the product core. It holds a handle, which may be empty, and
// serves the members of its class's PropertyTable. Nothing thrown leaves it: an exception becomes
// kRuntimeFailure. Invalidating it leaves the handle in place.
class ProductObject : public KtCore::LiveObject {
 public:
  // The handle of a value that is a product object and answers `classID`; otherwise null.
  static const orvex::q::QBase* findHandle(const Variant& value, int32_t classID);

  int32_t getClassID() const { return class_.id; }
  virtual orvex::q::QBase& handle() = 0;

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;

  // No argument empties the object and another of its class is copied. The table may add forms.
  // A single argument that is no live object and fits no form is ignored.
  Code initialize(const Array& args, Error* errors) override;

  // For a class whose table drops what it does not write.
  bool judgesReadOnlyWrites() const override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 protected:
  explicit ProductObject(const ScriptClass& scriptClass);

  virtual void reset() = 0;
  virtual void assign(const orvex::q::QBase& other) = 0;

 private:
  const ScriptClass& class_;
};

}  // namespace MVScripting
