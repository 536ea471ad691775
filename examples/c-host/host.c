/* A host in plain C. It asks a script whether a version may be saved, then shows a script's menu
 * and chooses its first item. It works in a project named "Example", which it makes if need be. */

#include <morvane/morvane.h>
#include <morvane/procedures.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char kSaveScript[] =
    "print('Saving in ' + gMVProject.name);"
    "gMVSubmit = gMVAssetContainer.size == 0;"
    "undefined";

static const char kMenuScript[] =
    "Morvane.registerMenuHandler({"
    "  onDisplay: function (location, context) {"
    "    return [{displayName: 'Greet ' + context.project.name, menuID: 'greet', isEnabled: true}];"
    "  },"
    "  onSelect: function (menuID) { print('Hello from ' + menuID); }"
    "});";

/* The product's procedures come from the broker, which InitializeSDK starts. */
#define CORE(Interface, Name) QS_LOOKUP(KDXGetGetProcAddress(), Interface, Name)

/* What a procedure returns is only borrowed. This example holds everything until its end. */
static QRef held[32];
static size_t heldCount;

static QRef adopt(QRef counted) {
  if (heldCount == sizeof held / sizeof *held) abort();
  return held[heldCount++] = counted;
}

static QRef hold(QRef borrowed) {
  CORE(Concrete, AddRef)(borrowed);
  return adopt(borrowed);
}

static void releaseAll(void) {
  while (heldCount > 0) CORE(Concrete, Release)(held[--heldCount]);
}

static QStringRef string(const char* text) {
  return hold(CORE(String, NewString)(text, kQEncodingUTF8));
}

static QCustomScriptRef script(const char* text) {
  return hold(CORE(CustomScript, New)(string("text/javascript"), text, (int32_t)strlen(text)));
}

static QContainerRef newList(void) { return hold(CORE(Container, New)()); }

static QProjectRef openProject(const char* name) {
  QFlagsRef noFlags = hold(CORE(Flags, New)());
  QContainerRef servers = newList();
  hold(CORE(Session, ExploreServers)(GetSession(), servers, noFlags));
  QServerRef server = CORE(Container, GetAt)(servers, 0);

  QProjectRef project = CORE(Server, FindProjectForName)(server, string(name));
  if (project) return hold(project);
  hold(CORE(Server, CreateProject)(server, string(name), string(""), &project, noFlags));
  return adopt(project);
}

static bool askToSave(MVHandle* sdk, QProjectRef project) {
  QStatusRef status = hold(CORE(Status, New)());
  QAttributeListRef attributes = hold(CORE(AttributeList, New)());
  const bool maySave = RunScript(sdk, project, script(kSaveScript), newList(), attributes, status);
  puts(maySave ? "The script agrees" : "The script refuses");
  return maySave;
}

static bool chooseFirstMenuItem(MVHandle* sdk, QProjectRef project) {
  QContainerRef selection = newList();
  QContainerRef menu = newList();
  SetMenuScript(sdk, project, script(kMenuScript));
  if (!CreateMenu(sdk, project, string("tools"), selection, menu)) return false;

  QCustomMenuRef item = CORE(Container, GetAt)(menu, 0);
  const char16_t* title = CORE(String, GetUniString)(hold(CORE(CustomMenu, GetDisplayName)(item)));
  fputs("Choosing: ", stdout);
  for (; *title; ++title) putchar(*title < 0x80 ? *title : '?');
  putchar('\n');
  return ExecuteMenuItem(sdk, project, selection, item);
}

int main(void) {
  /* The handle runs the scripts. Initialize is only here to make GetSession answer. */
  MVHandle* sdk = InitializeSDK(NULL, NULL, 0);
  bool succeeded = Initialize(NULL, NULL, NULL, 0) && sdk && GetSession();
  if (succeeded) {
    QProjectRef project = openProject("Example");
    succeeded = askToSave(sdk, project) && chooseFirstMenuItem(sdk, project);
    releaseAll();
  }

  Terminate();
  TerminateSDK(sdk);
  Cleanup();
  Shutdown();
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
