/*
 * Derives a Carbon window class and attributes from the ending of the element's type word and from
 * its creation properties, then creates the window. Type and frame together decide the title bar
 * and the boxes; the chosen class decides the activation scope and modality set afterwards.
 */
#include "ui/mac/containers/window/WindowStyle.h"

#include "platform/carbon/Windows.h"
#include "ui/core/window/WindowElement.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

constexpr QDRect kInitialContent{0, 0, 20, 40};

struct Box {
  const char* property;
  WindowFlags givenFlag;
  WindowAttributes attribute;
};

constexpr Box kCloseBox{"closeButton", WindowFlag::kCloseButtonGiven, kWindowCloseBoxAttribute};
constexpr Box kCollapseBox{"minimizeButton", WindowFlag::kMinimizeButtonGiven,
                           kWindowCollapseBoxAttribute};
constexpr Box kZoomBox{"maximizeButton", WindowFlag::kMaximizeButtonGiven,
                       kWindowFullZoomAttribute};

WindowAttributes attributeOf(const WindowElement& element, const Box& box, bool byDefault) {
  // The property is read only if its flag says it was given, so an explicit false wins over a true
  // default: "maximizeButton" false on a "window" yields 0.
  const bool wanted = element.hasGivenFlag(box.givenFlag)
                          ? element.getCreationProperty(box.property).getBool()
                          : byDefault;
  return wanted ? box.attribute : 0;
}

}  // namespace

WindowRef MacOS_createWindowFor(const WindowElement& element) {
  const String& type = element.getTypeWord();
  const bool isPalette = type.endsWith("palette");
  const bool isDocument = type.endsWith("window");
  const bool isFramed = !element.hasGivenFlag(WindowFlag::kBorderless);

  WindowClass windowClass = isPalette ? kFloatingWindowClass : kDocumentWindowClass;
  WindowAttributes attributes = kWindowStandardHandlerAttribute | kWindowCompositingAttribute;
  if (element.hasGivenFlag(WindowFlag::kResizeable))
    attributes |= kWindowResizableAttribute | kWindowLiveResizeAttribute;
  // Dialogs get none of the boxes below, even when asked; a borderless one changes class instead
  // of taking the no-title-bar attribute.
  if (type.endsWith("dialog")) {
    windowClass = isFramed ? kMovableModalWindowClass : kSimpleWindowClass;
  } else if (isFramed) {
    // "closeButton" can take the close box away, but not add one.
    if (isPalette || isDocument) attributes |= attributeOf(element, kCloseBox, true);
    // With nothing given, a framed palette has just the close box, a framed "window" all three.
    attributes |= attributeOf(element, kCollapseBox, isDocument);
    attributes |= attributeOf(element, kZoomBox, isDocument);
  } else {
    attributes |= kWindowNoTitleBarAttribute;
  }

  WindowRef window = nullptr;
  checkOSStatus(CreateNewWindow(windowClass, attributes, &kInitialContent, &window));
  if (windowClass == kFloatingWindowClass)
    SetWindowActivationScope(window, kWindowActivationScopeAll);
  // Reached only by a borderless dialog: unlike the movable modal class, this one isn't modal by
  // itself.
  if (windowClass == kSimpleWindowClass) SetWindowModality(window, kWindowModalityAppModal);
  return window;
}

}  // namespace Wexel
