#include <morvane/morvane.h>

#include <algorithm>

#include "frame/HostEvaluator.h"
#include "frame/LifeCycle.h"
#include "frame/SDKContext.h"
#include "frame/SaveAVersion.h"
#include "frame/ScriptMenus.h"
#include "frame/Shielded.h"
#include "platform/ktcore/File.h"

using namespace MVScripting;
using namespace orvex::q;

namespace {

template <class Ref>
Ref valueOrNull(const Ref* handle) {
  return handle ? *handle : nullptr;
}

// Without a session there is no core, and making any of its values would try to start one.
bool hasSession() { return SDKContext::get() && SDKContext::get()->session(); }

void readWorkingCopy(const QAsset& asset) {
  QAssetList assets;
  assets.Add(asset);
  asset.GetProject().Download(assets, QFlags());

  QString path;
  if (!asset.GetURL().GetReplicaPath(path, true)) return;
  KtCore::File file(KtCore::FileSpec(path.GetUniString()));
  KtCore::String text;
  if (file.open("r") == KtCore::kOk) file.read(text);
}

}  // namespace

bool RunScript(MVHandle* handle, QProjectRef project, QCustomScriptRef script, QContainerRef assets,
               QAttributeListRef attributes, QStatusRef status) {
  return shielded([&] {
    if (!handle || !hasSession()) return false;
    SaveRequest request{QProject(project), QAssetList(assets), QAttributeList(attributes)};
    QStatus hostStatus(status);
    return runSaveAVersion(*KtCore::Ref(handle), QCustomScript(script), request, hostStatus);
  });
}

bool RunSaveAVersion(const char* text, int32_t length, const QProjectRef* project,
                     const QContainerRef* assets, const QAttributeListRef* attributes) {
  return shielded([&] {
    const EngineHolder* holder = LifeCycle::get().holder();
    if (!holder || !hasSession()) return false;
    SaveRequest request{QProject(valueOrNull(project)), QAssetList(valueOrNull(assets)),
                        QAttributeList(valueOrNull(attributes))};
    return runSaveAVersion(*holder, {text, text ? static_cast<size_t>(std::max(length, 0)) : 0},
                           request);
  });
}

void SetMenuScript(MVHandle* handle, QProjectRef project, QCustomScriptRef script) {
  shielded([&] {
    if (!handle || !script || !hasSession()) return;
    runCustomScript(*handle, QCustomScript(script), QProject(project), HostCall::Purpose::kMenu);
  });
}

bool CreateMenu(MVHandle* handle, QProjectRef project, QStringRef location, QContainerRef selection,
                QContainerRef menuList) {
  return shielded([&] {
    if (!handle || !hasSession()) return false;
    QCustomMenuList items(menuList);
    return createMenu(*handle, {QProject(project), QNodeList(selection)}, QString(location), items);
  });
}

bool ExecuteMenuItem(MVHandle* handle, QProjectRef project, QContainerRef selection,
                     QCustomMenuRef item) {
  return shielded([&] {
    if (!handle || !hasSession()) return false;
    return executeMenuItem(*handle, {QProject(project), QNodeList(selection)}, QCustomMenu(item));
  });
}

void RunDialog(const QRef* asset) {
  shielded([&] {
    if (!GetEngine() || !valueOrNull(asset) || !hasSession()) return;
    if (const auto file = QCast<QAsset>(QBase(*asset))) readWorkingCopy(file);
  });
}
