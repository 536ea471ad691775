/* The types that the product's procedures take and answer. Usable from C. */
#pragma once

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

/* A reference to an object of the product core, of any kind. The core counts references:
 *
 *   - one that a procedure returns is borrowed, and may be a new object that nobody holds yet.
 *     Call AddRef on it before anything else, and Release when done;
 *   - one that a procedure stores through a pointer is already counted for the receiver.
 *
 * The session that DorlibInterface's CreateSession stores is one of these. Give it back either with
 * Release or with ReleaseSession, which releases it too, but not with both, and before the SDK's
 * Shutdown: the core's end releases only what the core itself holds.
 */
typedef void* QRef;

typedef struct QCAsset* QAssetRef;
typedef struct QCAttributeList* QAttributeListRef;
typedef struct QCAuthentication* QAuthenticationRef;
typedef struct QCContainer* QContainerRef;
typedef struct QCCustomData* QCustomDataRef;
typedef struct QCCustomMenu* QCustomMenuRef;
typedef struct QCCustomScript* QCustomScriptRef;
typedef struct QCDateTime* QDateTimeRef;
typedef struct QCFavorite* QFavoriteRef;
typedef struct QCFile* QFileRef;
typedef struct QCFileSpec* QFileSpecRef;
typedef struct QCFlags* QFlagsRef;
typedef struct QCFolder* QFolderRef;
typedef struct QCImage* QImageRef;
typedef struct QCLockInfo* QLockInfoRef;
typedef struct QCMetadataView* QMetadataViewRef;
typedef struct QCNode* QNodeRef;
typedef struct QCNotify* QNotifyRef;
typedef struct QCProject* QProjectRef;
typedef struct QCSearchNode* QSearchNodeRef;
typedef struct QCSearchProperty* QSearchPropertyRef;
typedef struct QCServer* QServerRef;
typedef struct QCSession* QSessionRef;
typedef struct QCSortCriteria* QSortCriteriaRef;
typedef struct QCStatus* QStatusRef;
typedef struct QCString* QStringRef;
typedef struct QCURL* QURLRef;
typedef struct QCUser* QUserRef;
typedef struct QCVersion* QVersionRef;

typedef uint8_t QBoolean;

typedef struct QImageSize {
  int32_t width;
  int32_t height;
} QImageSize;

typedef void (*QNotifyCallback)(QNotifyRef notification);

/* The encoding argument of the string interface's NewString. */
enum { kQEncodingUTF8 = 0x10000 };
