#pragma once

#include "platform/ktcore/FileSpec.h"
#include "platform/ktcore/LiveObject.h"

namespace KtScript {

// The script class `File(path)`: a file specification whose text is its path, and nothing more.
// C++ receives it as a Variant of the type kFileSpec.
class FileObject final : public KtCore::LiveObject {
 public:
  static constexpr const char* kClassName = "File";

  // `getAs` answers the FileSpec, except for the class object.
  static constexpr int32_t kFileSpecInterface = 'fspc';

  explicit FileObject(KtCore::FileSpec file = {});

  void* getAs(int32_t interfaceID) override;
  KtCore::Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;
  KtCore::Code initialize(const KtCore::Array& args, KtCore::Error* errors) override;
  KtCore::String toString() override;

 private:
  KtCore::FileSpec file_;
};

}  // namespace KtScript
