source "$MORVANE_SOURCE/tests/harness/expect.sh"

(cd "$MORVANE_SOURCE" && perl tools/reference/results.pl scripting/*/*.cpp) >results.js
diff "$MORVANE_SOURCE/tools/reference/results.js" results.js ||
  fail 'stale: perl tools/reference/results.pl scripting/*/*.cpp > tools/reference/results.js'

morvane-run "$MORVANE_SOURCE/tools/reference/generate.js" >reference.md
diff "$MORVANE_SOURCE/docs/reference.md" reference.md ||
  fail 'stale: XDG_DATA_HOME=$(mktemp -d) ./run tools/reference/generate.js > docs/reference.md'
