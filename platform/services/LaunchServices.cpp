#include "platform/services/LaunchServices.h"

#include <cerrno>

#include "platform/services/Spawn.h"

namespace {

// By the desktops' start-up convention, a launch at time 0 is none that the user asked for.
constexpr char kLeaveFocusAlone[] = "DESKTOP_STARTUP_ID=background_TIME0";

}  // namespace

int LSOpenApplication(CFURLRef executable, LSLaunchFlags flags, pid_t* pid) {
  const CFRef path(executable ? CFURLCopyFileSystemPath(executable, kCFURLPOSIXPathStyle)
                              : nullptr);
  if (!path) return EINVAL;
  const std::string program = path.get()->utf8();
  return services::spawn({program.starts_with('/') ? program : "./" + program}, pid,
                         flags == kLSLaunchDontSwitch ? kLeaveFocusAlone : "");
}

int LSOpenCFURLRef(CFURLRef url) {
  // Without a scheme, the opener would take the text for a file name or an option.
  if (!url || !url->parts().scheme) return EINVAL;
  return services::spawn({"xdg-open", CFURLGetString(url)->utf8()});
}
