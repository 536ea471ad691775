/*
 * Implements the script font object and the toolkit members that create fonts and list their
 * styles. A font begins as a parsed description; the platform subclass's constructor then calls
 * `bindPlatformFont`, which may replace the family by the substitute's. Names, comparison and
 * script properties all read that same description, so after a fallback they show the family
 * really in use.
 */
#include "ui/events/UIFont.h"

#include "ui/core/Factory.h"
#include "ui/core/Identifiers.h"
#include "ui/core/RuntimeError.h"
#include "ui/core/WexelBase.h"

namespace Wexel {
namespace {

enum : int32_t {
  kFamily = 'fmly',
  kName = 'name',
  kSize = 'size',
  kStyle = 'styl',
  kSubstitute = 'subs',
};

constexpr LivePropertyInfo kTable[] = {
    {"family", kFamily, MemberKind::kReadOnly},
    {"name", kName, MemberKind::kReadOnly},
    {"size", kSize, MemberKind::kReadOnly},
    {"style", kStyle, MemberKind::kReadOnly},
    {"substitute", kSubstitute, MemberKind::kReadOnly},
};

class WexelFontProperties final : public KtCore::LiveComponent {
 public:
  WexelFontProperties() {
    static constexpr LivePropertyInfo kMembers[] = {
        {"newFont", kNewFont, MemberKind::kMethod, "object"},
        {"FontStyle", kFontStyle, MemberKind::kReadOnly, "object"},
    };
    static const LivePropertyManager manager(kMembers);
    setPropertyManager(&manager);
  }

  Code get(LiveObject&, int32_t id, Variant& result, Error*) override {
    if (id != kFontStyle) return kUndefined;
    result = makeFontStyleObject();
    return kOk;
  }

  Code call(LiveObject&, int32_t id, const Array& args, Variant& result, Error* errors) override {
    if (id != kNewFont) return kNotAFunction;
    if (!args[0].isDefined()) return kMissingArgument;  // alone, so that the error names the member
    return catchErrors(errors, [&] {
      result = makeFont(args);
      return kOk;
    });
  }

 private:
  enum : int32_t { kNewFont = 0x2000, kFontStyle = 0x2001 };
};

}  // namespace

UIFont::UIFont(const Array& args)
    : LiveObject("WexelFont"), description_(FontDescription::fromArguments(args)) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
  if (WexelBase* toolkit = WexelBase::get()) toolkit->addListener(*this, kToolkitTerminating);
}

void UIFont::bindPlatformFont() {
  try {
    // On the first try the description is as the script gave it.
    initPlatform();
  } catch (const RuntimeError& error) {
    const bool isUnavailable =
        error.getCode() == kInvalidFontName || error.getCode() == kInvalidFontStyle;
    // The substitute is touched only for an unavailable family or style. Other errors, or a font
    // without a substitute, leave here as the original exception.
    if (!isUnavailable || !applySubstitute()) throw;
    // A failure of this second try is not caught here, so there is no third.
    initPlatform();
  }
}

bool UIFont::applySubstitute() {
  if (description_.substitute.empty()) return false;
  // Taking the substitute out leaves it empty, so it can serve only once and `getSubstitute` is
  // empty afterwards. Only the family is replaced; style and size stay as they were asked for.
  const String substitute = std::exchange(description_.substitute, {});
  description_.family = FontDescription::resolveApplicationFont(substitute).family;
  return true;
}

String UIFont::getStyleName() const {
  String name;
  if (getStyle() & FontStyle::kBold) name += "Bold";
  if (getStyle() & FontStyle::kItalic) name += "Italic";
  return name;
}

String UIFont::getName() const {
  const String family = getFamily().toMixed();
  return getStyle() == FontStyle::kRegular ? family : family + "-" + getStyleName();
}

// The qualified name selects the base class's function; unqualified, this would call itself
// without end.
void UIFont::stopListening() { Listener::stopListening(); }

void* UIFont::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

bool UIFont::operator==(const LiveObject& other) const {
  const auto* font = dynamic_cast<const UIFont*>(&other);
  return font && getFamily() == font->getFamily() && getStyle() == font->getStyle() &&
         getSize() == font->getSize();
}

Code UIFont::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kFamily:
    // Both ids answer the bare family. The form with the style, from `getName`, is used in
    // `toString`.
    case kName: result = getFamily(); break;
    case kSize: result = getSize(); break;
    case kStyle: result = getStyleName(); break;
    case kSubstitute: result = getSubstitute(); break;
    default: return LiveObject::get(id, result, errors);
  }
  return kOk;
}

// Bold Lucida Grande at 12 points gives "Lucida Grande-Bold:12.0".
String UIFont::toString() { return String::print("%ls:%.1f", getName(), getSize()); }

bool UIFont::notify(KtCore::Message& message) {
  // A virtual call, so the platform subclass can free its font before listening ends.
  if (message.getID() == kToolkitTerminating) stopListening();
  return false;
}

Ref<UIFont> makeFont(const Array& args) {
  // Tested before the factory is asked for, so a missing argument is reported as such even when
  // the toolkit has not started.
  if (!args[0].isDefined()) throw RuntimeError(kMissingArgument);
  return Factory::require().newFont(args);
}

void installFontProperties(LiveObject& toolkit) {
  toolkit.addComponent(*makeRef<WexelFontProperties>());
}

}  // namespace Wexel
