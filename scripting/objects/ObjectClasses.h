// The script classes of the product's working objects, and of the values that can hold them. The
// members of each are the table in the source file of its name.
//
// No class derives from another: to a script a file is not an asset, until `MVAsset.getInterface`
// makes one of it.
#pragma once

#include "scripting/model/ValueClasses.h"

namespace MVScripting {

extern const PropertyTable gServerProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QServer> = {"MVServer", 'qSer',
                                                                &gServerProperties};
using MVServer = MVLiveObject<orvex::q::QServer>;

extern const PropertyTable gProjectProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QProject> = {"MVProject", 'qPrj',
                                                                 &gProjectProperties};
using MVProject = MVLiveObject<orvex::q::QProject>;

extern const PropertyTable gNodeProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QNode> = {"MVNode", 'qNod', &gNodeProperties};
using MVNode = MVLiveObject<orvex::q::QNode>;

extern const PropertyTable gAssetProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QAsset> = {"MVAsset", 'qAst',
                                                               &gAssetProperties};
using MVAsset = MVLiveObject<orvex::q::QAsset>;

extern const PropertyTable gFolderProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QFolder> = {"MVFolder", 'qFol',
                                                                &gFolderProperties};
using MVFolder = MVLiveObject<orvex::q::QFolder>;

extern const PropertyTable gFileProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QFile> = {"MVFile", 'qFil', &gFileProperties};
using MVFile = MVLiveObject<orvex::q::QFile>;

extern const PropertyTable gVersionProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QVersion> = {"MVVersion", 'qVer',
                                                                 &gVersionProperties};
using MVVersion = MVLiveObject<orvex::q::QVersion>;

extern const PropertyTable gLockInfoProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QLockInfo> = {"MVLockInfo", 'qLck',
                                                                  &gLockInfoProperties};
using MVLockInfo = MVLiveObject<orvex::q::QLockInfo>;

extern const PropertyTable gAttributeListProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QAttributeList> = {"MVAttributeList", 'qAlt',
                                                                       &gAttributeListProperties};
using MVAttributeList = MVLiveObject<orvex::q::QAttributeList>;

extern const PropertyTable gSearchNodeProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QSearchNode> = {"MVSearchNode", 'qSNd',
                                                                    &gSearchNodeProperties};
using MVSearchNode = MVLiveObject<orvex::q::QSearchNode>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QServerList> = {"MVServerContainer", 'qCn2',
                                                                    &gContainerProperties};
using MVServerContainer = MVTypedContainer<orvex::q::QServer>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QProjectList> = {"MVProjectContainer", 'qCn3',
                                                                     &gContainerProperties};
using MVProjectContainer = MVTypedContainer<orvex::q::QProject>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QAssetList> = {"MVAssetContainer", 'qCn4',
                                                                   &gContainerProperties};
using MVAssetContainer = MVTypedContainer<orvex::q::QAsset>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QFolderList> = {"MVFolderContainer", 'qCn5',
                                                                    &gContainerProperties};
using MVFolderContainer = MVTypedContainer<orvex::q::QFolder>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QFileList> = {"MVFileContainer", 'qCn6',
                                                                  &gContainerProperties};
using MVFileContainer = MVTypedContainer<orvex::q::QFile>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QNodeList> = {"MVNodeContainer", 'qCn8',
                                                                  &gContainerProperties};
using MVNodeContainer = MVTypedContainer<orvex::q::QNode>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QVersionList> = {"MVVersionContainer", 'qCnC',
                                                                     &gContainerProperties};
using MVVersionContainer = MVTypedContainer<orvex::q::QVersion>;

}  // namespace MVScripting
