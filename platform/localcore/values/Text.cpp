#include "platform/localcore/values/Text.h"

#include "platform/ktcore/Encoder.h"

namespace localcore {

namespace {

const KtCore::Encoder& encoding() { return KtCore::Encoder::getUtf8KeepingBytes(); }

}  // namespace

void Text::assign(std::string_view utf8) { units_ = encoding().decode(utf8).view(); }

std::string Text::utf8() const { return encoding().encode(KtCore::String(units_)); }

std::string lowerCase(std::string_view utf8) {
  return encoding().encode(encoding().decode(utf8).toLower());
}

}  // namespace localcore
