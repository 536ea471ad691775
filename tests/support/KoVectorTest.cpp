/*
 * Exercises KoVector with pointers to local ints: growth, copying, iteration order, and removal by
 * index or by value.
 */
#include "support/KoVector.h"

#include <gtest/gtest.h>

namespace KtObjects {
namespace {

TEST(KoVector, GrowsAndCopiesInOrder) {
  int items[33];
  KoVector<int> copy;
  {
    KoVector<int> vector;
    for (int& item : items) vector.append(&item);
    EXPECT_EQ(vector.capacity(), 64);
    copy = vector;
    // The copy was taken before this append, so it must still count 33 once the original has grown
    // and been destroyed.
    vector.append(items);
  }
  ASSERT_EQ(copy.count(), 33);
  int* expected = items;
  for (int* item : copy) EXPECT_EQ(item, expected++);
}

TEST(KoVector, RemovesOneOccurrence) {
  int a = 0, b = 0, absent = 0;
  KoVector<int> vector;
  vector.append(&a).append(&b).append(&a);
  EXPECT_EQ(vector.removeAt(-1), nullptr);
  EXPECT_EQ(vector.removeAt(3), nullptr);
  EXPECT_EQ(vector.remove(&absent), 3);
  // remove returns the count that is left. From a, b, a the first a goes, which leaves b, a and
  // returns 2; an absent item leaves 3.
  EXPECT_EQ(vector.remove(&a), 2);
  EXPECT_EQ(vector.removeAt(0), &b);
  EXPECT_EQ(vector[0], &a);
}

}  // namespace
}  // namespace KtObjects
