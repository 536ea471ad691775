// Strings, flags, dates, file specifications, containers, statuses and attribute lists.

#include "platform/localcore/entities/Node.h"
#include "platform/localcore/procedures/Procedures.h"
#include "platform/localcore/values/Flags.h"

namespace localcore {

namespace {

using Name = const std::string&;

// Gives each type a plain function to bind as its New procedure.
template <class T>
Ref<T> makeEmpty() {
  return make<T>();
}

template <class T>
void assign(T& target, const T& source) {
  // The content is copied into the existing object, so whoever holds a reference to the target
  // sees the new value.
  target = source;
}

void bindTexts(ProcedureTable& table) {
  table.bind<proc::String::New>(makeEmpty<Text>);
  // The lambda returns a copy of the text, which toRaw then wraps in a new Text. The encoding has
  // no influence.
  table.bind<proc::String::NewString>([](Name text, int32_t /*encoding*/) { return text; });
  // The parameter refers to the first unit, so its address is the start of the text. No length
  // comes with it, and the text must mark its own end.
  table.bind<proc::String::NewUniString>([](const char16_t& first) { return make<Text>(&first); });
  table.bind<proc::String::GetUniString>(&Text::units);

  table.bind<proc::Flags::New>(makeEmpty<Flags>);
  table.bind<proc::Flags::AddFlag>(&Flags::add);
}

void bindDateTime(ProcedureTable& table) {
  using namespace proc::DateTime;
  // These functions answer a bare Instant, and toRaw wraps it in a DateTime.
  table.bind<New>(Instant::now);
  // Seconds count from the start of 2001, so 0 is that very moment and 86400 is one day later.
  table.bind<NewDate1>(
      [](const double& seconds) { return Instant::fromSecondsSince2001(seconds); });
  table.bind<Assign>(assign<DateTime>);
  table.bind<GetISO8601>([](DateTime& date) { return date.instant.iso8601(); });
  table.bind<GetDateString>([](DateTime& date) { return date.instant.displayText(); });
}

void bindFileSpec(ProcedureTable& table) {
  using namespace proc::FileSpec;
  table.bind<New>(makeEmpty<FileSpec>);
  table.bind<NewFilePath>([](Name path) { return make<FileSpec>(path); });
  table.bind<Assign>(assign<FileSpec>);
  // The prefix is added on the way out, by the caller's choice; the path in the specification is
  // not changed.
  table.bind<GetFilePath>(
      [](FileSpec& spec, bool withPrefix) { return prefixedPath(spec.path(), withPrefix); });
  table.bind<GetPathString>(&FileSpec::pathUnits);
  table.bind<GetNameString>(&FileSpec::nameUnits);
  table.bind<IsDirectory>(&FileSpec::isDirectory);
  table.bind<IsEmpty>(&FileSpec::isEmpty);
  // Files have no creator and type codes here.
  table.bind<ResolveCreatorAndFileType>([](FileSpec&, Text&, int32_t*, int32_t*) { return false; });
}

void bindContainer(ProcedureTable& table) {
  using namespace proc::Container;
  table.bind<New>(makeEmpty<Container>);
  table.bind<Size>(&Container::size);
  table.bind<Capacity>(&Container::capacity);
  table.bind<Reserve>(&Container::reserve);
  table.bind<GetAt>(&Container::at);
  // The list comes as a pointer so that a null one can be answered. It gives -1, which is no
  // element's index.
  table.bind<IndexOf>(
      [](Container* list, Object* element) { return list ? list->indexOf(element) : -1; });
  table.bind<Contains>(&Container::contains);
  table.bind<Equals>(&Container::equals);
  table.bind<Add>(&Container::add);
  table.bind<AddOnce>(&Container::addOnce);
  table.bind<InsertAt>(&Container::insertAt);
  table.bind<Remove>(&Container::remove);
  table.bind<RemoveAt>(&Container::removeAt);
  table.bind<RemoveAll>(&Container::clear);
  table.bind<Assign>(assign<Container>);
  table.bind<Append>(&Container::append);
}

void raiseStatus(Status& status, Severity severity, Name generator, StatusCode code,
                 int32_t generatorCode, Name text, Name moreInfo) {
  // The whole status is replaced first, which also drops whatever it held before. The three fields
  // below must be set after this, or the assignment would overwrite them. Note that Failure takes
  // the text before the generator's code.
  status = Status(Failure{code, text, generatorCode});
  status.severity = severity;
  status.generator = generator;
  status.moreInfo = moreInfo;
}

void bindStatus(ProcedureTable& table) {
  using namespace proc::Status;
  table.bind<proc::Internal::RaiseStatus>(raiseStatus);
  table.bind<New>(makeEmpty<Status>);
  // The copy is complete before the target is touched, so the source may be the target itself or
  // an item inside it.
  table.bind<Assign>([](Status& target, Status& source) { target = Status(source); });

  // What is no status reads as an error.
  table.bind<GetSeverity>(
      [](Status* status) { return status ? status->severity : Severity::kError; });
  // Like GetSeverity and IsError, this takes a pointer so that null gets an answer. The three
  // agree: severity kError, code kBadParameterPassed, and true for being an error.
  table.bind<GetStatusCode>(
      [](Status* status) { return status ? status->code : StatusCode::kBadParameterPassed; });
  table.bind<IsError>([](Status* status) { return !status || status->isError(); });

  table.bind<IsSuccess>(&Status::isSuccess);
  table.bind<IsWarning>(&Status::isWarning);
  table.bind<IsMultiStatus>(&Status::isMultiStatus);
  // These getters read what raiseStatus stores. The generator and the further information are its
  // separate assignments, while the code and the text come in through the Failure.
  table.bind<GetStatusGenerator>(&Status::generator);
  table.bind<GetGeneratorCode>(&Status::generatorCode);
  table.bind<GetStatusText>(&Status::text);
  table.bind<GetMoreStatusInfo>(&Status::moreInfo);
  table.bind<GetAttachedObject>(&Status::attached);
  // The items are copied into the caller's container, whose own content is replaced.
  table.bind<GetMultiStatus>([](Status& status, Container& items) { items.assign(status.items); });
  table.bind<GetStatusForObject>(&Status::statusFor);
}

// A getter fails, and so answers false, unless the list has a value of its type.
template <class T>
const T& valueOf(AttributeList& list, Name space, Name name) {
  // The reference leads into the list, so it must be used before that attribute is changed or
  // removed. The getters below copy from it at once, except GetBuffer.
  return required(list.get<T>(space, name));
}

void bindAttributeGetters(ProcedureTable& table) {
  using namespace proc::AttributeList;
  // The value is fetched before the caller's object is written to, so a failed lookup leaves the
  // old content in place. The other getters here keep to the same order.
  table.bind<GetStringValue>([](AttributeList& list, Name space, Name name, Text& value) {
    value.assign(valueOf<std::string>(list, space, name));
  });
  table.bind<GetInt32Value>([](AttributeList& list, Name space, Name name, int32_t& value) {
    value = valueOf<int32_t>(list, space, name);
  });
  table.bind<GetBoolValue>([](AttributeList& list, Name space, Name name, QBoolean& value) {
    value = valueOf<bool>(list, space, name);
  });
  table.bind<GetDateTimeValue>([](AttributeList& list, Name space, Name name, DateTime& value) {
    value.instant = valueOf<Instant>(list, space, name);
  });
  table.bind<GetBuffer>(
      [](AttributeList& list, Name space, Name name, const void*& data, int32_t& length) {
        const std::string& bytes = valueOf<Buffer>(list, space, name).bytes;
        // The bytes are lent, not copied. The caller's pointer is good only while the list lives
        // and still holds this value.
        data = bytes.data();
        length = static_cast<int32_t>(bytes.size());
      });
  table.bind<GetNode>([](AttributeList& list, Name space, Name name, Out<Node> node) {
    // Nodes are stored as references to Object, so that is the type to ask for. as<Node>() then
    // leads back to the node, and gives null for an object of another kind.
    node = valueOf<Ref<Object>>(list, space, name).as<Node>();
  });
  table.bind<GetNodeContainer>([](AttributeList& list, Name space, Name name, Container& nodes) {
    nodes.assign(valueOf<List<Object>>(list, space, name));
  });
  table.bind<GetAttributeCount>([](AttributeList& list) { return list.attributes().size(); });
  table.bind<GetAttributeInfo>(
      [](AttributeList& list, int32_t index, Text& space, Text& name, int32_t& type) {
        // Indexes run from 0 to one less than GetAttributeCount answers. The type handed out lets
        // a caller choose the getter that fits.
        const Attribute& attribute = list.attributes().at(index);
        space.assign(attribute.space);
        name.assign(attribute.name);
        type = attribute.type();
      });
}

// The type named at the binding decides the type that is stored, and a getter finds only a value
// of its own type. What SetBoolValue stores is therefore read with GetBoolValue and not with
// GetInt32Value.
template <class Given>
void setValue(AttributeList& list, Name space, Name name, Given value) {
  list.set(space, name, value);
}

void bindAttributeList(ProcedureTable& table) {
  using namespace proc::AttributeList;
  table.bind<New>(makeEmpty<AttributeList>);
  table.bind<Equals>(&AttributeList::equals);
  table.bind<Assign>(assign<AttributeList>);
  table.bind<Append>(&AttributeList::merge);
  table.bind<DeleteAttribute>(&AttributeList::remove);
  table.bind<DeleteAll>(&AttributeList::clear);

  table.bind<SetStringValue>(setValue<Name>);
  table.bind<SetInt32Value>(setValue<int32_t>);
  table.bind<SetBoolValue>(setValue<bool>);
  table.bind<SetDateTimeValue>([](AttributeList& list, Name space, Name name, DateTime& value) {
    list.set(space, name, value.instant);
  });
  table.bind<SetBuffer>(
      [](AttributeList& list, Name space, Name name, const void* data, int32_t length) {
        // The bytes are copied, so the caller may reuse its memory after the call. Wrapping them
        // in a Buffer keeps them apart from string values, which are stored as std::string.
        list.set(space, name, Buffer{std::string(bytesOf(data, length))});
      });
  table.bind<SetNode>([](AttributeList& list, Name space, Name name, Node& node) {
    // Stored as a reference to Object because GetNode asks for exactly that type; a Ref<Node>
    // would not be found.
    list.set(space, name, Ref<Object>(&node));
  });
  table.bind<SetNodeContainer>(
      [](AttributeList& list, Name space, Name name, const List<Node>& nodes) {
        // The list is rebuilt with elements of type Object for the same reason, to match what
        // GetNodeContainer asks for.
        list.set(space, name, List<Object>(nodes.begin(), nodes.end()));
      });
  bindAttributeGetters(table);
}

}  // namespace

// Each group has a function to itself because names such as New and Assign recur in the
// namespaces, and a using directive must bring in only one of them. bindTexts serves two
// namespaces and so writes them out.
void bindValues(ProcedureTable& table) {
  bindTexts(table);
  bindDateTime(table);
  bindFileSpec(table);
  bindContainer(table);
  bindStatus(table);
  bindAttributeList(table);
}

}  // namespace localcore
