# A dialog on a real X server, worked from outside as a person would.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

mkfifo output
trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >dialog.js <<'END'
var dialog = new Window("dialog", "Real input", [100, 100, 400, 300], {closeOnKey: "Cmd+W"});
var box = dialog.add("checkbox", [10, 10, 200, 30], "Toggle");
var first = dialog.add("radiobutton", [10, 40, 200, 60], "First");
var second = dialog.add("radiobutton", [10, 70, 200, 90], "Second");
dialog.add("button", [10, 150, 100, 180], "OK");
dialog.add("button", [110, 150, 200, 180], "Cancel");
first.value = true;

var vetoes = 0;
dialog.onClose = function () { return vetoes-- <= 0; };
dialog.onDraw = function () {
  if (!dialog.announced) print("shown");
  dialog.announced = true;
};
for (var run = 0; run < 5; ++run) {
  dialog.announced = false;
  vetoes = run === 4 ? 1 : 0;
  print([dialog.show(), box.value, first.value, second.value].join(" "));
}
print(confirm("Go on?", false, "Real question"));
END
morvane-run dialog.js >output &
script=$!
exec 4<output

# answer TITLE EXPECTED XDOTOOL-COMMAND...: waits until the window has the keyboard, then works it.
answer() {
  local title=$1 wanted=$2 line
  shift 2
  [[ $title != 'Real input' ]] || read -r line <&4
  until [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$title" ]]; do sleep 0.05; done
  xdotool "$@"
  read -r line <&4
  [[ $line == "$wanted" ]] || fail "$* gave \"$line\", not \"$wanted\""
}

answer 'Real input' '1 false true false' key Return
answer 'Real input' '2 true true false' mousemove 118 120 click 1 key Escape
answer 'Real input' '2 true false true' mousemove 118 180 click 1 mousemove 250 265 click 1
answer 'Real input' '2 true false true' key ctrl+w
answer 'Real input' '1 true false true' key Escape key Return
answer 'Real question' 'true' key Return
wait $script
