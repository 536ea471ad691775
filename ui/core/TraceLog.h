#pragma once

#include <memory>

#include "platform/ktcore/FileSpec.h"
#include "ui/core/Types.h"

namespace KtCore {
class File;
}

namespace Wexel {

// The toolkit's log. While a file is open, the lines of the chosen kinds are numbered, timed, and
// written to the file and to the standard error.
class TraceLog {
 public:
  TraceLog();
  ~TraceLog();

  // Appends to the file, which is made if need be. A failure leaves the previous log open.
  Code open(const KtCore::FileSpec& spec);
  void close();

  // Null while closed.
  KtCore::File* getFile() const { return file_.get(); }

  int32_t getMask() const { return mask_; }
  void setMask(int32_t mask) { mask_ = mask; }
  bool isTracing(int32_t mask) const { return file_ && (mask & mask_) == mask; }

  // The open file's name as a script value, or null.
  Variant getFileValue() const;

  void restartClock();
  int32_t changeDepth(bool deeper) { return depth_ += deeper ? 1 : -1; }
  Code write(int32_t mask, const String& text);

 private:
  std::unique_ptr<KtCore::File> file_;
  int64_t startTime_ = 0;
  int32_t sequence_ = 0;
  int32_t mask_ = 0;
  int32_t depth_ = 0;
};

}  // namespace Wexel
