// The kinds that carry what they were given: images, scripts, menus, notifications and the like.

#include "platform/localcore/procedures/Procedures.h"
#include "platform/localcore/values/Records.h"
#include "platform/localcore/values/SearchProperty.h"

namespace localcore {

namespace {

using Name = const std::string&;

template <class T, auto kField>
auto getField(T& record) {
  return record.*kField;
}

template <class Given, auto kField>
void setField(Authentication& record, Given value) {
  record.*kField = value;
}

void bindImage(ProcedureTable& table) {
  using namespace proc::Image;
  table.bind<New>([](const QImageSize& size, Name mimeType, const void* data, int32_t length) {
    return make<Image>(ImageFields{size, mimeType, std::string(bytesOf(data, length))});
  });
  table.bind<GetSize>([](Image& image, QImageSize& size) { size = image.size; });
  table.bind<GetMimeType>(getField<Image, &Image::mimeType>);
  table.bind<GetData>([](Image& image) -> const void* { return image.data.data(); });
  table.bind<GetDataLength>([](Image& image) { return image.data.size(); });
}

void bindAuthentication(ProcedureTable& table) {
  using namespace proc::Authentication;
  using Request = Authentication;
  table.bind<proc::Internal::AuthenticationNew>([] { return make<Request>(); });
  table.bind<GetUser>(getField<Request, &Request::user>);
  table.bind<SetUser>(setField<Name, &Request::user>);
  table.bind<GetPassword>(getField<Request, &Request::password>);
  table.bind<SetPassword>(setField<Name, &Request::password>);
  table.bind<GetLocation>(getField<Request, &Request::location>);
  table.bind<SetLocation>(setField<Name, &Request::location>);
  table.bind<GetRealm>(getField<Request, &Request::realm>);
  table.bind<SetRealm>(setField<Name, &Request::realm>);
  table.bind<GetPersist>(getField<Request, &Request::persist>);
  table.bind<SetPersist>(setField<bool, &Request::persist>);
  table.bind<GetRetries>(getField<Request, &Request::retries>);
  table.bind<SetRetries>(setField<int32_t, &Request::retries>);
  table.bind<GetCanceled>(getField<Request, &Request::canceled>);
  table.bind<SetCanceled>([](Request& request) { request.canceled = true; });
}

void bindNotification(ProcedureTable& table) {
  using namespace proc::Notify;
  table.bind<GetNotifyType>(getField<Notification, &Notification::type>);
  table.bind<GetData>(getField<Notification, &Notification::data>);
  table.bind<GetHandled>(getField<Notification, &Notification::handled>);
  table.bind<SetHandled>([](Notification& notification) { notification.handled = true; });
  table.bind<ResetHandled>([](Notification& notification) { notification.handled = false; });
}

void bindCustomScript(ProcedureTable& table) {
  using namespace proc::CustomScript;
  table.bind<New>([](Name mimeType, const char* text, int32_t length) {
    return make<CustomScript>(CustomScriptFields{mimeType, std::string(bytesOf(text, length))});
  });
  table.bind<GetMimeType>(getField<CustomScript, &CustomScript::mimeType>);
  table.bind<GetData>([](CustomScript& script) { return script.text.c_str(); });
  table.bind<GetLength>([](CustomScript& script) { return script.text.size(); });
}

void bindCustomMenu(ProcedureTable& table) {
  using namespace proc::CustomMenu;
  using Menu = CustomMenu;
  table.bind<GetDisplayName>(getField<Menu, &Menu::displayName>);
  table.bind<GetMenuID>(getField<Menu, &Menu::menuID>);
  table.bind<GetHandlerID>(getField<Menu, &Menu::handlerID>);
  table.bind<IsEnabled>(getField<Menu, &Menu::isEnabled>);
  table.bind<IsDivider>(getField<Menu, &Menu::isDivider>);
  table.bind<HasSubItems>(getField<Menu, &Menu::hasSubItems>);
  table.bind<IsCommandModalUI>(getField<Menu, &Menu::isCommandModalUI>);
  table.bind<IsCommandNotifyingProgress>(getField<Menu, &Menu::isCommandNotifyingProgress>);
}

void bindSearchProperty(ProcedureTable& table) {
  using namespace proc::SearchProperty;
  table.bind<NewSearchProperty2>([](Name property, Name comparison, Name value) {
    return make<SearchProperty>(property, comparison, value);
  });
  table.bind<GetProperty>(&SearchProperty::property);
  table.bind<GetOperator>(&SearchProperty::comparison);
  table.bind<GetValue>(&SearchProperty::value);
  table.bind<AddCategory>(&SearchProperty::addCategory);
  table.bind<CollectCategories>(&SearchProperty::categories);
}

void bindDescriptions(ProcedureTable& table) {
  table.bind<proc::CustomData::GetDataID>(&CustomData::dataID);

  table.bind<proc::SortCriteria::GetKey>(getField<SortCriteria, &SortCriteria::key>);
  table.bind<proc::SortCriteria::GetType>(getField<SortCriteria, &SortCriteria::type>);
  table.bind<proc::SortCriteria::GetDisplayName>(
      getField<SortCriteria, &SortCriteria::displayName>);

  table.bind<proc::MetadataView::GetKeyId>(getField<MetadataView, &MetadataView::name>);
  table.bind<proc::MetadataView::GetKeyValue>(getField<MetadataView, &MetadataView::name>);
  table.bind<proc::MetadataView::GetValue>(getField<MetadataView, &MetadataView::value>);
  table.bind<proc::MetadataView::GetPath>(getField<MetadataView, &MetadataView::path>);
  table.bind<proc::MetadataView::GetPosition>(getField<MetadataView, &MetadataView::position>);

  table.bind<proc::LockInfo::GetLockToken>(getField<LockInfo, &LockInfo::token>);
  table.bind<proc::LockInfo::GetOwnerName>(getField<LockInfo, &LockInfo::owner>);
  table.bind<proc::LockInfo::GetOwnerDisplayName>(getField<LockInfo, &LockInfo::owner>);

  table.bind<proc::Favorite::New>([] { return make<Favorite>(); });
  table.bind<proc::Favorite::Equals>([](Favorite&, Favorite&) { return true; });
  table.bind<proc::Favorite::GetURIType>([](Favorite&, Object*) { return false; });
}

}  // namespace

void bindRecords(ProcedureTable& table) {
  bindImage(table);
  bindAuthentication(table);
  bindNotification(table);
  bindCustomScript(table);
  bindCustomMenu(table);
  bindSearchProperty(table);
  bindDescriptions(table);
}

}  // namespace localcore
