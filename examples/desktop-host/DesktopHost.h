// A desktop application around the SDK: a main window whose palette tabs and documents scripts
// fill, and an inspector window whose two panes scripts receive as groups.
#pragma once

#include <functional>
#include <memory>

#include <morvane/morvane.h>

#include "DeskLibrary.h"
#include "DeskWorkspace.h"
#include "platform/carbon/Menus.h"
#include "platform/ktscript/Engine.h"
#include "ui/mac/root/OS_Wexel.h"

class DesktopHost {
 public:
  // Starts the toolkit, then the SDK, which takes this toolkit over. `isRunning` tells how it went.
  DesktopHost();
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  bool isRunning() const { return handle_ != nullptr; }
  KtScript::Engine& getEngine() const;
  WindowRef getMainWindow() const { return mainWindow_; }

  // Writes what went wrong to the console.
  bool runScript(const KtCore::String& path);

  // Serves the windows until the user closes the main one.
  void serve();

  // Hears each command that reaches the host because no script took it.
  void setCommandListener(std::function<void(MenuCommand)> listener) {
    commandListener_ = std::move(listener);
  }

 private:
  static int16_t findMenu(const char* name, void* host);
  static uint32_t findCommand(const char* name, void* host);
  static OSStatus handleCommand(EventHandlerCallRef call, EventRef event, void* host);
  static OSStatus handleMainWindow(EventHandlerCallRef call, EventRef event, void* host);
  static OSStatus handleInspector(EventHandlerCallRef call, EventRef event, void* host);
  static OSStatus passPaneEvent(EventHandlerCallRef call, EventRef event, void* pane);

  void makeFileMenu();
  void openMainWindow();
  void openInspector();
  void layoutInspector();
  bool startToolkit();
  void registerWorkspaceTypes();

  // A view of the host's that a group of the toolkit stands for.
  struct Pane {
    DesktopHost* host = nullptr;
    HIViewRef view = nullptr;
  };

  WindowRef mainWindow_ = nullptr;
  WindowRef inspector_ = nullptr;
  Pane detailsPane_{this};
  Pane activityPane_{this};
  std::unique_ptr<DeskLibrary> library_;
  KtCore::Ref<Wexel::OS_Wexel> toolkit_;
  KtCore::Ref<DeskWorkspace> workspace_;
  KtCore::Ref<Wexel::ElementBase> details_;
  KtCore::Ref<Wexel::ElementBase> activity_;
  CFRef<MenuRef> fileMenu_;
  CFRef<MenuRef> recentMenu_;
  std::function<void(MenuCommand)> commandListener_;
  MVHandle* handle_ = nullptr;
};
