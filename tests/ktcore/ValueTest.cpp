/*
 * Checks the value types: how a Variant converts, validates and compares, how an Array copes with
 * huge gaps, how an Error builds its text, and how an object tells its listeners of changes. The
 * broadcast test uses Recorder, which notes message IDs and can run an action in the middle of a
 * broadcast.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ktcore/LiveArray.h"

namespace KtCore {
namespace {

TEST(Variant, IntegersTruncateAndSaturate) {
  const std::pair<Variant, int32_t> cases[] = {
      {-1.9, -1},   {1e30, INT32_MAX}, {-INFINITY, INT32_MIN}, {NAN, 0},      {true, 1},
      {"12.7", 12}, {"x", 0},          {nullptr, 0},           {Array{5}, 5},
  };
  for (const auto& [value, integer] : cases) EXPECT_EQ(value.getInteger(), integer);
}

TEST(Variant, ValidatesWithoutConverting) {
  EXPECT_EQ(Variant("1").validate(Variant::Type::kNumber), kWrongArgumentType);
  EXPECT_EQ(Variant("1").validate(0, 1), kWrongArgumentType);
  EXPECT_EQ(Variant(1).validate(0, 1), kOk);
  EXPECT_EQ(Variant(1.5).validate(0, 1), kOutOfRange);
  // NaN compares false with both limits, so a check that merely looks for values below or above
  // them would let it pass.
  EXPECT_EQ(Variant(NAN).validate(0, 1), kOutOfRange);
}

TEST(Variant, EqualityIsStrictAndHeedsRevisions) {
  struct Alike : LiveObject {
    // Calls any two objects equal, so a difference seen below can come only from their revisions.
    bool operator==(const LiveObject&) const override { return true; }
  };
  EXPECT_FALSE(Variant(1) == Variant("1"));
  EXPECT_FALSE(Variant(nullptr) == Variant());
  EXPECT_FALSE(Variant(makeRef<LiveObject>()) == Variant(makeRef<LiveObject>()));

  const Ref one = makeRef<Alike>(), other = makeRef<Alike>();
  EXPECT_TRUE(Variant(one) == Variant(other));
  other->setObjectID(1);
  EXPECT_FALSE(Variant(one) == Variant(other));
}

TEST(Array, IsSparse) {
  Array array;
  // The four letters form one int, about 1.65 billion with GCC and Clang, so an array that stored
  // each slot up to it would need gigabytes.
  array.set('bnds', "far");
  array.set(2000, "near");
  EXPECT_EQ(array.length(), 'bnds' + 1);
  EXPECT_FALSE(array[5].isDefined());
  EXPECT_FALSE(array[-1].isDefined());

  // Fills 0 to 1998 and leaves 1999 empty, just before "near" at 2000. Removing element 0 must
  // then move dense and far elements alike down by one.
  for (int32_t index = 0; index < 1999; ++index) array.set(index, index);
  array.set(2001, "beyond");
  array.removeAt(0);
  EXPECT_EQ(array[1999].getString(), "near");
  EXPECT_EQ(array['bnds' - 1].getString(), "far");

  Array same = array;
  EXPECT_TRUE(same == array);
  // Writing to the copy must not reach the array it was copied from.
  same.set(1'000'000, 1);
  EXPECT_FALSE(array == same);
  array.setLength(2);
  EXPECT_EQ(array.toString(), "1,2");
  EXPECT_FALSE(array['bnds' - 1].isDefined());
}

TEST(Error, PutsTheArgumentIntoTheText) {
  Error::defineError(900, "Type '%1' is unknown");
  EXPECT_EQ(Error(900, "knob").getText(), "Type 'knob' is unknown");
  Error::undefineError(900);
  // Once the text is undefined, the argument itself takes its place.
  EXPECT_EQ(Error(900, "knob").getFullText(), "Error 900: knob (error 900)");
  EXPECT_EQ(Error(kBadArgument, ": why").getText(), "Bad argument: why");
}

struct Recorder : Listener {
  bool notify(Message& message) override {
    ids.push_back(message.getID());
    // Runs after the ID is noted, so a listener that removes itself here has still recorded the
    // message.
    if (action) action();
    return true;
  }
  std::vector<int32_t> ids;
  std::function<void()> action;
};

TEST(Broadcaster, ListenersMayLeaveOrDieInMidBroadcast) {
  Ref object = makeRef<LiveObject>();
  Recorder first, last, late;
  auto doomed = std::make_unique<Recorder>();
  object->addListener(first);
  object->addListener(*doomed);
  object->addListener(last);
  // While the broadcast runs, the first listener leaves, the next one dies, a new one joins and
  // the last outside reference to the object goes.
  first.action = [&] {
    object->removeListener(first);
    doomed.reset();
    object->addListener(late, kObjectDeleted);
    object = nullptr;
  };

  object->invalidate();
  EXPECT_EQ(first.ids, std::vector{kObjectInvalidated});
  // The object has to live until the broadcast is over, and its deletion is then announced to
  // those still listening.
  EXPECT_EQ(last.ids, (std::vector{kObjectInvalidated, kObjectDeleted}));
  // It joined for kObjectDeleted alone, so it does not hear the message under way.
  EXPECT_EQ(late.ids, std::vector{kObjectDeleted});
}

}  // namespace
}  // namespace KtCore
