/*
 * Serves the typed lists to scripts from a single table. The table is no template, so its rows
 * cannot know the element class at compile time: Element and List mark such parameters, and their
 * conversions ask the receiver at each call which class id to demand. The wrappers then hand the
 * checked handles to the core's untyped list.
 */
#include "scripting/model/MVTypedContainer.h"

#include "scripting/model/binding/Members.h"

namespace MVScripting {

using orvex::q::QBase;
using orvex::q::QContainer;

namespace {

// An object of the list's element class.
struct Element : QBase {
  using QBase::QBase;
};

// A list with the receiver's class id.
struct List : QContainer {
  using QContainer::QContainer;
};

}  // namespace

template <>
struct Conversion<Element> : HandleArgument<Element> {
  static constexpr const char* kTypeName = "MVObject";

  static Mismatch test(const Argument& argument) {
    // The cast is unchecked. It holds while Element is a parameter only in rows of
    // gContainerProperties, whose receivers are ContainerObjects; a row of another class must not
    // use it.
    const auto& list = static_cast<ContainerObject&>(argument.receiver);
    // For an MVURLContainer the id is 'qURL': an MVURL fits, an MVUser gives kContent and a number
    // gives kType.
    return testClass(argument.value(), list.getElementClassID());
  }
};

template <>
struct Conversion<List> : HandleArgument<List> {
  static constexpr const char* kTypeName = "MVContainer";

  static Mismatch test(const Argument& argument) {
    // An MVURLContainer ('qCn7') thus refuses an MVUserContainer ('qCnB') with kContent.
    return testClass(argument.value(), argument.receiver.getClassID());
  }
};

namespace {

// The parameter types of these wrappers matter: Element and List select the conversions above, and
// with them the class checks.
void assign(QContainer& list, const List& source) { list.Assign(source); }
void append(QContainer& list, const List& source) { list.Append(source); }
bool equals(QContainer& list, const List& other) { return list.Equals(other); }
void add(QContainer& list, const Element& element) { list.Add(element); }
bool addOnce(QContainer& list, const Element& element) { return list.AddOnce(element); }
bool remove(QContainer& list, const Element& element) { return list.Remove(element); }
int32_t indexOf(QContainer& list, const Element& element) { return list.IndexOf(element); }
bool contains(QContainer& list, const Element& element) { return list.Contains(element); }

void insertAt(QContainer& list, int32_t index, const Element& element) {
  list.InsertAt(index, element);
}

}  // namespace

// Only addOnce and insertAt answer kBadArgument for a wrong type; the other rows keep
// kWrongArgumentType. getAt goes to the script object, since only the typed container knows which
// class wraps an element, and it returns a Variant, so its type is declared by hand.
const PropertyTable gContainerProperties = {
    {.constructor = "MVContainer", .whenEmpty = WhenEmpty::kProceed},
    {
        property('size', "size", &QContainer::Size),
        property('capc', "capacity", &QContainer::Capacity),
        method('asgn', "assign", assign, {"source"}),
        method('apnd', "append", append, {"source"}),
        method('eqls', "equals", equals, {"list"}),
        method('resv', "reserve", &QContainer::Reserve, {"capacity"}).withoutResult(),
        method('addi', "add", add, {"object"}),
        method('addo', "addOnce", addOnce, {"object"}).wrongTypeIs(KtCore::kBadArgument),
        method('inat', "insertAt", insertAt, {"index", "object"}).wrongTypeIs(KtCore::kBadArgument),
        method('rall', "removeAll", &QContainer::RemoveAll).withoutResult(),
        method('rmat', "removeAt", &QContainer::RemoveAt, {"index"}).withoutResult(),
        method('remv', "remove", remove, {"object"}),
        method('geat', "getAt", &ContainerObject::getAt, {"index"}).declaredAs("MVObject"),
        method('idof', "indexOf", indexOf, {"object"}),
        method('cnts', "contains", contains, {"object"}),
    }};

}  // namespace MVScripting
