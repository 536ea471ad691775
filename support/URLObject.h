#pragma once

#include "platform/corefoundation/CFURL.h"
#include "platform/ktcore/LiveObject.h"

namespace KtObjects {

// The script class "URL": a URL text and its parts. It has no class object; messaging makes one to
// take a message URL apart.
class URLObject final : public KtCore::LiveObject {
 public:
  URLObject();

  // kOutOfMemory for a text that is no URL. It still becomes `url`, but the old parts stay.
  KtCore::Code setURL(const KtCore::Variant& value);

  // Whether there is a URL, and one that has parts.
  bool isValid() const;

  // Undefined without a URL; empty for a part that the URL lacks. Escapes stay as they are.
  KtCore::Variant getScheme() const;
  KtCore::Variant getHost() const;
  KtCore::Variant getLocation() const;
  KtCore::Variant getParameter() const;
  KtCore::Variant getQuery() const;
  KtCore::Variant getUser() const;
  KtCore::Variant getPort() const;  // -1 when the URL names none
  KtCore::Variant getPath() const;
  KtCore::Variant getFragment() const;

  KtCore::Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;
  KtCore::Code initialize(const KtCore::Array& args, KtCore::Error* errors) override;
  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;
  KtCore::String toString() override { return text_; }

 private:
  template <class Copy, class... Rest>
  KtCore::Variant getPart(Copy copy, Rest... rest) const;

  KtCore::String text_;
  CFRef<CFURLRef> url_;
};

}  // namespace KtObjects
