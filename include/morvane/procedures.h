/* The product's procedures, for a host that calls the core itself. Usable from C:
 *
 *   QSStatusNewProc newStatus = QS_LOOKUP(KDXGetGetProcAddress(), Status, New);
 *
 * procedures.def lists them, and references.h tells how references are counted.
 */
#pragma once

#include <morvane/broker.h>
#include <morvane/references.h>

#define QS_PROC(Interface, Name, Result, parameters) \
  typedef Result(*QS##Interface##Name##Proc) parameters;
#include <morvane/procedures.def>

/* For every interface but "DorlibInterface", whose name has no leading Q. */
#define QS_LOOKUP(getProc, Interface, Name)                                \
  ((QS##Interface##Name##Proc)(getProc)("Q" #Interface "Interface", #Name, \
                                        "QS" #Interface #Name "Proc"))

/* The entry points of a core bundle. JYTInitialize registers every procedure with the given broker,
 * or with the one that runs in the process when given null. Calls of the two are counted. */
typedef int32_t (*JYTInitializeProc)(KDXGetProcAddressProc getProc);
typedef void (*JYTTerminateProc)(void);
