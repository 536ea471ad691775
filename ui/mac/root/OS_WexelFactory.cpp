/*
 * Makes the platform's fonts, images, brushes and pens from argument arrays or theme ids, and
 * keeps its error texts defined for as long as the factory lives. The constructor also registers
 * the element classes.
 */
#include "ui/mac/root/OS_WexelFactory.h"

#include "ui/core/element/ElementBase.h"
#include "ui/mac/containers/drawing/MacOS_UIFont.h"
#include "ui/mac/containers/drawing/MacOS_UIImage.h"
#include "ui/mac/containers/drawing/OS_UIPaints.h"
#include "ui/mac/containers/support/HostCallbacks.h"
#include "ui/mac/root/WidgetCreators.h"

namespace Wexel {
namespace {

constexpr uint32_t kCoreVersion = 0x40013;     // 4.0.19
// The lowest byte is the last part of the version: 0x26 is 2 * 16 + 6 = 38. The text in
// kBuildInformation names the same version and has to change with it.
constexpr uint32_t kToolkitVersion = 0x40026;  // 4.0.38

constexpr std::pair<Code, const char*> kErrorTexts[] = {
    {kIncompatibleWidgetLibrary, "Incompatible version of RYX '%1'"},
    {kDrawingRecursion, "Drawing function recursion error"},
    {kPlayerAlreadyActive, "A SwivoPlayer with advanced features is already active"},
};

}  // namespace

// frameworkInfo_ is constructed after the base, which may therefore keep this reference but not
// use it yet.
OS_WexelFactory::OS_WexelFactory(MacOS_ResourceNameService& resourceNames)
    : Factory(resourceNames, frameworkInfo_) {
  for (const auto& [code, text] : kErrorTexts) Error::defineError(code, text);
  registerElementClasses();
}

OS_WexelFactory::~OS_WexelFactory() {
  for (const auto& [code, text] : kErrorTexts) Error::undefineError(code);
}

uint32_t OS_WexelFactory::getVersion(bool core) { return core ? kCoreVersion : kToolkitVersion; }

ElementBase* OS_WexelFactory::findHostElement(const String& type, const String& title) {
  // The callback takes the title before the type, the reverse of this method. A host without the
  // callback has no element to offer, which gives null.
  const HostCallbacks& host = MacOS_getHostCallbacks();
  return host.findElement ? toElement(host.findElement(title, type, host.userData)) : nullptr;
}

Ref<UIFont> OS_WexelFactory::newFont(const Array& args) { return makeRef<MacOS_UIFont>(args); }

Ref<UIImage> OS_WexelFactory::newImage(const Array& args) { return makeRef<MacOS_UIImage>(args); }

Ref<UIBrush> OS_WexelFactory::newBrush(const Array& args) { return makeRef<OS_UIBrush>(args); }

Ref<UIPen> OS_WexelFactory::newPen(const Array& args) { return makeRef<OS_UIPen>(args); }

Ref<UIBrush> OS_WexelFactory::newThemeBrush(intptr_t themeID) {
  return makeRef<OS_UIBrush>(themeID);
}

Ref<UIPen> OS_WexelFactory::newThemePen(intptr_t themeID, double lineWidth) {
  return makeRef<OS_UIPen>(themeID, lineWidth);
}

}  // namespace Wexel
