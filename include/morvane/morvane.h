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
#include <morvane/tagged_value.h>
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
namespace KtCore {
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
using MVText = KtCore::String;
extern "C" {
#else
typedef struct MVHandle MVHandle;
typedef struct MVEngine MVEngine;
typedef struct MVText MVText;
#endif

/* ---- Starting and ending ----
 *
 * The first start of either kind sets up what the process shares, from its arguments:
 *
 *   getProc        the host's broker; null makes the library start one and load the product core
 *   session        the host's session on that broker; null, or a reference of another kind, makes
 *                  the library create one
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

/* ---- Messages from other applications ---- */

/* Evaluates the messages that have arrived, and sends those that are queued. True when it handled
 * any. Does nothing without an SDK handle. */
bool PollParleyn2(void);

/* For a host with nothing else to do: sleeps until PollParleyn2 has work, at most that long.
 * kMVWaitForever waits as long as it takes; any other negative number waits as 0 does, not at all.
 */
enum { kMVWaitForever = -1 };
void WaitParleyn(int32_t milliseconds);

/* Ends the present WaitParleyn, or else the next. Callable from any thread. */
void WakeParleyn(void);

/* ---- Initialize's engine ---- */

/* Null without Initialize. */
MVEngine* GetEngine(void);

/* Gives a global of that engine a value. */
bool DefineGlobalObject(MVObject* object, const MVText* name);

/* Does nothing, and answers 0. */
int32_t EvalScript(void);

/* The session, borrowed: Initialize's, or else that of FDInitialize. Null with only handles. */
QSessionRef GetSession(void);

/* ---- Scripts that run for the host ----
 *
 * A script's value, or its error, is written to the standard output: as UTF-8 to its file, once the
 * stream is flushed, so that the host may use stdout with printf or wprintf, before and after, and
 * the SDK leaves its orientation as the host has it. A script text "?NAME" calls
 * loadNewInst(NAME), a function that the host defines, with NAME as a string that is never run as
 * code. While a script runs for a handle, these members throw error 53 when they concern another
 * project than `project`: removeWorkingStore, copyAssets, duplicateAsset, moveAssets, renameAsset,
 * deleteAssets, removeReplicas, deleteVersions, removeAlternates, removeMembers, getLoginPassword
 * and genericCall of MVProject; renameProject, copyProject and deleteProject of MVServer; rename,
 * move and copy of MVNode. Other members, such as setProjectMetadata, are not refused. A reference
 * of another kind than its parameter names (a status given as a menu item, a string as a project)
 * counts as null in these calls.
 */

/* Runs a save-a-version script, and answers whether the host may go on. The script sees the globals
 * gMVProject, gMVAssetContainer and gMVCustomParameter, which are dead afterwards, and agrees by
 * setting gMVSubmit. Unless it fails, `attributes` then holds what it left in gMVCustomParameter.
 * With false, `status` is an error whose code is -1 when the script failed and 1 when it declined;
 * it holds no text: the reason for a failure goes to the standard output.
 */
bool RunScript(MVHandle* handle, QProjectRef project, QCustomScriptRef script, QContainerRef assets,
               QAttributeListRef attributes, QStatusRef status);

/* The same for UTF-8 text in Initialize's engine, without a status or the guard on other projects.
 */
bool RunSaveAVersion(const char* text, int32_t length, const QProjectRef* project,
                     const QContainerRef* assets, const QAttributeListRef* attributes);

/* Runs a script that calls Morvane.registerMenuHandler. Its handlers are added to the earlier ones.
 */
void SetMenuScript(MVHandle* handle, QProjectRef project, QCustomScriptRef script);

/* Adds to `menuList` a custom menu for each item that the handlers' onDisplay(location, context)
 * describes. `selection` holds nodes. Answers whether the last handler could be asked. */
bool CreateMenu(MVHandle* handle, QProjectRef project, QStringRef location, QContainerRef selection,
                QContainerRef menuList);

/* Calls onSelect(menuID, context) of the item's handler. False when that is absent or fails. */
bool ExecuteMenuItem(MVHandle* handle, QProjectRef project, QContainerRef selection,
                     QCustomMenuRef item);

/* Needs Initialize. Downloads the asset and reads its working copy; it does not run it. */
void RunDialog(const QRef* asset);

/* ---- The library as a plug-in ----
 *
 * An engine calls these when a script loads this library with ExternalObject. They give that engine
 * the product's classes, without the toolkit or messaging.
 */
const char* FDInitialize(TaggedValue* args, int32_t count);
void FDTerminate(void);
int32_t FDGetVersion(void);
void FDFreeMem(void* block);

/* The script function isValid(): whether FDInitialize has found a session. */
int32_t isValid(TaggedValue* args, int32_t count, TaggedValue* result);

#ifdef __cplusplus
}
#endif
