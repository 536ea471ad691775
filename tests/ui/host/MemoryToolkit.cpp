/*
 * Builds a complete toolkit without a real screen, so that tests get the same sizes everywhere.
 * The factory ties element classes to memory widgets and creates the fonts, images, brushes and
 * pens; the toolkit owns the factory and counts as initialized while it has one. Calls from the
 * toolkit into scripts go through a callback to the current engine. Starting and ending both
 * depend on the order of their steps.
 */
#include "tests/ui/host/MemoryToolkit.h"

#include <algorithm>
#include <cmath>

#include "platform/ktscript/Engine.h"
#include "tests/ui/host/MemoryList.h"
#include "tests/ui/host/MemoryWindow.h"
#include "ui/core/window/WindowElement.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/StandardElementServices.h"
#include "ui/events/UIBrush.h"
#include "ui/events/UIFont.h"
#include "ui/events/UIPen.h"

namespace Wexel {
namespace {

class MemoryFont final : public UIFont {
 public:
  // Binding happens in this constructor because a virtual call made by the base's constructor
  // would not reach this class's initPlatform.
  explicit MemoryFont(const Array& args) : UIFont(args) { bindPlatformFont(); }

  double getBaseline() const override { return getSize(); }

  void measureText(UIWidget*, const String& text, double& width, double& height,
                   bool wrap) const override {
    // The width is both input and output: it holds the wrap limit on entry. At least 1 is used,
    // which avoids dividing by zero.
    const double limit = std::max(width, 1.0);
    double lines = 0;
    width = 0;
    String rest = text;
    // The body runs before the test, so an empty text still has the height of one line. Each round
    // takes one line off the rest.
    do {
      double lineWidth = 0;
      for (const char16_t unit : rest.split("\n")) lineWidth += unit == u'\u2026' ? 15 : 7;
      // Wrapping goes by total width and ignores word breaks. At a limit of 35, "one two" is 49
      // wide and counts as ceil(49 / 35) = 2 lines, with a width of 35.
      lines += wrap ? std::max(std::ceil(lineWidth / limit), 1.0) : 1;
      width = std::max(width, wrap ? std::min(lineWidth, limit) : lineWidth);
    } while (!rest.empty());
    height = lines * (getSize() + 3);
  }

 private:
  // A family that is not listed makes the creation of the font fail.
  void initPlatform() override {
    for (const char* family : {"Lucida Grande", "Courier New", "Helvetica", "Times"}) {
      if (getFamily() == family) return;
    }
    throw RuntimeError(kInvalidFontName, getFamily());
  }
};

class MemoryImage final : public UIImage {
 public:
  explicit MemoryImage(const Array& args) : UIImage(args) {
    for (const ImageState state : kImageStates) {
      // The format is asked for and its result dropped. States with neither data nor a file are
      // passed over.
      if (!getData(state).empty() || getFile(state)) getFormat(state);
    }
  }

  ImageSize getSize(ImageState state) override {
    const std::string data = getData(state);
    // The header's width and height end at byte 23, so shorter data cannot be read and gets the
    // default size.
    if (!data.starts_with("\x89PNG") || data.size() < 24) return {16, 16};
    // PNG stores both numbers in four bytes, highest first. The lower two are read, which covers
    // sizes up to 65535: the bytes 1 and 64 give 256 + 64 = 320. The cast keeps bytes above 127
    // from turning negative.
    const auto read = [&](size_t at) -> uint32_t {
      return static_cast<uint8_t>(data[at]) << 8 | static_cast<uint8_t>(data[at + 1]);
    };
    return {read(18), read(22)};
  }
};

class MemoryFrameworkInfo final : public FrameworkInfo {
  const char* getPlatformName() override { return "Memory"; }
  Rect getScreenBounds() override { return {0, 0, 1440, 900}; }
};

constexpr ResourceEntry kResources[] = {{"TestIcon", 1}};
constexpr ResourceTable kResourceTable = {.resources = kResources};

class MemoryResourceNames final : public ResourceNameService {
 public:
  MemoryResourceNames() : ResourceNameService(kResourceTable) {}

