/*
 * Lets scripts inspect widgets and act as the user, through one script object whose methods come
 * from a table. Probe registers a member for each row of kMethods, and a call finds its row again
 * by the member's id. The row's function gets a Call, which turns the first argument into an
 * element or widget and takes the result. Failures leave as exceptions, so a call that returns
 * normally reports kOk.
 */
#include "tests/ui/host/Probe.h"

#include "platform/ktcore/Console.h"
#include "platform/ktcore/File.h"
#include "tests/ui/host/MemoryList.h"
#include "tests/ui/host/MemoryWindow.h"
#include "tests/ui/host/TestHost.h"
#include "ui/events/KeyState.h"
#include "ui/events/UIGraphics.h"

namespace Wexel {
namespace {

// The arguments of one call. They keep the element alive, as a platform's event handler has to.
struct Call {
  // All three are references into the running Probe::call(), so a Call must not outlive it.
  TestHost& host;
  const Array& args;
  Variant& result;

  ElementBase& element() const {
    ElementBase* element = toElement(args[0]);
    if (!element) throw RuntimeError(kWrongArgumentType, args[0]);
    return *element;
  }

  MemoryWidget& widget() const {
    // Throws both for an element without a widget and for one whose widget is not a MemoryWidget.
    auto* widget = dynamic_cast<MemoryWidget*>(element().getWidget());
    if (!widget) throw RuntimeError(kGeneralError, "The element has no widget");
    return *widget;
  }
};

void describeWidget(Call call) {
  UIWidget* widget = call.element().getWidget();
  // List items have a getState() of their own, so they are told apart before widget() is asked.
  auto* item = dynamic_cast<MemoryListItem*>(widget);
  call.result = nullptr;
  // The answer here is null, where widget() would throw.
  if (!widget) return;
  call.result = call.host.engine().createObject(item ? item->getState() : call.widget().getState());
}

void findFocus(Call call) {
  MemoryWidget* widget = MemoryWidget::focused();
  call.result = widget ? &widget->getElement() : nullptr;
}

void type(Call call) {
  MemoryWidget& widget = call.widget();
  widget.setTitle(call.args[1].getString());
  // The title is changed in the widget first, as typing would do it, and the element is told
  // afterwards. "onChange" fires only if propertyChanged() answers true.
  if (widget.propertyChanged(PropertyID::kText))
    ignoreCode(widget.callHandler("onChange"), kEventHappened);
}

void selectText(Call call) {
  call.widget().setTextSelection({call.args[1].getInteger(), call.args[2].getInteger()});
}

void tab(Call call) {
  MemoryWidget* widget = MemoryWidget::focused();
  // With no focused widget the answer is false and nothing is moved.
  call.result = widget && widget->moveFocus(call.args[0].getBool(), true);
}

void pressShortcut(Call call) {
  KeyState key;
  key.parseShortcut(call.args[1].getString());
  call.result = call.element().handleShortcutKey(key);
}

void draw(Call call) {
  const Ref graphics = call.element().getProperty(PropertyID::kGraphics).as<UIGraphics>();
  MemoryWidget& widget = call.widget();
  ignoreCode(graphics->drawElement({.hasFocus = widget.hasFocus()}), "the log says what was drawn");
  // Takes the log that the drawing has just filled, so drawElement() has to come first.
  call.result = widget.getGraphics().takeLog();
}

void readFile(Call call) {
  KtCore::File file(KtCore::FileSpec(call.args[0].getString()));
  String text;
  throwIfFailed(file.open("r"));
  throwIfFailed(file.read(text));
  call.result = text;
}

// The order of the rows sets the ids: "widget" is 1, "widgetCount" is 2, and so on. A new row
// needs no other change, since ids are assigned when a Probe is made.
constexpr struct {
  const char* name;
  void (*run)(Call);
} kMethods[] = {
    {"widget", describeWidget},
    {"widgetCount", [](Call call) { call.result = MemoryWidget::count(); }},
    {"focused", findFocus},
    {"click", [](Call call) { call.widget().notify("onClick", {}); }},
    {"type", type},
    {"selectText", selectText},
    {"tab", tab},
    {"shortcut", pressShortcut},
    {"activate",
     [](Call call) { throwIfFailed(call.element().setActive(call.args[1].getBool())); }},
    {"fire", [](Call call) { call.result = call.widget().callHandler(call.args[1].getString()); }},
    {"draw", draw},
    {"whileModal", [](Call call) { MemoryWindow::setModalScript(call.args[0]); }},
    {"collect", [](Call call) { call.host.engine().cleanup(); }},
    {"restart", [](Call call) { call.host.restartToolkit(); }},
    {"readFile", readFile},
    {"print", [](Call call) { KtCore::Console::write(call.args[0].getString() + "\n"); }},
};

class Probe final : public LiveObject {
 public:
  explicit Probe(TestHost& host) : host_(host) {
    // Ids start at 1, so a row's id is its index plus one.
    int32_t id = 0;
    for (const auto& method : kMethods)
      members_.registerProperty(method.name, ++id, MemberKind::kMethod);
    setPropertyManager(&members_);
  }

  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override {
    // Ids that findRow() does not know belong to the base class.
    if (!findRow(id)) return LiveObject::call(id, args, result, errors);
    // Undoes the offset: id 1 runs kMethods[0].
    kMethods[id - 1].run({host_, args, result});
    return kOk;
  }

 private:
  TestHost& host_;
  LivePropertyManager members_;
};

}  // namespace

Ref<LiveObject> makeProbe(TestHost& host) { return makeRef<Probe>(host); }

}  // namespace Wexel
