#pragma once

#include "platform/ktcore/LiveObject.h"

namespace KtCore {

// A live object that scripts index like an array. Names work beside the indexes.
class LiveArray : public LiveObject {
 public:
  // `getAs` answers the LiveArray for both.
  static constexpr int32_t kArrayInterface = ' arr';
  static constexpr int32_t kCollectionInterface = ' col';

  // The id of "length", which `get` and `put` hand to `getLength` and `putLength`.
  static constexpr int32_t kLengthID = 'lnth';

  explicit LiveArray(String className, Array elements = {});
  // Shares a class name that lives as long as the program, as LiveObject's.
  LiveArray(const String* sharedClassName, Array elements);

  // A script's index and length reads and writes arrive here. Past the end reads undefined.
  virtual Code getLength(int32_t& length);
  virtual Code putLength(int32_t length);
  virtual Code getByIndex(int32_t index, Variant& result, Error* errors);
  virtual Code putByIndex(int32_t index, const Variant& value, Error* errors);
  virtual Code deleteByIndex(int32_t index);

  // 0 when `getLength` fails.
  int32_t length();

  // Reads every element through `getByIndex`.
  Array toArray();

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;
  Code getIDForName(const String& name, Member& member) override;
  Code getNameForID(int32_t id, String& name) override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;

  // The elements between commas, like a script's array.
  String toString() override;

 protected:
  Array& elements() { return elements_; }
  const Array& elements() const { return elements_; }

 private:
  Array elements_;
  bool printing_ = false;
};

}  // namespace KtCore
