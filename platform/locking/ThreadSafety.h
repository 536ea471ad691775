#pragma once

// Lock rules that Clang checks (-Wthread-safety, and -Wthread-safety-beta for the order of locks);
// other compilers see nothing. A member marked GUARDED_BY(lock) may be touched only while `lock` is
// held, a function marked REQUIRES(lock) only be called so, and one marked EXCLUDES(lock) not. A
// type marked CAPABILITY is a lock, which functions marked ACQUIRE take and RELEASE give back.
//
// The analysis looks at one function at a time. A lambda that runs while its caller holds a lock
// says so with REQUIRES of its own, and a recursive lock may not be taken twice in one function.

#if defined(__clang__)
#define THREAD_ANNOTATION(x) __attribute__((x))
#else
#define THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(name) THREAD_ANNOTATION(capability(name))
#define SCOPED_CAPABILITY THREAD_ANNOTATION(scoped_lockable)

#define GUARDED_BY(lock) THREAD_ANNOTATION(guarded_by(lock))
#define ACQUIRED_BEFORE(...) THREAD_ANNOTATION(acquired_before(__VA_ARGS__))

#define REQUIRES(...) THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
