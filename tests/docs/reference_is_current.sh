source "$MORVANE_SOURCE/tests/harness/expect.sh"

morvane-run "$MORVANE_SOURCE/tools/reference/generate.js" >reference.md
diff "$MORVANE_SOURCE/docs/reference.md" reference.md ||
  fail 'stale: XDG_DATA_HOME=$(mktemp -d) ./run tools/reference/generate.js > docs/reference.md'
