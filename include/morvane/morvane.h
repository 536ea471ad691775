/* The interface of libmorvane.so. Usable from C.
 *
 * Call everything on one thread. No call lets an exception out, and null arguments are refused or
 * ignored. There are two ways to start, which may be mixed:
 *
 *   InitializeSDK ... TerminateSDK for each handle, then Cleanup and Shutdown; or
 *   Initialize ... Terminate, once for each Initialize.
 */
#pragma once

#include <morvane/broker.h>
#include <morvane/references.h>
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
namespace KtCore {
class LiveObject;
class String;
}  // namespace KtCore
namespace KtScript {
class Engine;
}
namespace MVScripting {
class Morvane;
}
using MVHandle = MVScripting::Morvane;
using MVEngine = KtScript::Engine;
using MVLiveObjectBase = KtCore::LiveObject;
using MVText = KtCore::String;
extern "C" {
#else
typedef struct MVHandle MVHandle;
typedef struct MVEngine MVEngine;
typedef struct MVLiveObjectBase MVLiveObjectBase;
typedef struct MVText MVText;
#endif

/* ---- Starting and ending ----
 *
 * The first start of either kind sets up what the process shares, from its arguments:
 *
 *   getProc        the host's broker; null makes the library start one and load the product core
 *   session        the host's session on that broker; null makes the library create one
 *   configuration  a word that the toolkit keeps for the host
 */

/* Makes a handle with an engine of its own, named "MVEngine". Null when that fails. */
MVHandle* InitializeSDK(KDXGetProcAddressProc getProc, QSessionRef session, int32_t configuration);

/* Ends the handle's engine. The handle must not be used again, but keeps Shutdown from acting
 * until Cleanup. */
void TerminateSDK(MVHandle* handle);

/* Ends and forgets every handle. */
void Cleanup(void);

/* Ends what the process shares, unless a handle is left. The library can then be started again. */
void Shutdown(void);

/* Counts a use of the process's one engine without a handle: the host's, or with null a new one.
 * False when the first of these calls failed; Terminate is due either way. */
bool Initialize(MVEngine* engine, KDXGetProcAddressProc getProc, QSessionRef session,
                int32_t configuration);

/* Undoes one Initialize. The last also acts as Shutdown. */
void Terminate(void);

/* ---- Initialize's engine ---- */

/* Null without Initialize. */
MVEngine* GetEngine(void);

/* Gives a global of that engine a value. */
bool DefineGlobalObject(MVLiveObjectBase* object, const MVText* name);

/* Does nothing, and answers 0. */
int32_t EvalScript(void);

#ifdef __cplusplus
}
#endif
