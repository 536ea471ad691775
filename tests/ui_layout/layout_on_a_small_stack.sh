# A layout that the stack cannot hold is refused with an error, and the host goes on.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

cat >deep.js <<'END_SCRIPT'
var w = new Window("palette", "Deep"), g = w;
for (var i = 0; i < 900; i++) g = g.add("group");
g.add("button", undefined, "OK");
try { w.layout.layout(true); print("laid out"); } catch (e) { print("layout: " + e.number); }
try { w.show(); print("shown"); } catch (e) { print("show: " + e.number); }
w.close();
print("done");
END_SCRIPT

ulimit -s 1024
expect 0 $'layout: 32\nshow: 32\ndone' morvane-run deep.js
