#include "platform/carbon/core/StartUp.h"

#include <errno.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFile>
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace carbon {
namespace {

constexpr char kOffscreen[] = "offscreen";
constexpr char kOffscreenScreens[] =
    R"({"windowFrameMargins": false, "screens": [{"name": "offscreen", "x": 0, "y": 0,
        "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

bool gWarningIsDue = false;
bool gHeadless = false;
QtMessageHandler gProgramsMessageHandler = nullptr;

bool canReachXServer() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached;
}

// Qt takes the offscreen platform's screens from a file only. This one lives in memory.
QByteArray offscreenPlatform(QFile& screens) {
  const int descriptor = memfd_create("screens", MFD_CLOEXEC);
  if (descriptor < 0 || !screens.open(descriptor, QFile::WriteOnly, QFile::AutoCloseHandle))
    return kOffscreen;
  screens.write(kOffscreenScreens);
  screens.flush();
  return kOffscreen + (":configfile=/proc/self/fd/" + QByteArray::number(descriptor));
}

// Qt aborts when its platform does not start, so it is never left to try one that may not.
QByteArray choosePlatform(QFile& screens) {
  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  if (asked == kOffscreen) return offscreenPlatform(screens);
  if (asked.startsWith(kOffscreen)) return asked;
  if (canReachXServer()) return "xcb";
  gWarningIsDue = true;
  return offscreenPlatform(screens);
}

// What the library writes goes to the file beneath the standard error, after what the program has
// buffered there, so that it reaches a wide stream too and gives the stream no orientation.
void writeToStandardError(std::string_view bytes) {
  std::fflush(stderr);
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// The offscreen platform remarks on each window manager's service that it lacks.
bool isOffscreenRemark(const QString& text) {
  return gHeadless && text.startsWith(u"This plugin does not support");
}

// Qt's messages, formatted as Qt does. Its own handler would print them with the C library's
// streams, where they would give the program's standard error an orientation, or be lost in a wide
// one. A handler that the program installed before keeps them.
void writeMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (isOffscreenRemark(text)) return;
  if (gProgramsMessageHandler) return gProgramsMessageHandler(type, context, text);
  const QString message = qFormatLogMessage(type, context, text);
  if (message.isNull()) return;
  const QByteArray line = (message + u'\n').toUtf8();
  writeToStandardError({line.constData(), static_cast<size_t>(line.size())});
}

void takeMessages() {
  const QtMessageHandler installed = qInstallMessageHandler(nullptr);
  // With none installed, Qt answers its own.
  const QtMessageHandler qtsOwn = qInstallMessageHandler(nullptr);
  gProgramsMessageHandler = installed == qtsOwn ? nullptr : installed;
  qInstallMessageHandler(writeMessage);
}

void createApplication() {
  QFile screens;
  static QByteArray platform = choosePlatform(screens);
  static char option[] = "-platform";
  static char* arguments[] = {program_invocation_short_name, option, platform.data(), nullptr};
  static int argumentCount = std::size(arguments) - 1;
  gHeadless = platform.startsWith(kOffscreen);
  takeMessages();

  // It stays to the end of the process: windows may be disposed as late as that.
  new QApplication(argumentCount, arguments);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStringLiteral("Fusion"));
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

bool isStarted() { return QCoreApplication::instance() != nullptr; }

void startUp() {
  if (!isStarted()) createApplication();
}

bool hasDisplay() {
  startUp();
  return QGuiApplication::platformName() != QLatin1String(kOffscreen);
}

void warnIfHeadless() {
  if (std::exchange(gWarningIsDue, false))
    writeToStandardError("Warning: no display can be reached, so windows will not be seen.\n");
}

}  // namespace carbon
