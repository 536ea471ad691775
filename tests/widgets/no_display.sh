source "$MORVANE_SOURCE/tests/harness/expect.sh"

palette='var w = new Window("palette"), turns = 0;
  w.onIdle = function () { if (++turns < 3) w.notify("onIdle"); else { print(turns); w.close(); } };
  w.show(); w.show(); w.notify("onIdle");'

# The host stays for as long as a window shows.
expect 0 '3' morvane-run -e "$palette"
expect 1 '*oops*' morvane-run -e "$palette throw 'oops'"

# Only showing a window is worth a word about the display, and only one.
unset QT_QPA_PLATFORM
for DISPLAY in '' ':4711'; do
  export DISPLAY
  expect 0 '1' morvane-run -e 'new Window("dialog").add("button"); print(1)'
  expect 0 $'Warning: no display can be reached, so windows will not be seen.\n3' morvane-run -e "$palette"
done
