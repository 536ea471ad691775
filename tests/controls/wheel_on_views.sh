# The real wheel on a real X server, over each kind of view: the script hears "scrollwheel" at the
# view, with the window's capturing and bubbling listeners around it, and bubbles through the
# containers on its way. Edit fields included, whose text views hand the mouse to a frame.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

trap 'kill ${script:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

cat >views.js <<'END_SCRIPT'
var d = new Window("dialog", "Views"); d.orientation = "row"; d.alignChildren = "top";
var left = d.add("group"), right = d.add("group");
left.orientation = right.orientation = "column";
var names = [];
function add(parent, name, kind, size, a, b, c) {
  var view = parent.add(kind, undefined, a, b, c);
  names.push([view, name]);
  if (size) view.preferredSize = size;
  return view;
}
function nameOf(view) {
  return names.filter(function (entry) { return entry[0] === view; })[0][1];
}
var views = [
  add(left, "edit text", "edittext", [150, 22], "one line"),
  add(left, "multiline edit text", "edittext", [150, 60], "a\nb\nc\nd\ne\nf\ng", {multiline: true}),
  add(left, "slider", "slider", [150, 22], 50, 0, 100),
  add(left, "scroll bar", "scrollbar", [150, 15], 50, 0, 100),
  add(left, "list box", "listbox", [150, 60], ["1", "2", "3", "4", "5", "6"]),
  add(left, "tree view", "treeview", [150, 60], ["1", "2"]),
  add(left, "drop-down list", "dropdownlist", [150, 22], ["1", "2"]),
  add(right, "button", "button", undefined, "Button"),
  add(right, "check box", "checkbox", undefined, "Check"),
  add(right, "radio button", "radiobutton", undefined, "Radio"),
  add(right, "static text", "statictext", undefined, "Static"),
  add(right, "icon button", "iconbutton", [40, 40]),
  add(right, "image", "image", [40, 40]),
  add(right, "group", "group", [100, 20]),
  add(right, "panel", "panel", [100, 40], "Panel"),
];
var tabs = add(right, "tabbed panel", "tabbedpanel");
var tab = add(tabs, "tab", "tab", [100, 40], "Tab");

var heard = [];
d.addEventListener("scrollwheel", function (event) { heard = ["capture"]; }, true);
d.addEventListener("scrollwheel", function (event) {
  print(nameOf(event.target) + " " + event.detail + " " + heard.concat("bubble").join(" "));
});
views.concat(tabs, tab).forEach(function (view) {
  view.addEventListener("scrollwheel", function (event) {
    heard.push(event.eventPhase === 2 ? "target" : "through " + nameOf(event.currentTarget));
  });
});

// Where on the screen a point inside a view lies, from its top left corner or, when negative,
// from its right.
function at(view, x, y) {
  var bounds = view.windowBounds;
  return [d.bounds.left + (x < 0 ? bounds.right + x : bounds.left + x), d.bounds.top + bounds.top + y];
}
d.onShow = function () {
  views.forEach(function (view) { print("over " + at(view, 5, 5).join(" ")); });
  print("over " + at(views[1], -5, 10).join(" "));
  print("over " + at(tabs, 5, 5).join(" "));
  print("over " + at(tab, 50, 20).join(" "));
  print("shown");
};
d.show();
END_SCRIPT
morvane-run views.js >output &
script=$!
await_focus Views
await_line output '^shown$'

# One notch towards the user over each view, each heard, or else traced, before the next.
turns=0
while read -r _ x y; do
  xdotool mousemove "$x" "$y" click 5
  turns=$((turns + 1))
  for ((waited = 0; $(grep -vc -e '^over ' -e '^shown$' output) < turns; ++waited)); do
    ((waited < 1200)) || fail "the wheel at $x,$y was not heard; output holds: $(cat output)"
    sleep 0.05
  done
done < <(grep '^over ' output)

expect 0 "edit text 1 capture target bubble
multiline edit text 1 capture target bubble
slider 1 capture target bubble
scroll bar 1 capture target bubble
list box 1 capture target bubble
tree view 1 capture target bubble
drop-down list 1 capture target bubble
button 1 capture target bubble
check box 1 capture target bubble
radio button 1 capture target bubble
static text 1 capture target bubble
icon button 1 capture target bubble
image 1 capture target bubble
group 1 capture target bubble
panel 1 capture target bubble
multiline edit text 1 capture target bubble
tabbed panel 1 capture target bubble
tab 1 capture target through tabbed panel bubble" grep -v -e '^over ' -e '^shown$' output
