#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ktcore/Broadcaster.h"
#include "platform/ktcore/LiveBase.h"
#include "platform/ktcore/LiveComponent.h"
#include "platform/ktcore/WeakRef.h"

namespace KtCore {

class DynamicProperties;

// Broadcast by LiveObject::getFactoryBroadcaster, as DataMessages that carry the class object.
inline constexpr int32_t kFactoryAdded = 'fAdd';
inline constexpr int32_t kFactoryRemoved = 'fRem';

// The base of everything that a script sees of C++.
//
// A name is looked up in the object's own table, then in its components, the last added first,
// then among its dynamic properties. A subclass switches on the ids of its table in `get`, `put`
// and `call`, and leaves the rest to this class. Any code but kOk becomes an error in the script,
// except that kUndefined from `get` reads as undefined. Members may also throw.
//
// It broadcasts kObjectInvalidated and kObjectDeleted. Use it on one thread at a time.
class LiveObject : public LiveBase, public Listener, public Broadcaster {
 public:
  // Without a class name it is a plain bag of dynamic properties.
  explicit LiveObject(String className = {});
  // For a class whose objects are many and whose name lives as long as the program: they share it
  // instead of each keeping a copy.
  explicit LiveObject(const String* sharedClassName);

  // The process-wide class objects, each a global of every engine under its class name. The
  // registry holds a reference, and a class object replaces an earlier one of its name.
  static Code addFactory(LiveObject& classObject);
  static LiveObject* getFactory(const String& className);
  static Code removeFactory(const String& className);
  static std::vector<Ref<LiveObject>> getFactories();
  static Broadcaster& getFactoryBroadcaster();

  const String& getClassName() const { return sharedClassName_ ? *sharedClassName_ : className_; }
  bool isFactory() const { return isFactory_; }

  // A script's `new` is the class object's `clone`, then the clone's `initialize`. With `copy` the
  // clone also takes this object's content. The base refuses with kCannotCreate.
  virtual Code clone(Ref<LiveObject>& result, bool copy);
  virtual Code initialize(const Array& args, Error* errors);
  Code construct(const Array& args, Ref<LiveObject>& result, Error* errors);

  // Cuts the object off from scripts and drops its dynamic properties. What it wraps stays.
  void invalidate() override;

  virtual void addComponent(LiveComponent& component);
  virtual void removeComponent(LiveComponent& component);

  // The newest component that serves `id`; with `after`, the next older one.
  LiveComponent* getComponent(int32_t id, const LiveComponent* after = nullptr);

  virtual Code getIDForName(const String& name, Member& member);
  virtual Code getNameForID(int32_t id, String& name);
  virtual MemberKind getType(int32_t id);

  // Every member in lookup order, those without a name included; a name occurs once.
  virtual std::vector<NamedMember> enumerate();

  // Dynamic properties. `createIDForName` answers the member that has the name, or adds one that
  // reads undefined; `defineIDForName` adds one under the caller's id. On a class object they are
  // kept per engine. A name that starts with a dot is hidden from for-in.
  virtual Code createIDForName(const String& name, int32_t& id,
                               MemberKind kind = MemberKind::kReadWrite);
  Code defineIDForName(const String& name, int32_t id, MemberKind kind);
  virtual Code deleteID(int32_t id);
  bool isDynamic(int32_t id) const;
  void deleteDynamicProperties();

  // Read-only rows refuse scripts only: a C++ `put` always reaches the member. An object that
  // answers true here is given a script's write to any member as well, and answers for it itself.
  virtual bool judgesReadOnlyWrites() const { return false; }
  virtual Code get(int32_t id, Variant& result, Error* errors);
  virtual Code put(int32_t id, const Variant& value, Error* errors);
  virtual Code call(int32_t id, const Array& args, Variant& result, Error* errors);

  // The same by name. `putByName` adds a dynamic property when the name is new.
  Code getByName(const String& name, Variant& result, Error* errors = nullptr);
  virtual Code putByName(const String& name, const Variant& value, Error* errors = nullptr);
  Code callByName(const String& name, const Array& args, Variant& result, Error* errors = nullptr);

  // Calls the script function that the property `name` holds, with this object as `this`, in the
  // function's own engine. kNotAFunction when it holds none; a built-in method does not count.
  Code invoke(const String& name, const Array& args, Variant& result, Error* errors = nullptr);

  // "[object Class]" and the object itself. Rows of these names win in scripts.
  virtual String toString();
  virtual Variant valueOf();

  // What a script's String(object) gives: the answer of a "toString" member, else `toString`.
  String getText();

  // Whether `other` has the same content. The base knows only identity.
  virtual bool operator==(const LiveObject& other) const;

  // A revision number, from 0: values with different ones are never equal as Variants.
  int32_t getObjectID() const { return objectID_; }
  void setObjectID(int32_t id) { objectID_ = id; }

  // Ties a value object to the property it was read from, without keeping the owner alive, so that
  // `invokeAutostore` can put this very object back after a change. Without an owner that is kOk.
  void setAutostore(LiveObject* owner, int32_t id);
  Code invokeAutostore(Error* errors);

  // Fills the object from resource text such as "{text: 'OK', box: Group {size: [10, 20]}}", in
  // text order, through `putByName`. A failure records the line, the offset and that line's text.
  Code parse(const String& text, Error* errors = nullptr);

  // Makes the object for `key: ClassName {...}` in resource text. The base asks the class object.
  virtual Code createLocal(const String& className, Ref<LiveObject>& result);

 protected:
  ~LiveObject() override;

  String describeMember(int32_t id) override;

 private:
  struct Autostore {
    WeakRef<LiveObject> owner;
    int32_t id = 0;
  };

  template <class Operation>
  Code askComponents(Operation&& operation);
  template <class Operation>
  std::optional<Code> dispatchToComponents(int32_t id, Error* errors, Operation&& operation);
  DynamicProperties& dynamicProperties();

  String className_;
  const String* sharedClassName_ = nullptr;
  std::vector<Ref<LiveComponent>> components_;  // oldest first
  std::unique_ptr<DynamicProperties> dynamic_;
  std::optional<Autostore> autostore_;  // inside, as most values read from a property get one
  int32_t objectID_ = 0;
  bool isFactory_ = false;
};

}  // namespace KtCore
