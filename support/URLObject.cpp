#include "support/URLObject.h"

namespace KtObjects {

using namespace KtCore;

namespace {

enum : int32_t {
  kURL = 1,
  kValid,
  kScheme,
  kHost,
  kLocation,
  kParameter,
  kQuery,
  kUser,
  kPort = 10,
  kPath,
  kFragment,
};

constexpr LivePropertyInfo kProperties[] = {
    {"url", kURL, MemberKind::kReadWrite},
    {"valid", kValid, MemberKind::kReadOnly},
    {"scheme", kScheme, MemberKind::kReadOnly},
    {"host", kHost, MemberKind::kReadOnly},
    {"location", kLocation, MemberKind::kReadOnly},
    {"parameter", kParameter, MemberKind::kReadOnly},
    {"query", kQuery, MemberKind::kReadOnly},
    {"user", kUser, MemberKind::kReadOnly},
    {"port", kPort, MemberKind::kReadOnly},
    {"path", kPath, MemberKind::kReadOnly},
    {"fragment", kFragment, MemberKind::kReadOnly},
};

}  // namespace

URLObject::URLObject() : LiveObject("URL") {
  static const LivePropertyManager manager(kProperties);
  setPropertyManager(&manager);
}

Code URLObject::setURL(const Variant& value) {
  text_ = value.getString();
  CFRef url(CFURLCreateWithBytes(
      kCFAllocatorDefault, reinterpret_cast<const uint8_t*>(text_.chars()),
      text_.length() * CFIndex{sizeof(char16_t)}, kCFStringEncodingUnicode, nullptr));
  if (!url) return kOutOfMemory;
  url_ = std::move(url);
  return kOk;
}

bool URLObject::isValid() const { return url_ && CFURLCanBeDecomposed(url_.get()); }

template <class Copy, class... Rest>
Variant URLObject::getPart(Copy copy, Rest... rest) const {
  if (!url_) return {};
  const CFRef part(copy(url_.get(), rest...));
  return part ? String(part.get()->units()).convertLF(LineEnd::kLineFeed) : String();
}

Variant URLObject::getScheme() const { return getPart(CFURLCopyScheme); }
Variant URLObject::getHost() const { return getPart(CFURLCopyHostName); }
Variant URLObject::getLocation() const { return getPart(CFURLCopyNetLocation); }
Variant URLObject::getParameter() const { return getPart(CFURLCopyParameterString, nullptr); }
Variant URLObject::getQuery() const { return getPart(CFURLCopyQueryString, nullptr); }
Variant URLObject::getUser() const { return getPart(CFURLCopyUserName); }
Variant URLObject::getPort() const { return url_ ? CFURLGetPortNumber(url_.get()) : Variant(); }
Variant URLObject::getPath() const { return getPart(CFURLCopyPath); }
Variant URLObject::getFragment() const { return getPart(CFURLCopyFragment, nullptr); }

Code URLObject::clone(Ref<LiveObject>& result, bool copy) {
  const Ref made = makeRef<URLObject>();
  if (copy && !text_.empty()) {
    if (const Code code = made->setURL(text_)) return code;
  }
  result = made;
  return kOk;
}

Code URLObject::initialize(const Array& args, Error* errors) {
  return args.empty() ? kOk : put(kURL, args[0], errors);
}

Code URLObject::get(int32_t id, Variant& result, Error* errors) {
  result.erase();
  switch (id) {
    case kURL: result = text_; break;
    case kValid: result = isValid(); break;
    case kScheme: result = getScheme(); break;
    case kHost: result = getHost(); break;
    case kLocation: result = getLocation(); break;
    case kParameter: result = getParameter(); break;
    case kQuery: result = getQuery(); break;
    case kUser: result = getUser(); break;
    case kPort: result = getPort(); break;
    case kPath: result = getPath(); break;
    case kFragment: result = getFragment(); break;
    default: return LiveObject::get(id, result, errors);
  }
  return kOk;
}

Code URLObject::put(int32_t id, const Variant& value, Error* errors) {
  return id == kURL ? setURL(value) : LiveObject::put(id, value, errors);
}

}  // namespace KtObjects
