#pragma once

#include "platform/ktcore/WeakRef.h"
#include "ui/events/DrawStateObject.h"
#include "ui/events/UIPath.h"

namespace Wexel {

class ElementBase;
class UIFont;
class UIWidget;
class UIWidgetGraphicsInterface;

// The script class "WexelGraphics", an element's `graphics`: the colours and the font of its widget
// and, while its "onDraw" runs, the surface to draw on. Scripts may keep it longer than the element
// lives; every member then fails with kInternalError.
class UIGraphics final : public LiveObject {
 public:
  static constexpr int32_t kInterfaceID = 'GfID';
  static constexpr int32_t kMeasureStringID = 17;

  explicit UIGraphics(ElementBase* element);

  // Runs the element's "onDraw" and answers its code. Throws when the widget cannot draw at all.
  Code drawElement(const DrawState& state);

  // The font that the element's text is drawn with, or null. Throws without a widget.
  UIFont* getFont() const;

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 private:
  ~UIGraphics() override;

  template <class Operation>
  Code serve(int32_t id, Error* errors, Operation&& operation);
  Variant read(int32_t id) const;
  void write(int32_t id, const Variant& value);
  Variant perform(int32_t id, const Array& args);

  // These throw kInternalError for what is missing.
  ElementBase& getElement() const;
  UIWidget& getWidget() const;
  UIWidgetGraphicsInterface& getBackEnd() const;

  Variant getBackgroundColor(bool enabled) const;
  Variant getForegroundColor(bool enabled) const;
  const UIGraphics* findParentGraphics() const;
  void setBackgroundColor(const Variant& value, bool enabled);
  void setForegroundColor(const Variant& value, bool enabled);
  std::optional<String> findThemeName(const char* kind, const char* part) const;
  void setFont(const Variant& value);

  Ref<UIPath> newPath();
  Variant extendPath(int32_t id, const Array& args);
  const UIPath& pathOrCurrent(const Variant& argument) const;
  const UIFont& fontOrDefault(const Variant& argument) const;
  void draw(int32_t id, const Array& args);
  void drawImage(const Array& args);
  void drawString(const Array& args);
  Variant measureString(const Array& args) const;

  KtCore::WeakRef<ElementBase> element_;
  Ref<UIPath> currentPath_;
  int32_t drawingDepth_ = 0;  // a handler may cause its element to be drawn again
};

}  // namespace Wexel
