/* The interface broker: a process-wide directory of C procedures. The product core registers its
 * procedures there, and the library and its host look them up. Usable from C, on any thread. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Any procedure. Cast it to its real type before calling it. */
typedef void (*KDXProc)(void);

/* Answers the procedure that was registered under the three names, or null. */
typedef KDXProc (*KDXGetProcAddressProc)(const char* interfaceName, const char* name,
                                         const char* typeName);

/* Starts the broker, or counts one more user of it. The first seven arguments are reserved: pass
 * zeros. `startCount` tells how many starts the caller has open, this one included. */
KDXGetProcAddressProc KDXInitialize3(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                                     intptr_t, int32_t startCount);

/* Undoes one start, and answers how many are left. The last forgets every registration. */
int32_t KDXTerminate(void);

/* Null while no broker runs. */
KDXGetProcAddressProc KDXGetGetProcAddress(void);

/* Counted objects of the broker. One that a procedure answers belongs to the caller. */
typedef struct KDXError* KDXErrorRef;
typedef struct KDXStringAtom* KDXStringAtomRef;

/* The interface "KDX". Each procedure's type name is its own name. */
typedef int32_t (*KDXRegisterProcAddressProc)(const char* interfaceName, const char* name,
                                              const char* typeName, KDXProc procedure);
typedef void (*KDXReportErrorProc)(KDXErrorRef error);
typedef void (*KDXUnregisterInterfaceProc)(const char* interfaceName);
/* The count is never 0, and changes whenever procedures are withdrawn. */
typedef const uint32_t* (*KDXGetUnregisterCountAddrProc)(void);
typedef int32_t (*KDXIsMultiThreadedProc)(void);

/* The broker's other interfaces. */
#define KDX_PROC(Interface, Name, Type, Result, parameters) typedef Result(*Type) parameters;
#include <morvane/broker.def>

#ifdef __cplusplus
}
#endif
