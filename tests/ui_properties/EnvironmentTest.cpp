/*
 * Checks two parts of the script environment: the object that reports a KeyState by named
 * properties, and the workspace that holds elements outside a script's own windows. The workspace
 * tests give a TestHost's toolkit a UIWorkspace subclass, reach it from script as Wexel.workspace
 * and then inspect it from C++. Each subclass makes its container by running script in the same
 * host, to which it keeps a plain reference, so the host has to outlive the workspace.
 */
#include <gtest/gtest.h>

#include "tests/ui/host/TestHost.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/environment/KeyboardStateObject.h"
#include "ui/core/environment/UIWorkspace.h"

namespace Wexel {
namespace {

String describe(const KeyState& keys) {
  // Only properties whose value converts to true are written, so a state without key or modifiers
  // gives an empty text instead of a row of false flags.
  const auto properties = Variant(makeRef<KeyboardStateObject>(keys)).getObjectProperties();
  String text;
  for (const auto& [name, value] : *properties) {
    if (value.getBool()) text += name + "=" + value.getString() + " ";
  }
  return text;
}

TEST(KeyboardState, NamesTheKeyAndTheModifiers) {
  KeyState keys;
  EXPECT_EQ(describe(keys), "");
  keys.parseShortcut("ctrl+alt+f5");
  EXPECT_EQ(describe(keys), "keyName=F5 ctrlKey=true altKey=true ");
  // Parsing into the same object replaces the earlier state: neither ctrlKey nor altKey survives
  // from the first shortcut.
  keys.parseShortcut("cmd+shift+a");
  EXPECT_EQ(describe(keys), "keyName=A shiftKey=true metaKey=true ");
}

struct WindowWorkspace : UIWorkspace {
  explicit WindowWorkspace(TestHost& host) : UIWorkspace("desk"), host(host) {}

  Ref<ElementBase> createContainer() override {
    return toElement(host.run("new Window('palette')"));
  }

  TestHost& host;
};

TEST(Workspace, HoldsElementsThroughItsContainerUntilTheToolkitEnds) {
  TestHost host;
  const auto workspace = makeRef<WindowWorkspace>(host);
  host.toolkit().setCurrentWorkspace(workspace.get());
  const Variant button = host.run(R"(
      Wexel.workspace.add("group");
      Wexel.workspace.add("button", "Go", {name: "go"}))");

  EXPECT_EQ(host.run("Wexel.workspace.findElement('go')"), button);
  // The number in the catch block is the last value the script evaluates, so it becomes the result
  // of run.
  EXPECT_EQ(
      host.run("try { Wexel.workspace.findElement('no') } catch (e) { e.number }").getInteger(),
      kUnknownElementType);
  EXPECT_EQ(workspace->getElementText(*button.getLiveObject()), "Go");
  EXPECT_EQ(workspace->getElements("button").at(0).name, "go");
  // The lookup runs backwards here, from the native handle of the button's widget to the element.
  EXPECT_EQ(
      workspace->findElementForNativeHandle(toElement(button)->getWidget()->getNativeHandle()),
      toElement(button));

  host.run("Wexel.workspace.remove('go')");
  EXPECT_EQ(workspace->getElements("").size(), 1u);

  // The test still holds its own reference to the workspace, so the workspace lives on; only its
  // container goes with the toolkit.
  host.restartToolkit();
  EXPECT_EQ(workspace->getContainer(), nullptr);
}

// A container that cannot be made yet fails each call with its own error, and is asked again.
struct LateWorkspace : UIWorkspace {
  explicit LateWorkspace(TestHost& host) : UIWorkspace("late"), host(host) {}

  Ref<ElementBase> createContainer() override {
    if (!ready) throw RuntimeError(kCannotCreateControl);
    return toElement(host.run("new Window('palette')"));
  }

  TestHost& host;
  bool ready = false;
};

TEST(Workspace, PassesOnWhyItsContainerCouldNotBeMade) {
  TestHost host;
  const auto workspace = makeRef<LateWorkspace>(host);
  host.toolkit().setCurrentWorkspace(workspace.get());
  // Both add and findElement need the container, so the error thrown by createContainer reaches
  // the script from either one.
  EXPECT_EQ(host.outcome("Wexel.workspace.add('button', 'Go')"), "506");
  EXPECT_EQ(host.outcome("Wexel.workspace.findElement('go')"), "506");
  workspace->ready = true;
  EXPECT_EQ(host.outcome("Wexel.workspace.add('button', 'Go').text"), "Go");
}

}  // namespace
}  // namespace Wexel
