#pragma once

#include <memory>
#include <vector>

#include "ui/core/Types.h"
#include "ui/core/widget/WidgetInterface.h"

namespace Wexel {

class ElementBase;
class KeyState;
class UIEvent;
class UIImage;
class UIWidget;
class UIWidgetGState;

// Makes the widget of an element, over an existing native object when a handle is given.
using WidgetCreator = std::unique_ptr<UIWidget> (*)(ElementBase& element, void* nativeHandle);

// What shows an element on the platform. The element owns it and talks to it only through this
// class, in platform units. A subclass overrides what it can do; the rest throws kNotSupported
// unless a default is named here.
//
// A widget can wrap another (ElementBase::wrapWidget). It is then the owner of that peer, and
// hands it every operation that it does not override.
//
// A handler may remove the element. Whoever goes on using a widget after calling one holds a
// reference to its element meanwhile.
class UIWidget {
 public:
  struct Deltas {
    double step = 0;
    double jump = 0;
  };

  struct TextRange {
    int32_t start = 0;
    int32_t end = 0;
  };

  struct RangeValue {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
  };

  UIWidget(const UIWidget&) = delete;
  UIWidget& operator=(const UIWidget&) = delete;
  virtual ~UIWidget();

  ElementBase& getElement() const { return element_; }

  // Wrapping. `attach` tells the peer who adopted it; an override ends by calling this one.
  void adoptPeer(std::unique_ptr<UIWidget> peer);
  virtual void attach(UIWidget& owner);
  bool hasOwner() const { return owner_ != nullptr; }
  UIWidget* getOwner() const { return owner_; }
  UIWidget* getPeer() const { return peer_.get(); }

  // Tells an owner that the native object of its peer went away by itself. Does nothing.
  virtual void nativeDisposed(void* nativeHandle);

  // Never handed to the peer.
  virtual void installEventHandlers();
  virtual void removeEventHandlers();

  // A widget becomes invalid when its element does, and is destroyed with the element.
  virtual bool isValid();
  virtual void invalidate();

  virtual UIWidgetGState& getGState();  // a placeholder by default
  virtual bool ownsNativeHandle();      // false when it wraps an object of the host's
  virtual void* getNativeHandle();      // null by default

  // Null when the widget cannot do that.
  virtual WidgetInterface* getInterface(WidgetInterfaceId id);

  template <class Interface>
  Interface* getInterface() {
    return static_cast<Interface*>(getInterface(Interface::kID));
  }

  virtual Size getMaximumSize();  // by default the screen less a margin
  virtual Size getMinimumSize();  // by default 0 by 0
  virtual Size getPreferredSize();
  virtual Size getFrameSize(Size contentSize);  // by default the same
  virtual Insets getInsets();
  virtual Rect getWindowBounds();  // relative to the window's content
  virtual Rect getBounds();
  virtual void setBounds(const Rect& bounds);

  // These go through `getBounds` and `setBounds`. The widget is not moved until both a location
  // and a size are known.
  virtual Position getLocation();
  virtual void setLocation(Position location);
  virtual Size getSize();
  virtual void setSize(Size size);
  bool hasCachedBounds() const { return hasLocation_ && hasSize_; }
  const Rect& getCachedBounds() const { return cachedBounds_; }
  void setCachedBounds(const Rect& bounds);

  virtual bool hasFocus();
  virtual void setFocus(bool focus);
  virtual bool isEnabled();
  virtual void setEnabled(bool enabled);
  virtual bool isVisible();
  virtual void setVisible(bool visible);
  virtual void show(bool visible);  // for a dialog, returns when its modal run has ended

  // Mind the names: the widget's title carries the element's "text". Its text carries the
  // element's "title", and the "text" of a menu item.
  virtual String getTitle();
  virtual void setTitle(const String& title);
  virtual String getText();
  virtual void setText(const String& text);

  virtual String getHelpTip();
  virtual void setHelpTip(const String& tip);
  virtual String getJustify();
  virtual void setJustify(const String& justify);
  virtual TextRange getTextSelection();
  virtual void setTextSelection(TextRange range);
  virtual UIImage* getImage();
  virtual void setImage(UIImage* image);
  virtual bool getBoolValue();
  virtual void setBoolValue(bool value);
  virtual RangeValue getValue();
  virtual void setValue(const RangeValue& value);
  virtual Deltas getDeltas();
  virtual void setDeltas(Deltas deltas);

  // Acts as if the user had caused the event of this callback, such as "onClick".
  virtual void notify(const String& callback, const Array& args = {});

  // By default, whether the element is of a kind that takes the focus, enabled and visible.
  virtual bool canTakeFocus();

  // Gives the focus to a sibling, as ElementBase::moveFocus of the parent does.
  virtual bool moveFocus(bool forward, bool ascend);

  // Gives the focus to the child after or before `from`, or to the first or last one.
  virtual bool moveFocusFrom(UIWidget* from, bool forward, bool ascend);

  // The widget's ways to its element.
  std::vector<Ref<ElementBase>> getChildren() const;
  ElementBase* getParentElement() const;
  ElementBase* getWindowElement(bool aliveOnly = true) const;
  UIWidget* getParentWidget() const;
  virtual Code callHandler(const String& callback, const Array& args, Variant& result,
                           Error* errors);
  Code callHandler(const String& callback);

  // Store what the user changed, given or read from this widget, without pushing it back. Both
  // answer whether the stored value changed.
  virtual bool putProperty(int32_t id, const Variant& value);
  virtual bool propertyChanged(int32_t id);

  // Native events. Each answers whether the event was handled, and then sets `status`.
  virtual bool handleEvent(UIEvent& event, int32_t& status);
  virtual bool callNextHandler(UIEvent& event, int32_t& status);
  virtual KeyState getKeyState(UIEvent& event);

  // By default the key climbs to the parent's widget.
  virtual bool handleNavigationKey(UIEvent& event, const KeyState& key);

 protected:
  explicit UIWidget(ElementBase& element) : element_(element) {}

  void setOwnsNativeHandle(bool owns) { ownsNativeHandle_ = owns; }
  void setValid(bool valid) { valid_ = valid; }

 private:
  UIWidget& requirePeer() const;
  Rect readBounds();
  void pushCachedBounds();

  ElementBase& element_;
  UIWidget* owner_ = nullptr;
  std::unique_ptr<UIWidget> peer_;
  Rect cachedBounds_;
  bool hasLocation_ = false;
  bool hasSize_ = false;
  bool ownsNativeHandle_ = true;
  bool valid_ = true;
};

}  // namespace Wexel
