/* A host that writes wide text to its standard output and error, before the scripts run ("first")
 * or only after them. It shows what reaches it and the orientation that it finds the streams in. */

#include <locale.h>
#include <morvane/morvane.h>
#include <morvane/procedures.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#define CORE(Interface, Name) QS_LOOKUP(KDXGetGetProcAddress(), Interface, Name)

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

static QStringRef string(const char* text) {
  return hold(CORE(String, NewString)(text, kQEncodingUTF8));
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

static void run(MVHandle* sdk, QProjectRef project, const char* text) {
  QCustomScriptRef script =
      hold(CORE(CustomScript, New)(string("text/javascript"), text, (int32_t)strlen(text)));
  RunScript(sdk, project, script, newList(), hold(CORE(AttributeList, New)()),
            hold(CORE(Status, New)()));
}

int main(int argc, char** argv) {
  setlocale(LC_ALL, "C.UTF-8");
  if (argc > 1 && strcmp(argv[1], "first") == 0) {
    wprintf(L"host: \u00fc first\n");
    fwprintf(stderr, L"host error: first\n");
  }

  MVHandle* sdk = InitializeSDK(NULL, NULL, 0);
  if (!Initialize(NULL, NULL, NULL, 0) || !sdk || !GetSession()) return EXIT_FAILURE;
  QProjectRef project = openProject("Wide");
  run(sdk, project, "print('printed \\u00fc'); 'value \\u20ac'");
  run(sdk, project, "throw new Error('thrown \\u00fc')");
  run(sdk, project,
      "Wexel.logFile = File('trace.log'); Wexel.enableLogging = 8;"
      "new Window('palette').text = 'traced'; Wexel.enableLogging = 0; undefined");

  const int output = fwide(stdout, 0), error = fwide(stderr, 0);
  wprintf(L"host: output %d, after\n", output);
  fwprintf(stderr, L"host error: %d, after\n", error);

  while (heldCount > 0) CORE(Concrete, Release)(held[--heldCount]);
  Terminate();
  TerminateSDK(sdk);
  Cleanup();
  Shutdown();
  return EXIT_SUCCESS;
}
