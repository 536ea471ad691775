# Real Tab and Shift+Tab keys go from field to field of a dialog and pass over the fields of the
# pages of a tabbed panel that are not shown, whichever page is.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

mkfifo output
trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >fields.js <<'END_SCRIPT'
var dialog = new Window("dialog", "Fields");
var first = dialog.add("edittext", undefined, "");
var tabs = dialog.add("tabbedpanel");
var pages = ["One", "Two"].map(function (label) {
  var page = tabs.add("tab", undefined, label);
  return page.add("group").add("edittext", undefined, "");
});
var last = dialog.add("edittext", undefined, "");
dialog.add("button", undefined, "OK");
var fields = [first, pages[0], pages[1], last];
fields.forEach(function (field) { field.characters = 8; });
dialog.onShow = function () {
  fields.forEach(function (field) { field.text = ""; });
  first.active = true;
  print("shown");
};
// What each field holds once the user has typed into them and pressed Return.
for (var page = 0; page < 2; ++page) {
  tabs.selection = page;
  dialog.show();
  print(fields.map(function (field) { return field.text || "-"; }).join(" "));
}
END_SCRIPT
morvane-run fields.js >output &
script=$!
exec 4<output

# typed EXPECTED STEP...: once the dialog shows, gives each step to xdotool, presses Return and
# compares what the fields then hold.
typed() {
  local wanted=$1 line step
  shift
  read -r -t 60 line <&4 || fail "the dialog did not show"
  await_focus Fields
  for step in "$@" "key Return"; do xdotool $step; done
  read -r -t 60 line <&4 || fail "the dialog did not close"
  [[ $line == "$wanted" ]] || fail "$* gave \"$line\", not \"$wanted\""
}

keys=("type a" "key Tab" "type b" "key Tab" "type c" "key shift+Tab" "type d")
typed 'a d - c' "${keys[@]}"
typed 'a - d c' "${keys[@]}"
wait $script
