#pragma once

#include <optional>

#include "platform/ktcore/Array.h"
#include "platform/ktcore/Error.h"

namespace KtCore {

// An engine's own object, array or function, kept from its garbage collector. There is one per
// object, so equal pointers mean the same object. When the engine ends it becomes invalid and
// answers nothing. Use and release it on the engine's thread.
class ScriptObject : public Refcountable {
 public:
  // Null once the engine has ended.
  virtual KtScript::Engine* getEngine() const = 0;
  virtual const String& getClassName() const = 0;

  virtual String toString() const = 0;
  virtual double toNumber() const = 0;
  virtual std::optional<Array> getElements() const = 0;  // of an array only
  virtual std::optional<PropertyList> getProperties() const = 0;

  // Calls a function in its own engine. A script error becomes the code and goes to `errors`; the
  // engine's own error list is left alone.
  virtual Code call(const Variant& thisValue, const Array& args, Variant& result,
                    Error* errors) const = 0;
};

}  // namespace KtCore
