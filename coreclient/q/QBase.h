// The handles on objects of the product core.
//
// A handle is one word: a counted reference, or null. Each method calls the core's procedure of the
// same name and hands on its answer, so failures arrive as a QStatus, false or a null handle. A
// null handle may be called and passed. Handles are not synchronised.
//
// A parameter that is a non-const reference receives something. A string, date, file specification,
// attribute list or container is filled in place; any other handle is made null before the call and
// holds the core's object afterwards.
#pragma once

#include <cstdint>

#include "coreclient/q/Forward.h"

namespace orvex::q {

// A handle on an object of any kind. Copies share the object.
class QBase {
 public:
  QBase() = default;
  // Adds a reference of its own.
  explicit QBase(QRef ref);
  QBase(const QBase& other) : QBase(other.ref_) {}
  ~QBase();

  QBase& operator=(QRef ref);
  QBase& operator=(const QBase& other) { return *this = other.ref_; }

  QRef GetRef() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

  // Takes over a reference that is already counted.
  void Adopt(QRef ref);

  static const char* CoreTypeName() { return "QCBase"; }
  bool SupportsCoreType(const char* typeName) const;
  // The object's part of that type, or null. See QCast.
  QRef GetCoreObject(const char* typeName) const;

 protected:
  // A new object with the same contents.
  QRef Duplicate() const;

 private:
  QRef ref_ = nullptr;
};

// The kinds that a cast can reach.
template <class Kind>
inline constexpr const char* kCoreTypeName = nullptr;
template <>
inline constexpr const char* kCoreTypeName<QCAsset> = "QCAsset";
template <>
inline constexpr const char* kCoreTypeName<QCAuthentication> = "QCAuthentication";
template <>
inline constexpr const char* kCoreTypeName<QCCustomData> = "QCCustomData";
template <>
inline constexpr const char* kCoreTypeName<QCFile> = "QCFile";
template <>
inline constexpr const char* kCoreTypeName<QCFolder> = "QCFolder";
template <>
inline constexpr const char* kCoreTypeName<QCImage> = "QCImage";
template <>
inline constexpr const char* kCoreTypeName<QCLockInfo> = "QCLockInfo";
template <>
inline constexpr const char* kCoreTypeName<QCMetadataView> = "QCMetadataView";
template <>
inline constexpr const char* kCoreTypeName<QCNode> = "QCNode";
template <>
inline constexpr const char* kCoreTypeName<QCNotify> = "QCNotify";
template <>
inline constexpr const char* kCoreTypeName<QCProject> = "QCProject";
template <>
inline constexpr const char* kCoreTypeName<QCSearchNode> = "QCSearchNode";
template <>
inline constexpr const char* kCoreTypeName<QCSearchProperty> = "QCSearchProperty";
template <>
inline constexpr const char* kCoreTypeName<QCServer> = "QCServer";
template <>
inline constexpr const char* kCoreTypeName<QCSortCriteria> = "QCSortCriteria";
template <>
inline constexpr const char* kCoreTypeName<QCURL> = "QCURL";
template <>
inline constexpr const char* kCoreTypeName<QCUser> = "QCUser";
template <>
inline constexpr const char* kCoreTypeName<QCVersion> = "QCVersion";

// Kinds that the core can tell a reference from outside to be.
template <>
inline constexpr const char* kCoreTypeName<QCAttributeList> = "QCAttributeList";
template <>
inline constexpr const char* kCoreTypeName<QCContainer> = "QCContainer";
template <>
inline constexpr const char* kCoreTypeName<QCCustomMenu> = "QCCustomMenu";
template <>
inline constexpr const char* kCoreTypeName<QCCustomScript> = "QCCustomScript";
template <>
inline constexpr const char* kCoreTypeName<QCSession> = "QCSession";
template <>
inline constexpr const char* kCoreTypeName<QCStatus> = "QCStatus";
template <>
inline constexpr const char* kCoreTypeName<QCString> = "QCString";

// Whether a raw reference is null or of that kind.
template <class Kind>
bool IsNullOrKind(Kind* ref) {
  return !ref || QBase(ref).SupportsCoreType(kCoreTypeName<Kind>);
}

// A handle on an object of one kind: null at first, and copies share the object.
template <class Kind>
class QHandle : public QBase {
 public:
  using Concrete = Kind;
  static constexpr bool kIsValue = false;

  QHandle() = default;
  explicit QHandle(Kind* ref) : QBase(ref) {}

  Kind* GetRef() const { return static_cast<Kind*>(QBase::GetRef()); }

  static const char* CoreTypeName() requires(kCoreTypeName<Kind> != nullptr) {
    return kCoreTypeName<Kind>;
  }

  // Identity, without asking the core.
  friend bool operator==(const QHandle& a, const QHandle& b) { return a.GetRef() == b.GetRef(); }
};

// A handle whose copies are new objects with the same contents; wrapping a raw reference still
// shares. The other constructors make an object, and start the core first if need be: they throw
// WZTException or KDX_T_NMT::CKDXError when it cannot be started.
template <class Kind>
class QValue : public QHandle<Kind> {
 public:
  static constexpr bool kIsValue = true;

  explicit QValue(Kind* ref) : QHandle<Kind>(ref) {}
  QValue(const QValue& other) : QHandle<Kind>(static_cast<Kind*>(other.Duplicate())) {}
  QValue& operator=(const QValue&) = delete;
};

// The same object seen as a `Target`; null when it is none.
template <class Target>
Target QCast(const QBase& object) {
  using Ref = decltype(Target().GetRef());
  return Target(static_cast<Ref>(object.GetCoreObject(Target::CoreTypeName())));
}

}  // namespace orvex::q
