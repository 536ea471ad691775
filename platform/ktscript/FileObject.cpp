/*
 * Holds a FileSpec that clone copies or leaves empty, initialize sets from the first argument, and
 * getAs and toString give out.
 */
#include "platform/ktscript/FileObject.h"

namespace KtScript {

using namespace KtCore;

FileObject::FileObject(FileSpec file) : LiveObject(kClassName), file_(std::move(file)) {}

void* FileObject::getAs(int32_t interfaceID) {
  // The pointer leads into this object: it must not outlive it, and a later initialize changes
  // what it shows.
  return interfaceID == kFileSpecInterface && !isFactory() ? &file_ : nullptr;
}

Code FileObject::clone(Ref<LiveObject>& result, bool copy) {
  result = makeRef<FileObject>(copy ? file_ : FileSpec());
  return kOk;
}

Code FileObject::initialize(const Array& args, Error*) {
  if (!args[0].isDefined()) return kMissingArgument;
  file_ = FileSpec(args[0].getString());
  return kOk;
}

String FileObject::toString() { return isFactory() ? LiveObject::toString() : file_.getPath(); }

}  // namespace KtScript
