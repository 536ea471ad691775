/* The value in which arguments and results cross between scripts and plug-ins. Usable from C. */
#pragma once

#include <stdint.h>

/* A script-visible object. C++ may use it as what it is, and link libmorvane-ktcore.so. */
#ifdef __cplusplus
namespace KtCore {
class LiveObject;
}
using MVObject = KtCore::LiveObject;
#else
typedef struct MVObject MVObject;
#endif

enum {
  kTagUndefined = 0,
  kTagBoolean = 2,     /* integer: 0 or 1 */
  kTagNumber = 3,      /* number */
  kTagText = 4,        /* text: UTF-8 */
  kTagObject = 6,      /* object */
  kTagGivenObject = 7, /* object, with one reference for the receiver */
  kTagInteger = 123,   /* integer */
  kTagUnsigned = 124,  /* integer, to be read without a sign */
  kTagScript = 125     /* text that is evaluated to give the value; results only */
};

typedef struct TaggedValue {
  union {
    int32_t integer;
    double number;
    char* text;
    MVObject* object;
  } value;
  int32_t type;
  int32_t reserved;
} TaggedValue;
