source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

# Runs an example with `args`, while the robot does as `user` says in the window `dialog`.
play() {
  local example=$1 args=$2 user=$3
  cat > user.js <<< "var args = $args;
robot.whenIdle(function () { var dialog = Window.children[0]; $user });"
  printf '#include "user.js"\n#include "%s"\n' "$MORVANE_SOURCE/examples/$example" > main.js
  robot-host main.js
}

expect 0 "Check In: clicked" play gallery.js '[]' '
  robot.click(left.children[0].children[0].children[0]);
  print(report.text);
  robot.key(dialog, "Esc");'

mkdir site
for text in one two three; do
  echo "$text" > site/page
  morvane-run "$MORVANE_SOURCE/examples/check-in.js" site "Say $text" > /dev/null
done
expect 0 "" play history-dialog.js '["site/page"]' 'robot.key(dialog, "Down", "Return", "Esc");'
holds site/page three
expect 0 "Say one
Brought back version 1 as version 4" play history-dialog.js '["site/page"]' '
  robot.key(dialog, "End");
  print(dialog.versions.selection.subItems[2]);
  robot.key(dialog, "Return");'
holds site/page one
