// The script classes that stand on their own: small values, and lists of them. The members of each
// are the table in the source file of its name.
#pragma once

#include "coreclient/Handles.h"
#include "scripting/model/MVTypedContainer.h"

namespace MVScripting {

MV_SCRIPT_CLASS(Status, 'qSts');
MV_SCRIPT_CLASS(DateTime, 'qDat');
MV_SCRIPT_CLASS(FileSpec, 'qFSp');
MV_SCRIPT_CLASS(URL, 'qURL');
MV_SCRIPT_CLASS(Image, 'qImg');
MV_SCRIPT_CLASS(User, 'qUsr');
MV_SCRIPT_CLASS(Authentication, 'qAth');
MV_SCRIPT_CLASS(CustomData, 'qCdt');
MV_SCRIPT_CLASS(MetadataView, 'qMdv');
MV_SCRIPT_CLASS(SearchProperty, 'qSch');
MV_SCRIPT_CLASS(SortCriteria, 'qSCt');

MV_CONTAINER_CLASS(URL, 'qCn7');
MV_CONTAINER_CLASS(SearchProperty, 'qCn9');
MV_CONTAINER_CLASS(User, 'qCnB');

// These three share a class id, so each takes the other two where it takes its own kind.
MV_CONTAINER_CLASS(Status, 'qCnA');
MV_CONTAINER_CLASS(MetadataView, 'qCnA');
MV_CONTAINER_CLASS(CustomData, 'qCnA');

}  // namespace MVScripting
