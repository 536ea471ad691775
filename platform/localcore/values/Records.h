// The kinds of object that only carry what they were given.
#pragma once

#include <string>

#include "platform/localcore/base/Object.h"

namespace localcore {

struct ImageFields {
  QImageSize size{};
  std::string mimeType;
  std::string data;
};
using Image = Record<ImageFields, QCImage>;

struct AuthenticationFields {
  std::string user, password, location, realm;
  bool persist = false;
  bool canceled = false;
  int32_t retries = 0;
};
using Authentication = Record<AuthenticationFields, QCAuthentication>;

struct NotificationFields {
  orvex::NotifyType type{};
  void* data = nullptr;
  bool handled = false;
};
using Notification = Record<NotificationFields, QCNotify>;

struct LockInfoFields {
  std::string token;
  std::string owner;
};
using LockInfo = Record<LockInfoFields, QCLockInfo>;

struct MetadataViewFields {
  std::string name, value, path;
  int32_t position = 0;
};
using MetadataView = Record<MetadataViewFields, QCMetadataView>;

// A favourite can be made but not given a place, so all are alike.
struct FavoriteFields {};
using Favorite = Record<FavoriteFields, QCFavorite>;

// What scripts, menus and sort criteria have in common.
class CustomData : public Object {
 public:
  using Kind = QCCustomData;

  std::string dataID;
};

struct CustomScriptFields {
  std::string mimeType;
  std::string text;
};
using CustomScript = Record<CustomScriptFields, QCCustomScript, CustomData>;

struct CustomMenuFields {
  std::string displayName, menuID;
  bool isEnabled = false;
  bool hasSubItems = false;
  bool isDivider = false;
  bool isCommandModalUI = false;
  bool isCommandNotifyingProgress = false;
  int32_t handlerID = 0;
};
using CustomMenu = Record<CustomMenuFields, QCCustomMenu, CustomData>;

struct SortCriteriaFields {
  std::string key, type, displayName;
};
using SortCriteria = Record<SortCriteriaFields, QCSortCriteria, CustomData>;

}  // namespace localcore
