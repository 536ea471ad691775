# Runs the shell blocks of the pages that use an installed SDK: embedding.md's host, and
# plugins.md's plug-in built outside the tree. $1 is the build, $2 its sanitizers.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

# A program that loads a sanitized library must be built with the same sanitizers.
mkdir tools
printf '#!/bin/sh\nexec %s %s "$@"\n' "$(command -v cc)" "${2:+-fsanitize=$2}" >tools/cc
chmod 755 tools/cc
export PATH=$PWD/tools:$PATH

# blocks PAGE LANGUAGE: the page's blocks of that language, one after another.
blocks() {
  awk -v fence='```'"$2" '$0 == fence { inside = 1; next } /^```/ { inside = 0 } inside' \
    "$MORVANE_SOURCE/docs/$1"
}

# The pages' commands run from the top of the tree, where `build` is the SDK's build.
ln -s "$1" build
mkdir -p examples
cp -r "$MORVANE_SOURCE/examples/c-host" "$MORVANE_SOURCE/examples/plugin" examples/
blocks embedding.md sh >embedding.sh
[[ -s embedding.sh ]] || fail "embedding.md has no shell block"
expect 0 '*Hello from tools/greet' bash -eu embedding.sh

mkdir example
cp "$MORVANE_SOURCE/examples/plugin/plugin.c" example/
blocks plugins.md cmake >example/CMakeLists.txt
blocks plugins.md sh >plugin.sh
[[ -s example/CMakeLists.txt && -s plugin.sh ]] || fail "plugins.md has no build"
expect 0 $'*\n5\nTWO AND THREE ARE 5\n1, 2' bash -eu plugin.sh
