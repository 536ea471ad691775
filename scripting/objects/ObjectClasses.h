// The script classes of the product's working objects, and of the values that can hold them. The
// members of each are the table in the source file of its name.
//
// No class derives from another: to a script a file is not an asset, until `MVAsset.getInterface`
// makes one of it.
#pragma once

#include "scripting/model/ValueClasses.h"

namespace MVScripting {

MV_SCRIPT_CLASS(Server, 'qSer');
MV_SCRIPT_CLASS(Project, 'qPrj');
MV_SCRIPT_CLASS(Node, 'qNod');
MV_SCRIPT_CLASS(Asset, 'qAst');
MV_SCRIPT_CLASS(Folder, 'qFol');
MV_SCRIPT_CLASS(File, 'qFil');
MV_SCRIPT_CLASS(Version, 'qVer');
MV_SCRIPT_CLASS(LockInfo, 'qLck');
MV_SCRIPT_CLASS(AttributeList, 'qAlt');
MV_SCRIPT_CLASS(SearchNode, 'qSNd');

MV_CONTAINER_CLASS(Server, 'qCn2');
MV_CONTAINER_CLASS(Project, 'qCn3');
MV_CONTAINER_CLASS(Asset, 'qCn4');
MV_CONTAINER_CLASS(Folder, 'qCn5');
MV_CONTAINER_CLASS(File, 'qCn6');
MV_CONTAINER_CLASS(Node, 'qCn8');
MV_CONTAINER_CLASS(Version, 'qCnC');

}  // namespace MVScripting
