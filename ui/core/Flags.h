#pragma once

#include <concepts>
#include <cstdint>

namespace Wexel {

// A word of flags of one family, named by the tag type `Family`. Words of different families do
// not mix: `|` and `&` join flags of one family, and a function that asks for one family takes no
// other, so that a bit cannot be read in the meaning it has in another family.
//
// A family whose bits live in the word of another derives its tag from the other's. A whole word
// then compares with a word of that family, and nothing else passes between the two.
template <class Family>
class Flags {
 public:
  constexpr Flags() = default;
  constexpr explicit Flags(uint32_t bits) : bits_(bits) {}

  constexpr uint32_t bits() const { return bits_; }
  constexpr explicit operator bool() const { return bits_ != 0; }

  friend constexpr Flags operator|(Flags a, Flags b) { return Flags(a.bits_ | b.bits_); }
  friend constexpr Flags operator&(Flags a, Flags b) { return Flags(a.bits_ & b.bits_); }
  constexpr Flags operator~() const { return Flags(~bits_); }
  constexpr Flags& operator|=(Flags other) { return *this = *this | other; }
  constexpr Flags& operator&=(Flags other) { return *this = *this & other; }

  friend constexpr bool operator==(Flags, Flags) = default;
  template <class Part>
  requires(std::derived_from<Part, Family> && !std::same_as<Part, Family>) friend constexpr bool
  operator==(Flags word, Flags<Part> part) {
    return word.bits() == part.bits();
  }

 private:
  uint32_t bits_ = 0;
};

}  // namespace Wexel
