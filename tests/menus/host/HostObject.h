#pragma once

#include <string>
#include <vector>

#include "platform/carbon/Windows.h"
#include "platform/ktcore/LiveObject.h"

// The scripts' `host`: the application around them, seen and worked from outside.
//
//   titles()         the titles of the menus in the menu bar
//   items(path)      the items of the menu of that path of titles, such as "File/Recent": each
//                    item's text, "-" for a separator, and a trailing " *" when it is disabled
//   openMenu(title)  clicks the title in the menu bar; `robot.key(null, ...)` goes on from there
//   key(name)        presses a key, named as `robot.key` names it, in the host's window
//   deleteItem(path, index)  deletes an item, counted from 1, as the host may
//   heard()          the commands that reached the host since it was last asked, as four letters
class HostObject final : public KtCore::LiveObject {
 public:
  // `window` shows the menu bar; `heard` is where the host writes each command that reached it, as
  // its four characters. Both must outlive the object.
  HostObject(WindowRef window, std::vector<std::string>& heard);

  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;

 private:
  WindowRef window_;
  std::vector<std::string>& heard_;
};
