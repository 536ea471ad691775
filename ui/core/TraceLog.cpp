#include "ui/core/TraceLog.h"

#include "platform/ktcore/Console.h"
#include "platform/ktcore/File.h"
#include "platform/ktcore/Time.h"

namespace Wexel {

TraceLog::TraceLog() = default;

TraceLog::~TraceLog() = default;

Code TraceLog::open(const KtCore::FileSpec& spec) {
  const bool exists = spec.exists();
  if (exists && !spec.isFile()) return KtCore::kFileNotFound;
  if (exists && spec.isReadOnly()) return KtCore::kPermissionDenied;

  auto file = std::make_unique<KtCore::File>(spec);
  if (const Code code = file->open(exists ? "e" : "w")) return code;
  file_ = std::move(file);
  return kOk;
}

void TraceLog::close() {
  file_.reset();
  sequence_ = 0;
}

Variant TraceLog::getFileValue() const {
  return file_ ? Variant(file_->getSpec()) : Variant(nullptr);
}

void TraceLog::restartClock() { startTime_ = KtCore::Time::getHiResTimer(); }

Code TraceLog::write(int32_t mask, const String& text) {
  if (!isTracing(mask)) return kOk;

  constexpr double kTicksPerSecond = 1e6;
  const double seconds = (KtCore::Time::getHiResTimer() - startTime_) / kTicksPerSecond;
  const String line = String::print("%d[%d]: %.6f %ls\n", ++sequence_, depth_, seconds, text);

  String indentation;
  for (int32_t level = 0; level < depth_; ++level) indentation += "  ";
  const Code code = file_->write(indentation + line);
  KtCore::Console::writeError(line);
  return code;
}

}  // namespace Wexel
