#pragma once

#include "platform/ktcore/LiveObject.h"

namespace KtObjects {

// A script's hold on a plug-in library. Its members are those of the library's component, which all
// objects of one library share.
class ExternalObject final : public KtCore::LiveObject {
 public:
  explicit ExternalObject(KtCore::String searchFolders);

  // Takes the specifier "lib:NAME", and further arguments for the library's FDInitialize.
  KtCore::Code initialize(const KtCore::Array& args, KtCore::Error* errors) override;

 private:
  KtCore::String searchFolders_;
};

}  // namespace KtObjects
