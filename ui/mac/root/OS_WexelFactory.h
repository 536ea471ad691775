#pragma once

#include "ui/core/Factory.h"
#include "ui/mac/containers/MacOS_ResourceNameService.h"
#include "ui/mac/root/OS_FrameworkInfo.h"

namespace Wexel {

// Binds every element class to its widget on this platform, and makes the platform's fonts, images,
// brushes and pens.
class OS_WexelFactory final : public Factory {
 public:
  explicit OS_WexelFactory(MacOS_ResourceNameService& resourceNames);
  ~OS_WexelFactory() override;

  uint32_t getVersion(bool core) override;
  ElementBase* findHostElement(const String& type, const String& title) override;

  Ref<UIFont> newFont(const Array& args) override;
  Ref<UIImage> newImage(const Array& args) override;
  Ref<UIBrush> newBrush(const Array& args) override;
  Ref<UIPen> newPen(const Array& args) override;
  Ref<UIBrush> newThemeBrush(intptr_t themeID) override;
  Ref<UIPen> newThemePen(intptr_t themeID, double lineWidth) override;

 private:
  OS_FrameworkInfo frameworkInfo_;
};

}  // namespace Wexel
