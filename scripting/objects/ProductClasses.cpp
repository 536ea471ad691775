#include "scripting/objects/ProductClasses.h"

#include "scripting/model/MVLiveObjectFactory.h"
#include "scripting/model/MVNotify.h"
#include "scripting/objects/MVSessionFactory.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {
namespace {

template <class... Classes>
void registerFactories(std::vector<KtCore::String>& names) {
  (names.push_back(MVLiveObjectFactory<Classes>::registerFactory()), ...);
}

}  // namespace

std::vector<KtCore::String> registerProductClasses(const orvex::q::QSession& session,
                                                   StartUp startUp) {
  const auto sessionObject = KtCore::makeRef<MVSessionFactory>(session);
  ignoreCode(KtCore::LiveObject::addFactory(*sessionObject),
             "only a class without a name is refused");
  std::vector<KtCore::String> names = {sessionObject->getClassName()};

  registerFactories<MVServer, MVProject, MVAsset, MVFolder, MVFile, MVURL, MVSearchProperty,
                    MVAuthentication>(names);
  if (startUp == StartUp::kExternalLibrary) registerFactories<MVNotify>(names);
  registerFactories<MVUser, MVVersion, MVNode, MVImage, MVLockInfo, MVMetadataView, MVCustomData,
                    MVSearchNode, MVSortCriteria, MVStatus>(names);
  registerFactories<MVServerContainer, MVProjectContainer, MVSearchPropertyContainer,
                    MVAssetContainer, MVFolderContainer, MVFileContainer, MVURLContainer,
                    MVStatusContainer, MVUserContainer, MVVersionContainer, MVNodeContainer,
                    MVMetadataViewContainer, MVCustomDataContainer>(names);
  registerFactories<MVDateTime, MVAttributeList, MVFileSpec>(names);
  return names;
}

}  // namespace MVScripting
