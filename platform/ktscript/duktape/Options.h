// Our Duktape options. Its configuration header includes this after its defaults.
#pragma once

#define DUK_USE_CPP_EXCEPTIONS
#define DUK_USE_FASTINT
#define DUK_USE_NONSTD_FUNC_SOURCE_PROPERTY
#define DUK_USE_DEBUGGER_SUPPORT  // keeps the variable maps; its wire protocol is not used
#define DUK_USE_INTERRUPT_COUNTER

#define DUK_USE_EXEC_TIMEOUT_CHECK(hooks) ktInterrupt(hooks)
// Duktape expands this inside a function whose thread is `thr`.
#define DUK_USE_NATIVE_STACK_CHECK() ktIsStackExhausted(thr)

#undef DUK_USE_NONSTD_STRING_FROMCHARCODE_32BIT

// Duktape's functions stay inside our library. A host may load another Duktape, whose functions
// would otherwise take the place of ours.
#undef DUK_EXTERNAL_DECL
#undef DUK_EXTERNAL
#define DUK_EXTERNAL_DECL __attribute__((visibility("hidden"))) extern
#define DUK_EXTERNAL __attribute__((visibility("hidden")))
