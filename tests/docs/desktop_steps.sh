# The host that docs/desktop.md makes step by step: its workspace takes tabs and documents, its
# scripts make menus, and it goes on serving its windows and other applications.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

cat >desk.js <<'END'
var files = Wexel.workspace.add("tab", "Files");
files.add("statictext", undefined, "Nothing yet");
files.show();
var readme = Wexel.workspace.add("document", "Readme.txt");
readme.statusbar.add("statictext", undefined, "Checked in");
readme.show();
var tools = new MenuElement("menu", "Tools", "at the end of menubar", "tools");
print([Wexel.workspace.name, files.visible, readme.visible, readme.statusbar.children.length,
       MenuElement.find("tools") === tools].join(" "));
END
steps-host desk.js >output 2>&1 &
started+=($!)
until [[ -s output ]]; do
  kill -0 "${started[0]}" || { cat output >&2; fail "the host ended early"; }
  sleep 0.05
done
expect 0 'steps true true 1 true' cat output

# Serving: another application's message is evaluated in the host's engine.
expect 0 'Files Readme.txt' morvane-run -e '
  var asked = new Parleyn();
  asked.target = "morvane-3.0";
  asked.body = "files.text + \" \" + readme.text";
  asked.onResult = function (reply) { print(reply.body); };
  asked.send(60);'
kill -0 "${started[0]}" || fail "the host did not go on serving"

# The page's blocks about menus run in this host too, which has no menus of its own; its library
# has no player.
awk -v heading=Menus -v language=js -v out=menus.js -f "$MORVANE_SOURCE/tests/docs/code_blocks.awk" \
  "$MORVANE_SOURCE/docs/desktop.md"
cat >>menus.js <<'END'
try {
  Wexel.workspace.add("document", "Player").add("swivoplayer", [0, 0, 100, 40]);
} catch (error) {
  print("player: " + error.number + " " + error.message);
}
print("menus: " + MenuElement.find("tools"));
END
steps-host menus.js >menus_output 2>&1 &
started+=($!)
await_line menus_output '^menus: |Error|error'
expect 0 $'player: 1 -50\nmenus: null' grep -v '^Warning' menus_output
