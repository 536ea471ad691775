#pragma once

#include <QColor>
#include <QRect>
#include <memory>
#include <optional>

#include "platform/carbon/Windows.h"
#include "platform/carbon/views/View.h"
#include "platform/carbon/windows/Surface.h"

namespace carbon {

class Canvas;

// What a WindowRef points to: the window's state, its tree of views and its keyboard focus. The
// canvas that mirrors it on the screen is made when it is first shown.
class Window : public Target {
 public:
  // Of kEventClassWindow: the canvas has changes to look at.
  static constexpr uint32_t kEventCanvasChanged = 'cnvs';

  Window(WindowClass windowClass, WindowAttributes attributes, const QRect& content);
  ~Window() override;

  Window* asWindow() final { return this; }

  void dispose();

  WindowClass windowClass() const { return class_; }
  WindowAttributes attributes() const { return attributes_; }
  bool has(WindowAttributes attributes) const { return (attributes_ & attributes) != 0; }
  bool isComposited() const { return has(kWindowCompositingAttribute); }
  bool hasTitleBar() const;
  bool isModal() const { return modality == kWindowModalityAppModal; }
  bool activatesOnClick() const { return activationScope == kWindowActivationScopeAll; }

  // On the screen. Window coordinates start at the corner of the structure.
  const QRect& content() const { return content_; }
  QRect structure() const { return content_.adjusted(0, -contentOffset().y(), 0, 0); }
  QPoint contentOffset() const;
  void setContent(const QRect& content);

  View& rootView() const { return *root_; }
  View& contentView() const { return *contentView_; }
  bool isBuiltIn(const View& view) const;
  Surface& surface() { return surface_; }
  Canvas* canvas() const { return canvas_.get(); }
  void display() { surface_.display(); }

  bool isVisible() const { return visible_; }
  void show();
  void hide();

  void zoomOut(QSize ideal);
  void zoomIn();
  bool isCollapsed() const { return collapsed_; }
  void setCollapsed(bool collapsed);

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  const QColor& background() const { return background_; }
  void setBackground(const QColor& color);

  View* focus() const { return focus_; }

  // Tells the loser and the winner; null clears the focus.
  OSStatus moveFocus(View* view);

  // The standard answer of a view to kEventControlSetFocusPart.
  void storeFocus(View* view);

  // Drops every reference to a view that is leaving.
  void forget(const View& view);

  // A window event with this window as its direct object.
  OwnedEvent makeEvent(uint32_t kind);

  // Settings that the window only keeps.
  WindowModality modality;
  WindowActivationScope activationScope;
  View* defaultButton = nullptr;
  View* cancelButton = nullptr;
  std::optional<QString> helpText;

 private:
  Target* parentTarget() const override;
  OSStatus handleStandardEvent(Event& event) override;
  OSStatus handleMouseDown(Event& event);
  OSStatus handleWheel(Event& event);
  void adoptCanvasChanges();

  void fitViews();
  uint32_t storeContent(const QRect& content);
  void sendBounds(uint32_t kind, uint32_t changes);
  void storeCollapsed(bool collapsed);

  const WindowClass class_;
  const WindowAttributes attributes_;
  QRect content_;
  std::optional<QRect> unzoomed_;  // Set while the window is zoomed out.
  bool visible_ = false;
  bool collapsed_ = false;
  bool disposing_ = false;
  QString title_;
  float alpha_ = 1;
  QColor background_;
  const std::shared_ptr<View> root_;
  const std::shared_ptr<View> contentView_;
  View* focus_ = nullptr;
  Surface surface_{*this};
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace carbon
