#pragma once

#include <cstdint>

#include "platform/ktcore/String.h"

namespace Wexel {

namespace KeyModifier {
inline constexpr uint32_t kShift = 1;
inline constexpr uint32_t kControl = 2;
inline constexpr uint32_t kOption = 4;   // scripts also call it "alt"
inline constexpr uint32_t kCommand = 8;  // scripts also call it "meta"
}  // namespace KeyModifier

namespace KeyMode {
inline constexpr uint32_t kCapitalLock = 1;
inline constexpr uint32_t kNumLock = 2;
}  // namespace KeyMode

// A set of keys, one bit each.
class KeyBits {
 public:
  KeyBits() = default;
  explicit KeyBits(uint32_t bits) : bits_(bits) {}

  uint32_t getBits() const { return bits_; }
  void setBits(uint32_t bits) { bits_ = bits; }
  bool isEmpty() const { return bits_ == 0; }
  bool hasAny(uint32_t mask) const { return (bits_ & mask) != 0; }
  bool equals(uint32_t bits) const { return bits_ == bits; }

 private:
  uint32_t bits_ = 0;
};

// The modifier keys that are held: KeyModifier bits.
class KeyModifierState : public KeyBits {
 public:
  using KeyBits::KeyBits;

  bool isShiftOnly() const { return isOnly(KeyModifier::kShift); }
  bool isControlOnly() const { return isOnly(KeyModifier::kControl); }
  bool isOptionOnly() const { return isOnly(KeyModifier::kOption); }
  bool isCommandOnly() const { return isOnly(KeyModifier::kCommand); }
  bool isAltOnly() const { return isOptionOnly(); }
  bool isMetaOnly() const { return isCommandOnly(); }
  bool isShortcutModifierOnly() const { return isCommandOnly(); }

  KtCore::String toString() const;

 private:
  static constexpr uint32_t kAll = 0xF;

  bool isOnly(uint32_t modifier) const { return (getBits() & kAll) == modifier; }
};

// The lock keys that are on: KeyMode bits.
class KeyModeState : public KeyBits {
 public:
  using KeyBits::KeyBits;

  bool isCapitalLockOnly() const { return (getBits() & kAll) == KeyMode::kCapitalLock; }
  bool isNumLockOnly() const { return (getBits() & kAll) == KeyMode::kNumLock; }

  KtCore::String toString() const;

 private:
  static constexpr uint32_t kAll = 0x3;
};

}  // namespace Wexel
