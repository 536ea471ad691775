#include <functional>

#include "HostFixture.h"

namespace {

using namespace orvex::q;

class ScriptMenus : public HostFixture {
 protected:
  void addHandlers(const char* text) {
    SetMenuScript(sdk, project.GetRef(), script(text).GetRef());
  }

  bool createMenu(QCustomMenuList& menu) {
    QNodeList selection;
    selection.Add(handleOf<QNode>("MVNode.getInterface(own)"));
    return CreateMenu(sdk, project.GetRef(), QString(u"tools").GetRef(), selection.GetRef(),
                      menu.GetRef());
  }

  bool execute(const QCustomMenu& item) {
    return ExecuteMenuItem(sdk, project.GetRef(), nullptr, item.GetRef());
  }

  static std::string describe(const QCustomMenu& item) {
    return textOf(item.GetDisplayName()) + " " + textOf(item.GetMenuID()) + " " +
           std::to_string(item.GetHandlerID()) + (item.IsEnabled() ? " enabled" : "") +
           (item.HasSubItems() ? " sub" : "") + (item.IsDivider() ? " divider" : "") +
           (item.IsCommandModalUI() ? " modal" : "") +
           (item.IsCommandNotifyingProgress() ? " progress" : "");
  }
};

TEST_F(ScriptMenus, HandlersDescribeAndRunTheirItems) {
  QCustomMenuList menu;
  EXPECT_FALSE(createMenu(menu));
  addHandlers(R"(Morvane.registerMenuHandler({
    label: "first",
    onDisplay: function (location, context) {
      seen.push(this.label, location == Morvane.TOOLSMENU, context.project.name, context.selection.size,
                change(other));
      return [{displayName: "Öffnen", menuID: 7, isEnabled: true},
              {displayName: "-", menuID: "line", isDivider: true, isCommandModalUI: false}];
    },
    onSelect: function (id, context) { seen = [this.label, id, context.selection.size, change(own)] }
  }))");
  addHandlers(R"(Morvane.registerMenuHandler({
    onDisplay: function () {
      return [{displayName: "More", menuID: "m", hasSubItems: 1, isCommandNotifyingProgress: true}];
    },
    onSelect: function () { throw "no" }
  }))");

  EXPECT_TRUE(createMenu(menu));
  EXPECT_EQ(run("seen"), "first,true,Own,1,53");
  ASSERT_EQ(menu.Size(), 3);
  EXPECT_EQ(describe(menu.GetAt(0)), "Öffnen tools/7 0 enabled modal");
  EXPECT_EQ(describe(menu.GetAt(1)), "- tools/line 0 divider");
  EXPECT_EQ(describe(menu.GetAt(2)), "More tools/m 1 sub modal progress");

  EXPECT_TRUE(execute(menu.GetAt(0)));
  EXPECT_EQ(run("seen"), "first,tools/7,0,true");
  EXPECT_FALSE(execute(menu.GetAt(2)));
  EXPECT_TRUE(engine->getError().empty());

  const QCustomMenu stray = connection->session().CreateCustomMenu(
      project, QString(), QString(), QString(), true, false, false, false, false, 2);
  EXPECT_FALSE(execute(stray));
}

// The core would keep the texts only up to their NULs: both items would run as "tools/x".
TEST_F(ScriptMenus, AnItemWhoseTextHoldsANulIsLeftOut) {
  addHandlers(R"(Morvane.registerMenuHandler({onDisplay: function () {
    return [{displayName: "Delete all", menuID: "x\0all"}, {displayName: "Delete\0 all", menuID: "y"},
            {displayName: "Delete one", menuID: "x\0one"}, {displayName: "Keep", menuID: "z"}];
  }}))");
  QCustomMenuList menu;
  EXPECT_TRUE(createMenu(menu));
  ASSERT_EQ(menu.Size(), 1);
  EXPECT_EQ(describe(menu.GetAt(0)), "Keep tools/z 0 modal");
}

TEST_F(ScriptMenus, AHandlerWithoutItemsAddsNone) {
  addHandlers(R"(var first = {onDisplay: function () { return [{}] }}, last = {};
                 Morvane.registerMenuHandler(first);
                 Morvane.registerMenuHandler(last))");
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"last.onDisplay = null", true},
      {"last.onDisplay = function () { throw 1 }", false}};
  for (const auto& [change, succeeds] : cases) {
    run(change);
    QCustomMenuList menu;
    EXPECT_EQ(createMenu(menu), succeeds) << change;
    ASSERT_EQ(menu.Size(), 1);

    run("delete first.onSelect");
    EXPECT_FALSE(execute(menu.GetAt(0)));
    run("first.onSelect = null");
    EXPECT_TRUE(execute(menu.GetAt(0)));
  }
}

