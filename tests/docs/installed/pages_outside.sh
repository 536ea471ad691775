# Runs the shell blocks of the pages that use an installed SDK: embedding.md's host, and
# plugins.md's plug-in built outside the tree. $1 is the build, $2 its sanitizers.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

# A program that loads a sanitized library must be built with the same sanitizers.
mkdir tools
for compiler in cc c++; do
  printf '#!/bin/sh\nexec %s %s "$@"\n' "$(command -v $compiler)" "${2:+-fsanitize=$2}" \
    >tools/$compiler
  chmod 755 tools/$compiler
done
export PATH=$PWD/tools:$PATH

# blocks PAGE LANGUAGE: the page's blocks of that language, one after another.
blocks() {
  awk -v fence='```'"$2" '$0 == fence { inside = 1; next } /^```/ { inside = 0 } inside' \
    "$MORVANE_SOURCE/docs/$1"
}

# The pages' commands run from the top of the tree, where `build` is the SDK's build.
ln -s "$1" build
mkdir -p examples
cp -r "$MORVANE_SOURCE/examples/c-host" "$MORVANE_SOURCE/examples/plugin" \
  "$MORVANE_SOURCE/examples/desktop-host" examples/
blocks embedding.md sh >embedding.sh
[[ -s embedding.sh ]] || fail "embedding.md has no shell block"
expect 0 '*Hello from tools/greet' bash -eu embedding.sh

mkdir example
cp "$MORVANE_SOURCE/examples/plugin/plugin.c" example/
blocks plugins.md cmake >example/CMakeLists.txt
blocks plugins.md sh >plugin.sh
[[ -s example/CMakeLists.txt && -s plugin.sh ]] || fail "plugins.md has no build"
expect 0 $'*\n5\nTWO AND THREE ARE 5\n1, 2' bash -eu plugin.sh

# desktop.md's host of its own, from the page's blocks, against the SDK that embedding.md installed.
mkdir steps
for language in cpp cmake; do
  awk -v "heading=A host of its own, step by step" -v language=$language -v out=steps/$language \
    -f "$MORVANE_SOURCE/tests/docs/code_blocks.awk" "$MORVANE_SOURCE/docs/desktop.md"
done
mv steps/cpp steps/steps_host.cpp
mv steps/cmake steps/CMakeLists.txt
blocks desktop.md sh >steps.sh
[[ -s steps/steps_host.cpp && -s steps/CMakeLists.txt && -s steps.sh ]] || fail "desktop.md has no host"
bash -eu steps.sh >steps.log 2>&1 || { cat steps.log >&2; fail "the host of desktop.md does not build"; }

echo 'print("running in " + Wexel.workspace.name + " with " + MenuElement.find("menubar").type);' >hello.js
QT_QPA_PLATFORM=offscreen steps/build/steps-host hello.js >hello.out 2>&1 &
host=$!
trap 'kill $host 2>/dev/null || true' EXIT
await_line hello.out 'running in|rror'
expect 0 '*running in steps with menu*' cat hello.out
