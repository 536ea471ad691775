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

// A host's reference of another kind than the parameter's is taken as null, so that it is refused
// as a null one is: the core would fail every procedure on it, and the answers of failed procedures
// are no menu item, project or text. Only to be asked once the core is there.
template <class Kind>
Kind* checked(Kind* ref) {
  return IsNullOrKind(ref) ? ref : nullptr;
}

template <class Kind>
Kind* checked(Kind* const* ref) {
  return ref ? checked(*ref) : nullptr;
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
  if (file.open("r") == KtCore::kOk)
    ignoreCode(file.read(text), "the text is not used; only reading it is asked for");
}

}  // namespace

bool RunScript(MVHandle* handle, QProjectRef project, QCustomScriptRef script, QContainerRef assets,
               QAttributeListRef attributes, QStatusRef status) {
  return shielded([&] {
    if (!handle || !hasSession()) return false;
    SaveRequest request{QProject(checked(project)), QAssetList(checked(assets)),
                        QAttributeList(checked(attributes))};
    QStatus hostStatus(checked(status));
    return runSaveAVersion(*KtCore::Ref(handle), QCustomScript(checked(script)), request,
                           hostStatus);
  });
}

bool RunSaveAVersion(const char* text, int32_t length, const QProjectRef* project,
                     const QContainerRef* assets, const QAttributeListRef* attributes) {
  return shielded([&] {
    const EngineHolder* holder = LifeCycle::get().holder();
    if (!holder || !hasSession()) return false;
    SaveRequest request{QProject(checked(project)), QAssetList(checked(assets)),
                        QAttributeList(checked(attributes))};
    return runSaveAVersion(*holder, {text, text ? static_cast<size_t>(std::max(length, 0)) : 0},
                           request);
  });
}

void SetMenuScript(MVHandle* handle, QProjectRef project, QCustomScriptRef script) {
  shielded([&] {
    if (!handle || !hasSession() || !checked(script)) return;
    const KtCore::Code code = runCustomScript(*handle, QCustomScript(script),
                                              QProject(checked(project)), HostCall::Purpose::kMenu);
    ignoreCode(code, "the host asks for no answer");
  });
}

bool CreateMenu(MVHandle* handle, QProjectRef project, QStringRef location, QContainerRef selection,
                QContainerRef menuList) {
  return shielded([&] {
    if (!handle || !hasSession()) return false;
    QCustomMenuList items(checked(menuList));
    return createMenu(*handle, {QProject(checked(project)), QNodeList(checked(selection))},
                      QString(checked(location)), items);
  });
}

bool ExecuteMenuItem(MVHandle* handle, QProjectRef project, QContainerRef selection,
                     QCustomMenuRef item) {
  return shielded([&] {
    if (!handle || !hasSession()) return false;
    return executeMenuItem(*handle, {QProject(checked(project)), QNodeList(checked(selection))},
                           QCustomMenu(checked(item)));
  });
}

void RunDialog(const QRef* asset) {
  shielded([&] {
    if (!GetEngine() || !asset || !*asset || !hasSession()) return;
    if (const auto file = QCast<QAsset>(QBase(*asset))) readWorkingCopy(file);
  });
}