// A reference of another kind in any parameter of a host call does what a null one does there.
TEST_F(ScriptMenus, AReferenceOfAnotherKindCountsAsNone) {
  addHandlers(R"(function read(part) { try { return String(part()) } catch (e) { return e.number } }
    Morvane.registerMenuHandler({
      onDisplay: function (location, context) {
        seen.push(["display", location, read(function () { return context.project.name }),
                   context.selection.size]);
        return [{displayName: "Item", menuID: 1}];
      },
      onSelect: function (id, context) {
        seen.push(["select", id, read(function () { return context.project.name }),
                   context.selection.size]);
      }
    }))");
  QNodeList selection;
  selection.Add(handleOf<QNode>("MVNode.getInterface(own)"));
  QCustomMenuList menu;
  ASSERT_TRUE(createMenu(menu));
  const QCustomMenu item = menu.GetAt(0);
  const QString tools(u"tools");
  const QStatus status;

  // Each places its argument in one parameter and answers what the call did.
  using Call = std::function<bool(QRef)>;
  const auto as = []<class Kind>(QRef ref, Kind*) { return static_cast<Kind*>(ref); };
  const std::pair<const char*, Call> calls[] = {
      {"the item",
       [&](QRef ref) {
         return ExecuteMenuItem(sdk, project.GetRef(), selection.GetRef(),
                                as(ref, QCustomMenuRef()));
       }},
      {"the item's project",
       [&](QRef ref) {
         return ExecuteMenuItem(sdk, as(ref, QProjectRef()), selection.GetRef(), item.GetRef());
       }},
      {"the item's selection",
       [&](QRef ref) {
         return ExecuteMenuItem(sdk, project.GetRef(), as(ref, QContainerRef()), item.GetRef());
       }},
      {"the menu's project",
       [&](QRef ref) {
         QCustomMenuList added;
         return CreateMenu(sdk, as(ref, QProjectRef()), tools.GetRef(), selection.GetRef(),
                           added.GetRef()) &&
                added.Size() == 1;
       }},
      {"the location",
       [&](QRef ref) {
         QCustomMenuList added;
         return CreateMenu(sdk, project.GetRef(), as(ref, QStringRef()), selection.GetRef(),
                           added.GetRef()) &&
                added.Size() == 1;
       }},
      {"the menu's selection",
       [&](QRef ref) {
         QCustomMenuList added;
         return CreateMenu(sdk, project.GetRef(), tools.GetRef(), as(ref, QContainerRef()),
                           added.GetRef()) &&
                added.Size() == 1;
       }},
      {"the menu list",
       [&](QRef ref) {
         return CreateMenu(sdk, project.GetRef(), tools.GetRef(), selection.GetRef(),
                           as(ref, QContainerRef()));
       }},
  };
  for (const auto& [parameter, call] : calls) {
    run("seen = []");
    const bool withNull = call(nullptr);
    const std::string seenWithNull = run("seen.join('; ')");
    run("seen = []");
    // A status stands for every other kind, and an item for a text.
    const QRef other =
        parameter == std::string("the location") ? QRef(item.GetRef()) : QRef(status.GetRef());
    EXPECT_EQ(call(other), withNull) << parameter;
    EXPECT_EQ(run("seen.join('; ')"), seenWithNull) << parameter;
  }
}

// Calls back into the host from a script, as a modal dialog's event loop would.
struct Reentry : KtCore::LiveObject {
  KtCore::String toString() override {
    Cleanup();
    Shutdown();
    return {};
  }
};

// The sanitizers are the judge.
TEST_F(ScriptMenus, TheHostMayEndEverythingWhileAHandlerRuns) {
  EXPECT_EQ(KtCore::kOk, engine->getGlobalObject().putByName("dialog", KtCore::makeRef<Reentry>()));
  addHandlers(R"(Morvane.registerMenuHandler({
    onDisplay: function () { String(dialog); return [{displayName: "Late", menuID: 1}] }
  }))");
  QCustomMenuList menu;
  createMenu(menu);
}

TEST_F(ScriptMenus, OnlyObjectsAreHandlersAndOnlyDuringACall) {
  EXPECT_EQ(run("Morvane.registerMenuHandler()"), "error 19");
  for (const char* value : {"function () {}", "'text'", "own"}) {
    EXPECT_EQ(run(KtCore::String::print("Morvane.registerMenuHandler(%s)", value)), "error 47");
  }
  EXPECT_EQ(run("Morvane.registerMenuHandler({onDisplay: null})"), "undefined");
  QCustomMenuList menu;
  EXPECT_FALSE(createMenu(menu));
}

}  // namespace
