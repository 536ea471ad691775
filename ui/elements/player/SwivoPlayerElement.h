#pragma once

#include "ui/elements/StandardElement.h"

namespace Wexel {

// A media player in a window. Its widget's view belongs to the host, which decides what a movie
// is; the element hands that view the movie to load and carries function calls between the
// script and the movie (PlayerCall). A call from the movie arrives as an event named after the
// called function, and reaches only a handler that a script assigned.
class SwivoPlayerElement final : public StandardElement {
 public:
  using StandardElement::StandardElement;

  // Loads the movie given to `add` once the widget is there.
  Code createWidgets(Error* errors) override;

 protected:
  void takeArguments(const Array& args) override;

 private:
  Variant movie_;
};

}  // namespace Wexel
