/* A host that gives back each reference it is handed as soon as it is done with it, its own
 * session included, and then ends the SDK. It starts twice: the first time it makes a handle and
 * gives its session back with Release, the second time it calls Initialize and gives the session
 * back with ReleaseSession. */

#include <morvane/morvane.h>
#include <morvane/procedures.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Asks for the procedure at the moment of use and keeps no pointer, so nothing looked up in the
   first run of the SDK is used in the second. */
#define CORE(Interface, Name) QS_LOOKUP(KDXGetGetProcAddress(), Interface, Name)
/* The name serves twice: LIBRARY(CreateSession) asks DorlibInterface for "CreateSession" by the
   type name "QSDorlibCreateSessionProc" and casts the answer to that same type. */
#define LIBRARY(Name) \
  ((QSDorlib##Name##Proc)KDXGetGetProcAddress()("DorlibInterface", #Name, "QSDorlib" #Name "Proc"))

static const char kScript[] =
    "var server = MVSession.exploreServers([]).serverList.getAt(0);"
    "print('Saving in ' + gMVProject.name + ' on ' + server.name);"
    "gMVSubmit = true;"
    "undefined";

/* Offers a single item, which is why runScripts can take the menu's entry 0 without looking
   further. */
static const char kMenuScript[] =
    "Morvane.registerMenuHandler({"
    "  onDisplay: function () { return [{displayName: 'Greet', menuID: 'greet'}]; },"
    "  onSelect: function (menuID) { print('Chose ' + menuID); }"
    "});";

/* Ends the whole process at the first failure, without shutting the SDK down, so code after a call
   may rely on the condition. */
static void require(bool condition, const char* what) {
  if (condition) return;
  fprintf(stderr, "%s failed\n", what);
  exit(EXIT_FAILURE);
}

/* What a procedure returns is borrowed. */
static QRef take(QRef borrowed) {
  /* NULL ends the program here, so callers use the result unchecked. A lookup that may rightly
     find nothing must not go through take directly. */
  require(borrowed != NULL, "a procedure");
  /* This count belongs to the caller and is matched by one giveBack. */
  CORE(Concrete, AddRef)(borrowed);
  return borrowed;
}

static void giveBack(QRef counted) { CORE(Concrete, Release)(counted); }

/* The status is itself a borrowed object, so it is counted while it is being read. */
static void succeeds(QStatusRef borrowed, const char* what) {
  QStatusRef status = take(borrowed);
  require(CORE(Status, IsSuccess)(status), what);
  giveBack(status);
}

static QStringRef newString(const char* text) {
  return take(CORE(String, NewString)(text, kQEncodingUTF8));
}

/* The length leaves out the terminating NUL. The type is given back while the script is still to
   be used, so the script has to manage without the host's count on it. */
static QCustomScriptRef newScript(const char* text) {
  QStringRef type = newString("text/javascript");
  QCustomScriptRef script = take(CORE(CustomScript, New)(type, text, (int32_t)strlen(text)));
  giveBack(type);
  return script;
}

/* The server gets a count of its own before its container is given back, so it no longer depends
   on the container's hold. */
static QServerRef firstServer(QSessionRef session) {
  QFlagsRef flags = take(CORE(Flags, New)());
  QContainerRef servers = take(CORE(Container, New)());
  succeeds(CORE(Session, ExploreServers)(session, servers, flags), "ExploreServers");
  QServerRef server = take(CORE(Container, GetAt)(servers, 0));
  giveBack(servers);
  giveBack(flags);
  return server;
}

/* The project is counted for the caller either way. */
static QProjectRef openProject(QServerRef server, const char* name) {
  QStringRef text = newString(name);
  /* NULL is a normal answer here and means that there is no such project yet, so the result is
     tested before it is taken. */
  QProjectRef project = CORE(Server, FindProjectForName)(server, text);
  if (project) {
    take(project);
  } else {
    QStringRef info = newString("");
    QFlagsRef flags = take(CORE(Flags, New)());
    /* No take follows: a reference that comes out through a pointer is already the caller's to
       give back, as with CreateSession. */
    succeeds(CORE(Server, CreateProject)(server, text, info, &project, flags), "CreateProject");
    giveBack(flags);
    giveBack(info);
  }
  giveBack(text);
  return project;
}

static void runScripts(MVHandle* sdk, QProjectRef project) {
  QCustomScriptRef script = newScript(kScript);
  QContainerRef assets = take(CORE(Container, New)());
  QAttributeListRef attributes = take(CORE(AttributeList, New)());
  QStatusRef status = take(CORE(Status, New)());
  require(RunScript(sdk, project, script, assets, attributes, status), "RunScript");
  giveBack(status);
  giveBack(attributes);
  giveBack(assets);
  giveBack(script);

  QCustomScriptRef menuScript = newScript(kMenuScript);
  /* The script is given back straight after it is set, yet CreateMenu and ExecuteMenuItem below
     still depend on its handler. */
  SetMenuScript(sdk, project, menuScript);
  giveBack(menuScript);

  QStringRef location = newString("tools");
  QContainerRef selection = take(CORE(Container, New)());
  QContainerRef menu = take(CORE(Container, New)());
  require(CreateMenu(sdk, project, location, selection, menu), "CreateMenu");
  /* Counted before the menu is given back, because the item is executed after the menu is gone. */
  QCustomMenuRef item = take(CORE(Container, GetAt)(menu, 0));
  giveBack(menu);
  require(ExecuteMenuItem(sdk, project, selection, item), "ExecuteMenuItem");
  giveBack(item);
  giveBack(selection);
  giveBack(location);
}

/* The session is given back as soon as the server is known, so opening the project and running the
   scripts work without the host's count on it. All else is given back before the SDK ends. */
static void withHandle(void) {
  MVHandle* sdk = InitializeSDK(NULL, NULL, 0);
  require(sdk != NULL, "InitializeSDK");
  QSessionRef session = NULL;
  LIBRARY(CreateSession)(&session);
  require(session != NULL, "CreateSession");

  QServerRef server = firstServer(session);
  giveBack(session);
  QProjectRef project = openProject(server, "Released");
  giveBack(server);
  runScripts(sdk, project);
  giveBack(project);

  TerminateSDK(sdk);
  Cleanup();
  Shutdown();
}

static void withInitialize(void) {
  require(Initialize(NULL, NULL, NULL, 0), "Initialize");
  QSessionRef session = NULL;
  LIBRARY(CreateSession)(&session);
  /* After Initialize, CreateSession hands out the session that GetSession returns and not a second
     one. */
  require(session != NULL && session == GetSession(), "the shared session");

  QServerRef server = firstServer(session);
  QProjectRef project = openProject(server, "Released");
  giveBack(server);
  giveBack(project);
  /* Stands in place of giveBack(session), which would give the same reference back twice. The
     server and the project go first. */
  LIBRARY(ReleaseSession)();
  Terminate();
}

int main(void) {
  withHandle();
  withInitialize();
  puts("Given back");
  return EXIT_SUCCESS;
}
