/*
 * Builds tagged values from one payload member, a type tag and a zero last field; text and object
 * store the caller's pointer without copying what it points to.
 */
#pragma once

#include <morvane/tagged_value.h>

#include <cstddef>

// Short ways to make a TaggedValue.
namespace KtObjects::Tagged {

static_assert(sizeof(TaggedValue) == 16 && offsetof(TaggedValue, type) == 8);

inline TaggedValue integer(int32_t type, int32_t value) { return {{.integer = value}, type, 0}; }
// True is stored as the integer 1.
inline TaggedValue boolean(bool value) { return integer(kTagBoolean, value); }
inline TaggedValue number(double value) { return {{.number = value}, kTagNumber, 0}; }
inline TaggedValue text(char* value) { return {{.text = value}, kTagText, 0}; }
inline TaggedValue object(MVObject* value) { return {{.object = value}, kTagObject, 0}; }

}  // namespace KtObjects::Tagged
