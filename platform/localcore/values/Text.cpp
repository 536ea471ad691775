#include "platform/localcore/values/Text.h"

#include "platform/ktcore/String.h"

namespace localcore {

void Text::assign(std::string_view utf8) { units_ = KtCore::String(utf8).view(); }

std::string Text::utf8() const { return KtCore::String(units_).utf8(); }

std::string lowerCase(std::string_view utf8) { return KtCore::String(utf8).toLower().utf8(); }

}  // namespace localcore
