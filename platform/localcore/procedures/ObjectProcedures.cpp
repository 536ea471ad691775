// What every object can do: counting, copying and casting.

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/Session.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/operations/Search.h"
#include "platform/localcore/procedures/Procedures.h"
#include "platform/localcore/values/AttributeList.h"
#include "platform/localcore/values/Container.h"
#include "platform/localcore/values/Records.h"
#include "platform/localcore/values/Status.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

namespace {

template <class T>
bool isA(Object& object) {
  return dynamic_cast<T*>(&object) != nullptr;
}

constexpr std::pair<std::string_view, bool (*)(Object&)> kParts[] = {
    {"QCBase", [](Object&) { return true; }},
    {"QCAsset", isA<Asset>},
    {"QCAttributeList", isA<AttributeList>},
    {"QCAuthentication", isA<Authentication>},
    {"QCContainer", isA<Container>},
    {"QCCustomData", isA<CustomData>},
    {"QCCustomMenu", isA<CustomMenu>},
    {"QCCustomScript", isA<CustomScript>},
    {"QCFile", isA<File>},
    {"QCFolder", isA<Folder>},
    {"QCImage", isA<Image>},
    {"QCLockInfo", isA<LockInfo>},
    {"QCMetadataView", isA<MetadataView>},
    {"QCNode", isA<Node>},
    {"QCNotify", isA<Notification>},
    {"QCProject", isA<Project>},
    {"QCSearchNode", isA<SearchNode>},
    {"QCSearchProperty", isA<SearchProperty>},
    {"QCServer", isA<Server>},
    {"QCSession", isA<Session>},
    {"QCSortCriteria", isA<SortCriteria>},
    {"QCStatus", isA<Status>},
    {"QCString", isA<Text>},
    {"QCURL", isA<Url>},
    {"QCUser", isA<User>},
    {"QCVersion", isA<Version>},
};

bool hasPart(Object& object, const std::string& typeName) {
  for (const auto& [name, test] : kParts) {
    if (name == typeName) return test(object);
  }
  return false;
}

}  // namespace

void bindObjects(ProcedureTable& table) {
  using namespace proc::Concrete;
  table.bind<AddRef>(&Object::addRef);
  table.bind<Release>(&Object::release);
  table.bind<RefCount>(&Object::references);
  table.bind<Copy>(&Object::copy);
  table.bind<SupportsCoreType>(hasPart);
  table.bind<GetCoreObject>([](Object& object, const std::string& typeName) {
    return hasPart(object, typeName) ? Ref(&object) : nullptr;
  });
}

}  // namespace localcore
