// Push buttons, check boxes, radio buttons and icon buttons.

#include "ui/core/properties/BoolValueProperties.h"
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ImageProperties.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/core/window/WindowElement.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/StandardElement.h"

namespace Wexel {

using namespace CreationFlag;

namespace {

// Shared by the push button, check box and radio button. The icon button lists its own flags, with
// an image and a title in place of the text.
constexpr CreationFlags kButtonFlags =
    kControl | kShortcutActivates | kText | kMnemonic | kGraphics | kTakesFocus;
// Used on all four sides, through `title` and `makeTitleComponent`.
constexpr int32_t kIconButtonTitleMargin = 6;

class ButtonElement final : public StandardElement {
 public:
  using StandardElement::StandardElement;

  // The window may have chosen this button before there was a widget to tell its own widget about.
  void createWidget() override {
    // The widget has to exist before the calls below, which hand it to the window.
    StandardElement::createWidget();
    WindowElement* window = getWindow();
    // The window's choice does not change here. Setting the same button again only makes the
    // window pass on the widget, which was null the first time.
    if (window && window->getDefaultElement() == this) window->setDefaultElement(this);
    if (window && window->getCancelElement() == this) window->setCancelElement(this);
  }
};

class IconButtonElement final : public StandardElement {
 public:
  using StandardElement::StandardElement;

  void applyCreationProperties() override {
    StandardElement::applyCreationProperties();
    // Whether the button toggles is known only from its creation properties, so the value is
    // attached to the single element and is absent from the class's components. An icon button
    // without "toggle" has no such value.
    if (getCreationProperty("toggle").getBool()) attachComponent(shared<BoolValueProperties>);
  }
};

// Setting a radio button clears the others of its run, whoever sets it: a script, or the widget
// that was clicked.
class RadioBtnBoolValueProperties final : public BoolValueProperties {
 protected:
  // The others are cleared first, so two buttons of a run are never set together. With A set in a
  // run of A, B and C, setting C stores false in B, then in A, and only then writes true to C.
  void write(ElementBase& element, int32_t id, const Variant& value) override {
    // Clearing a button leaves the others alone, because false gives an empty group. A run may
    // therefore end up with no button set.
    const ElementList group = value.getBool() ? element.getRadioGroup() : ElementList();
    for (auto other = group.rbegin(); other != group.rend(); ++other) {
      // The group can include the element itself, whose value is left to the final write.
      if (*other != &element) store(**other, id, false);
    }
    BoolValueProperties::write(element, id, value);
  }
};

}  // namespace

// Indices count from the argument after the bounds: in add("button", bounds, "OK", {...}) the text
// is 0 and the creation properties are 1. It needs `make` for the widget handling in
// `ButtonElement`.
constexpr ElementClass kButtonElement = {
    .name = "Button",
    .typeWords = {{"button"}},
    .creationFlags = kButtonFlags,
    .tag = ElementTag::kButton,
    .defaultEvent = "onClick",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<TextProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 1,
    .make = make<ButtonElement>,
};

// A button with a boolean value on top. It has no code of its own, so `make` stays null.
constexpr ElementClass kCheckboxElement = {
    .name = "Checkbox",
    .typeWords = {{"checkbox"}},
    .creationFlags = kButtonFlags | kBoolValue,
    .tag = ElementTag::kCheckbox,
    .defaultEvent = "onClick",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<TextProperties>,
                   shared<BoolValueProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 1,
};

// Differs from the check box in its value component, which clears the rest of the run. One shared
// instance is enough, since it asks the element being written for its group.
constexpr ElementClass kRadioButtonElement = {
    .name = "RadioButton",
    .typeWords = {{"radiobutton"}},
    .creationFlags = kButtonFlags | kBoolValue,
    .tag = ElementTag::kRadioButton,
    .defaultEvent = "onClick",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<TextProperties>,
                   shared<RadioBtnBoolValueProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 1,
};

// The first argument is an image that must be accepted, whereas a bad text for the other buttons
// is passed over. The boolean value is missing here because `IconButtonElement` attaches it on
// demand.
constexpr ElementClass kIconButtonElement = {
    .name = "IconButton",
    .typeWords = {{"iconbutton"}},
    .creationFlags = kControl | kMnemonic | kImage | kGraphics | kTakesFocus | kTitled,
    .tag = ElementTag::kIconButton,
    .defaultEvent = "onClick",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<ImageProperties>,
                   title<kIconButtonTitleMargin>},
    .arguments = {{.property = PropertyID::kImage, .index = 0, .mustBeAccepted = true}},
    .propertiesIndex = 1,
    .make = make<IconButtonElement>,
};

}  // namespace Wexel
