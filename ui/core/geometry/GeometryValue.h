#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/ktcore/LiveArray.h"
#include "ui/core/Identifiers.h"
#include "ui/core/Types.h"

namespace Wexel {

// A fixed number of integers that scripts reach by index or by name. A value that was read from an
// element's property puts itself back there after every write, and undoes one that is refused.
class GeometryValue : public KtCore::LiveArray {
 public:
  using LiveArray::getAs;
  void* getAs(int32_t interfaceID) override;

  // The same class, revision and numbers.
  bool operator==(const LiveObject& other) const override;

  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;
  Code putLength(int32_t length) override;
  Code putByIndex(int32_t index, const Variant& value, Error* errors) override;
  Code deleteByIndex(int32_t index) override;

 protected:
  // The class name must live as long as the program: the values share it.
  GeometryValue(const String& className, int32_t interfaceID, const LivePropertyManager& fields,
                Array numbers);

  int32_t at(int32_t index) const { return elements()[index].getInteger(); }
  void setAt(int32_t index, int32_t number) { elements().set(index, number); }

  // Called for the ids of the class's table only.
  virtual Variant getField(int32_t id) const = 0;
  virtual void putField(int32_t id, int32_t number) = 0;

  // The integer part of `number` + 0.5, so -1.7 gives -1.
  static int32_t round(double number);

  // Turns source text and script objects into an array or a live object; other values stay.
  static Variant toArrayOrObject(const Variant& value);

  // The numbers that `read` finds in `value` as an array or object. Another geometry value that
  // holds `count` numbers gives its first ones straight away.
  template <class Read>
  static Array readGeometry(const Variant& value, int32_t count, Read read) {
    if (std::optional<Array> numbers = numbersOf(value, count)) return *std::move(numbers);
    return read(toArrayOrObject(value));
  }

  // The first two numbers of another geometry value, as `readGeometry` takes them, or nothing.
  static std::optional<std::pair<int32_t, int32_t>> firstPairOf(const Variant& value);

  // One integer for each name, from the start of an array or from an object's properties. Throws
  // kBadArgument when one is missing, and kWrongArgumentType for any other kind of value.
  static Array readNumbers(const Variant& source, std::initializer_list<const char*> names);

  // Left, top, right and bottom, also from a rectangle.
  static Array readEdges(const Variant& source);

 private:
  static std::optional<Array> numbersOf(const Variant& value, int32_t count);
  Code storeBack(const Array& before, Error* errors);

  int32_t interfaceID_;
};

}  // namespace Wexel
