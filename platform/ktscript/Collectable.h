#pragma once

namespace KtScript {

// Marks a live object that scripts make in great numbers and give callbacks to. A callback whose
// closure holds the object would keep both until the engine ends; with this mark, they go some time
// after neither scripts nor C++ can reach them.
class Collectable {
 protected:
  ~Collectable() = default;
};

}  // namespace KtScript
