source "$MORVANE_SOURCE/tests/harness/expect.sh"

export USER=ann

# Runs script text after fixture.js, in a process of its own.
js() {
  morvane-run -e "#include \"$MORVANE_SOURCE/tests/objects/support/fixture.js\"
$1"
}

holds() { expect 0 "$2" cat "$1"; }
