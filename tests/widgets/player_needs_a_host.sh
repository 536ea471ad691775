source "$MORVANE_SOURCE/tests/harness/expect.sh"

# morvane-run lends no widget library, so it has no player to show.
expect 0 '512' morvane-run -e 'var w = new Window("palette");
  try { w.add("swivoplayer"); } catch (e) { print(e.number); }'
