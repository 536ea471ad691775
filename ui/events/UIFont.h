#pragma once

#include "ui/core/Types.h"
#include "ui/events/FontDescription.h"

namespace Wexel {

class UIWidget;

// The script class "WexelFont". This class reads the description; the platform's subclass binds it
// to a real font and measures text. Scripts cannot change a font.
class UIFont : public LiveObject {
 public:
  static constexpr int32_t kInterfaceID = 'Ufnt';

  const String& getFamily() const { return description_.family; }
  const String& getSubstitute() const { return description_.substitute; }
  uint32_t getStyle() const { return description_.style; }  // FontStyle bits
  double getSize() const { return description_.size; }      // in points
  String getStyleName() const;                              // "BoldItalic"; empty for regular
  String getName() const;                                   // "Lucida Grande-Bold"

  // From the top of a line to its baseline.
  virtual double getBaseline() const = 0;

  // The extent of the text as `widget` would draw it. With `wrap` it is broken to the given width.
  virtual void measureText(UIWidget* widget, const String& text, double& width, double& height,
                           bool wrap) const = 0;

  // Called when the toolkit ends. A subclass frees its platform font first.
  virtual void stopListening();

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;
  bool operator==(const LiveObject& other) const override;  // whatever the substitutes
  Code get(int32_t id, Variant& result, Error* errors) override;
  String toString() override;
  bool notify(KtCore::Message& message) override;

 protected:
  // From the arguments of newFont. Throws RuntimeError.
  explicit UIFont(const Array& args);

  // The subclass's constructor calls this. It runs `initPlatform`, and once more with the
  // substitute when the family or the style is not available.
  void bindPlatformFont();

  // Throws kInvalidFontName or kInvalidFontStyle for what the platform does not have.
  virtual void initPlatform() = 0;

 private:
  bool applySubstitute();

  FontDescription description_;
};

// What the toolkit object's `newFont` makes of `args`. Throws RuntimeError: kMissingArgument when
// the first argument is undefined, kNotInitialized before the toolkit has started.
Ref<UIFont> makeFont(const Array& args);

// Gives the toolkit object `newFont` and `FontStyle`.
void installFontProperties(LiveObject& toolkit);

}  // namespace Wexel
