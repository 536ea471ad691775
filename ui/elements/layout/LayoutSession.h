#pragma once

#include <cstdint>
#include <map>

#include "ui/core/Types.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {

// What the passes of one layout know about the containers that they have already arranged, from
// the outermost pass to its end.
//
// A container child is arranged while its parent measures it, and again once the parent has given
// it its size; each of those passes arranges its own container children twice in turn. Without
// this memory the work doubled with every level of nesting. A container that was stretched into
// the size it still has, with no script run since, is arranged already: its children and its
// preferred size are what another stretched pass would give them.
//
// One session is open while any pass is: a pass opens it by holding a LayoutSession, and the last
// one to end forgets everything. Host thread only.
class LayoutSession {
 public:
  LayoutSession();
  ~LayoutSession();
  LayoutSession(const LayoutSession&) = delete;
  LayoutSession& operator=(const LayoutSession&) = delete;

  // Whether `container` was last arranged by a stretched pass that ended in the size it has now.
  static bool isStretchedInPlace(ElementBase& container);

  // A pass of `container` starts: what was known of it no longer holds.
  static void forget(ElementBase& container);

  // A stretched pass of `container` ended well.
  static void noteStretched(ElementBase& container);

 private:
  struct Arranged {
    Ref<ElementBase> container;  // held, so that its address names no other element meanwhile
    Size size;
    uint64_t scriptCalls = 0;
  };

  static int32_t depth_;
  static std::map<const ElementBase*, Arranged> arranged_;
};

}  // namespace Wexel
