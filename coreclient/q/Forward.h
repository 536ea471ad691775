#pragma once

#include <morvane/references.h>

namespace orvex::q {

class QAsset;
class QAttributeList;
class QAuthentication;
class QContainer;
class QCustomData;
class QCustomMenu;
class QCustomScript;
class QDateTime;
class QFavorite;
class QFile;
class QFileSpec;
class QFlags;
class QFolder;
class QImage;
class QLockInfo;
class QMetadataView;
class QNode;
class QNotify;
class QProject;
class QSearchNode;
class QSearchProperty;
class QServer;
class QSession;
class QSortCriteria;
class QStatus;
class QString;
class QURL;
class QUser;
class QVersion;

template <class Element, class Kind = typename Element::Concrete>
class QTypedContainer;

using QAssetList = QTypedContainer<QAsset, QCAsset>;
using QCustomDataList = QTypedContainer<QCustomData, QCCustomData>;
using QCustomMenuList = QTypedContainer<QCustomMenu, QCCustomMenu>;
using QFileList = QTypedContainer<QFile, QCFile>;
using QFolderList = QTypedContainer<QFolder, QCFolder>;
using QMetadataViewList = QTypedContainer<QMetadataView, QCMetadataView>;
using QNodeList = QTypedContainer<QNode, QCNode>;
using QProjectList = QTypedContainer<QProject, QCProject>;
using QSearchPropertyList = QTypedContainer<QSearchProperty, QCSearchProperty>;
using QServerList = QTypedContainer<QServer, QCServer>;
using QStatusList = QTypedContainer<QStatus, QCStatus>;
using QStringList = QTypedContainer<QString, QCString>;
using QURLList = QTypedContainer<QURL, QCURL>;
using QUserList = QTypedContainer<QUser, QCUser>;
using QVersionList = QTypedContainer<QVersion, QCVersion>;

}  // namespace orvex::q
