#pragma once

#include <cstdint>

#include "ui/core/FrameworkInfo.h"
#include "ui/core/ResourceNameService.h"

namespace Wexel {

class UIBrush;
class UIFont;
class UIImage;
class UIPen;
class WlEventObject;

// Makes the platform's objects for the rest of the toolkit. One exists while the toolkit is up, and
// with it the texts of the toolkit's errors and the script classes Event and UIEvent. The
// platform's subclass also makes the prototypes of the element classes.
class Factory {
 public:
  // Null while there is none; `require` throws kNotInitialized then.
  static Factory* get();
  static Factory& require();

  Factory(const Factory&) = delete;
  Factory& operator=(const Factory&) = delete;
  virtual ~Factory();

  // Of the core or of the whole toolkit. From the top: a bit for a development build, 15 bits
  // major, 8 minor, 8 build.
  virtual uint32_t getVersion(bool core) = 0;

  // An element of the host's, by type and title, or by name when `type` is empty; or null.
  virtual ElementBase* findHostElement(const String& type, const String& title) = 0;

  // Modal dialogs; an empty title gets a standard one. A cancelled prompt answers nothing.
  virtual void alert(const String& text, const String& title, bool isError);
  virtual bool confirm(const String& text, const String& title, bool yesIsDefault);
  virtual std::optional<String> prompt(const String& text, const String& value,
                                       const String& title);

  ResourceNameService& getResourceNameService() const { return resourceNames_; }
  FrameworkInfo& getFrameworkInfo() const { return frameworkInfo_; }

  // From a script's arguments. They throw RuntimeError.
  virtual Ref<UIFont> newFont(const Array& args) = 0;
  virtual Ref<UIImage> newImage(const Array& args) = 0;
  virtual Ref<UIBrush> newBrush(const Array& args) = 0;
  virtual Ref<UIPen> newPen(const Array& args) = 0;

  // For one of the platform's theme colours; null on a platform that has none.
  virtual Ref<UIBrush> newThemeBrush(intptr_t themeID);
  virtual Ref<UIPen> newThemePen(intptr_t themeID, double lineWidth);

 protected:
  // Only keeps the two references, so they may be members of the subclass.
  Factory(ResourceNameService& resourceNames, FrameworkInfo& frameworkInfo);

 private:
  ResourceNameService& resourceNames_;
  FrameworkInfo& frameworkInfo_;
  Ref<WlEventObject> eventClass_;
  Ref<WlEventObject> uiEventClass_;
};

}  // namespace Wexel