 private:
  // The text depends on the id alone, so entries of tables that a test adds work without real
  // resources.
  std::optional<String> loadResourceText(const Resource& resource) override {
    return String::print("text %d", resource.id);
  }
};

template <class Widget>
std::unique_ptr<UIWidget> create(ElementBase& element, void*) {
  // Scripts can set this creation property to make the widget fail, which lets tests reach the
  // error path of any class registered through this template.
  if (element.getCreationProperty("failToCreate").getBool()) {
    throw RuntimeError(kCannotCreateControl, element.getTypeWord());
  }
  return std::make_unique<Widget>(element);
}

class MemoryFactory final : public Factory {
 public:
  // The base is constructed before the two members it is handed, so its constructor may keep
  // references to them but must not use them yet.
  MemoryFactory() : Factory(resourceNames_, frameworkInfo_) {
    WindowElement::registerClass(create<MemoryWindow>);
    for (const ElementClass* control :
         {&kButtonElement, &kCheckboxElement, &kCustomElement, &kEditTextElement, &kGroupElement,
          &kIconButtonElement, &kImageElement, &kProgressbarElement, &kRadioButtonElement,
          &kScrollbarElement, &kSliderElement, &kStaticTextElement}) {
      registerElementClass(*control, create<MemoryWidget>);
    }
    for (const ElementClass* list : {&kDropDownListElement, &kListBoxElement, &kTreeViewElement}) {
      registerElementClass(*list, create<MemoryList>);
    }
    // MemoryList and MemoryRows cast rows to this type without a check, so list items must not get
    // another widget class.
    registerElementClass(kListItemElement, create<MemoryListItem>);
    registerElementClass(kPanelElement, create<MemoryPanel>);
  }

  uint32_t getVersion(bool core) override { return core ? 0x00010203 : 0x80040506; }
  ElementBase* findHostElement(const String&, const String&) override { return nullptr; }
  Ref<UIFont> newFont(const Array& args) override { return makeRef<MemoryFont>(args); }
  Ref<UIImage> newImage(const Array& args) override { return makeRef<MemoryImage>(args); }
  Ref<UIBrush> newBrush(const Array& args) override { return makeRef<UIBrush>(args); }
  Ref<UIPen> newPen(const Array& args) override { return makeRef<UIPen>(args); }
  Ref<UIBrush> newThemeBrush(intptr_t id) override { return makeRef<UIBrush>(id); }
  Ref<UIPen> newThemePen(intptr_t id, double width) override { return makeRef<UIPen>(id, width); }

 private:
  MemoryResourceNames resourceNames_;
  MemoryFrameworkInfo frameworkInfo_;
};

// Without a current engine the call fails with kNoObject. If the script fails, the error is copied
// before the engine is cleared, so it does not stay pending there; the caller gets its code and,
// if a list was passed, the error itself.
Code callInCurrentEngine(void*, const Variant& object, const char* method, const Array& args,
                         Variant& result, Error* errors) {
  KtScript::Engine* engine = KtScript::Engine::getCurrent();
  if (!engine) return kNoObject;
  if (engine->callMethod(object, method, args, &result)) return kOk;
  const Error error = engine->getError();
  engine->clearErrors();
  if (errors) errors->push(error);
  return error.getCode();
}

}  // namespace

MemoryToolkit::MemoryToolkit() : WexelBase(standardElementServices()) {}

// The factory must exist before the name service is taken from it and before the dialog font is
// set, because newFont is what creates a MemoryFont. A failing step throws, and the reference then
// releases the toolkit.
Ref<MemoryToolkit> MemoryToolkit::start() {
  auto toolkit = Ref<MemoryToolkit>::adopt(new MemoryToolkit);
  throwIfFailed(toolkit->initialize(nullptr, nullptr, nullptr));
  toolkit->factory_ = std::make_unique<MemoryFactory>();
  toolkit->setResourceNameService(&toolkit->factory_->getResourceNameService());
  throwIfFailed(toolkit->setScriptCallback(callInCurrentEngine, nullptr));
  // This is the font that widgets without their own fall back to; its lines are 13 + 3 = 16 high.
  throwIfFailed(toolkit->setApplicationFont("dialog", "Lucida Grande:13", nullptr));

  toolkit->setThemeValue("brush", "background", 1);
  toolkit->setThemeValue("brush", "Window.dialog.background", 1);
  // A theme value can be a colour as well as a theme id.
  toolkit->setThemeValue("brush", "appDialogBackground", Array{0.5, 0.5, 0.5});
  toolkit->setThemeValue("pen", "foreground", 2);
  toolkit->setThemeValue("pen", "Window.dialog.foreground", 2);
  return toolkit;
}

Code MemoryToolkit::terminate(Error* errors) {
  // Ending the base may release the last outside reference. This one keeps the object alive until
  // factory_ has been reset.
  const Ref self = this;
  const Code code = WexelBase::terminate(errors);
  // Destroyed after the base has ended, since the base was given a pointer to the name service
  // inside the factory. It goes even if ending failed, and isInitialized() is false from here on.
  factory_.reset();
  return code;
}

}  // namespace Wexel
