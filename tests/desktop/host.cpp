// Runs one test script in the desktop host, with a `robot` at its screen and a `host` that looks at
// its menus. Its players' movie also answers `answer(xml)` with that XML, so that scripts can see
// how a movie's answer is read.

#include "../menus/host/HostObject.h"
#include "DeskMovie.h"
#include "DesktopHost.h"
#include "RobotObject.h"
#include "SwivoPlayerView.h"
#include "ui/elements/player/PlayerCall.h"

namespace {

KtCore::String playTestMovie(HIViewRef player, const KtCore::String& request) {
  try {
    Wexel::PlayerCall call(request, true);
    if (call.getFunctionName() == "answer") return call.getArguments()[0].getString();
  } catch (const Wexel::RuntimeError&) {
  }
  return DeskMovie::play(player, request);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  DesktopHost host;
  if (!host.isRunning()) return 1;
  SwivoPlayerView::setMovie(playTestMovie);
  std::vector<std::string> heard;
  host.setCommandListener([&](MenuCommand command) {
    heard.push_back({char(command >> 24), char(command >> 16), char(command >> 8), char(command)});
  });
  KtCore::LiveObject& global = host.getEngine().getGlobalObject();
  ignoreCode(global.putByName("robot", KtCore::makeRef<RobotObject>()),
             "an engine that cannot take a global fails the script that needs it");
  ignoreCode(global.putByName("host", KtCore::makeRef<HostObject>(host.getMainWindow(), heard)),
             "an engine that cannot take a global fails the script that needs it");
  return host.runScript(argv[1]) ? 0 : 1;
}
