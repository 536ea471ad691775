#include "ui/elements/player/SwivoPlayerElement.h"

#include "platform/ktcore/FileSpec.h"
#include "ui/core/Values.h"
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/widget/UIWidgetSwivoPlayerInterface.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/player/PlayerCall.h"

namespace Wexel {

using namespace CreationFlag;

namespace {

namespace PlayerMethod {
constexpr int32_t kInvokePlayerFunction = 'ivpf';
constexpr int32_t kLoadMovie = 'ldmv';
constexpr int32_t kPlayMovie = 'play';
constexpr int32_t kStopMovie = 'spmv';
}  // namespace PlayerMethod

using KtCore::FileSpec;
using KtCore::kFileNotFound;

// The resolved path of an existing file, or kFileNotFound.
String existingFilePath(const FileSpec& file, const Variant& source) {
  if (!file.isFile()) throw RuntimeError(kFileNotFound, source);
  return file.getResolvedPath();
}

// What the player's view is given for a source: a web address as it stands, else a local path.
String moviePath(const Variant& source) {
  if (const FileSpec* file = source.getFileSpec()) return existingFilePath(*file, source);

  const String text = source.getString();
  const int32_t colon = text.find(u":");
  const String scheme = colon == String::kNotFound ? String() : text.substr(0, colon).toLower();
  if (scheme == "http" || scheme == "https") return text;

  constexpr char16_t kFilePrefix[] = u"file://";
  const bool hasPrefix = text.substr(0, std::size(kFilePrefix) - 1).toLower() == kFilePrefix;
  return existingFilePath(FileSpec(hasPrefix ? text.substr(std::size(kFilePrefix) - 1) : text),
                          source);
}

Variant invokePlayerFunction(UIWidgetSwivoPlayerInterface& player, const Array& args) {
  const String name = getRequiredArgument(args, 0).getString();
  Array arguments;
  for (int32_t index = 1; index < args.length(); ++index) arguments.push(args[index]);

  const String response = player.invoke(PlayerCall(name, arguments).toXML());
  return PlayerCall(response, false).getReturnValue();
}

// loadMovie, playMovie, stopMovie and invokePlayerFunction.
class SwivoPlayerProperties final : public UIElementProperties {
 public:
  SwivoPlayerProperties() : UIElementProperties(members()) {}

 protected:
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override {
    auto* player = element.getWidgetInterface<UIWidgetSwivoPlayerInterface>();
    if (!player) throw RuntimeError(kInternalError);
    switch (id) {
      case PlayerMethod::kInvokePlayerFunction: return invokePlayerFunction(*player, args);
      case PlayerMethod::kLoadMovie: player->load(moviePath(getRequiredArgument(args, 0))); break;
      case PlayerMethod::kPlayMovie: player->play(args.empty() ? false : args[0].getBool()); break;
      case PlayerMethod::kStopMovie: player->stop(); break;
      default: throw RuntimeError(kNotAFunction);
    }
    return {};
  }

 private:
  static const MemberTable& members() {
    static const MemberTable table = {
        {method("invokePlayerFunction", PlayerMethod::kInvokePlayerFunction, "")},
        {method("loadMovie", PlayerMethod::kLoadMovie, "")},
        {method("playMovie", PlayerMethod::kPlayMovie, "")},
        {method("stopMovie", PlayerMethod::kStopMovie, "")},
    };
    return table;
  }
};

}  // namespace

constexpr ElementClass kSwivoPlayerElement = {
    .name = "SwivoPlayer",
    .typeWords = {{"swivoplayer"}},
    .creationFlags = kControl | kGraphics | kTakesFocus | kTitled,
    .tag = ElementTag::kPlayer,
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>,
                   shared<SwivoPlayerProperties>, title<0>},
    .propertiesIndex = 1,
    .make = make<SwivoPlayerElement>,
};

void SwivoPlayerElement::takeArguments(const Array& args) {
  if (!args.empty()) movie_ = args[0];
  StandardElement::takeArguments(args);
}

Code SwivoPlayerElement::createWidgets(Error* errors) {
  const Code code = StandardElement::createWidgets(errors);
  if (code != kOk || !movie_.isDefined()) return code;
  const Variant movie = std::exchange(movie_, {});
  Variant result;
  return call(PlayerMethod::kLoadMovie, {movie}, result, errors);
}

}  // namespace Wexel
