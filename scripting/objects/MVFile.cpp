// A file of a project, and how its working copy stands to the server.

#include <morvane/constants.h>

#include "scripting/model/binding/Members.h"
#include "scripting/objects/GetXMP.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

using orvex::Aspect;

const PropertyTable gFileProperties = {
    {.constructor = "MVFile"},
    {
        isValidProperty(),
        property(1, "mimeTypeServer", &QFile::GetMimeType, Aspect::kServer)
            .writtenBy(setter(&QFile::SetMimeType)),
        property(2, "sizeLocal", &QFile::GetSize64, Aspect::kLocal),
        property(3, "sizeServer", &QFile::GetSize64, Aspect::kServer),
        property(4, "eTagLocal", &QFile::GetETag, Aspect::kLocal),
        property(5, "eTagServer", &QFile::GetETag, Aspect::kServer),
        property(6, "versionNumberLocal", &QFile::GetVersionNumber, Aspect::kLocal),
        property(7, "versionNumberServer", &QFile::GetVersionNumber, Aspect::kServer),
        property(8, "versionState", &QFile::GetVersionState),
        property(9, "versionBadge", &QFile::GetVersionBadge),
        property(10, "syncAction", &QFile::GetSyncAction),
        property(11, "lockState", &QFile::GetLockState),
        property(12, "lockInfo", &QFile::GetLockInfo).orNull(),
        property(13, "replicaModified", &QFile::IsReplicaModified),
        property(14, "alternatesCount", &QFile::GetAlternatesCount),
        property(15, "isPreferredAlternate", &QFile::IsPreferredAlternate),
        property(16, "preferredAlternate", &QFile::GetPreferredAlternate).orNull(),
        property(17, "collectVersionSearchResult", &QFile::CollectVersionSearchResult),
        method(19, "openInExternalApp", &QFile::OpenInExternalApp).withoutResult(),
        method(20, "isEditing", &QFile::IsEditing, {"wantOpen", "wantDirty", "excludeSelf"},
               {"productList", "appNameList"}),
        method(21, "isLinked", &QFile::IsLinked, {"excludeSelf"}, {"productIDList", "appNameList"}),
        method(18, "getXMP", getXMP<QFile>, {}, {"data", "size"}),
        equalityOperator(),
    }};

}  // namespace MVScripting
