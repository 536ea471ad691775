# Installs the build in $1, moves the tree, and builds hosts against it with the sanitizers in $2.
source "$MORVANE_SOURCE/tests/harness/expect.sh"
flags=${2:+-fsanitize=$2}

cmake --install "$1" --prefix "$PWD/first" >/dev/null
mv first sdk
sdk=$PWD/sdk
cp -r "$MORVANE_SOURCE/examples/c-host" .

expect 0 'true' sdk/bin/morvane-run -e 'print(MVSession.isValid)'

cmake -S c-host -B by-cmake -G Ninja -DCMAKE_PREFIX_PATH="$sdk" -DCMAKE_C_FLAGS="$flags" >/dev/null
ninja -C by-cmake
expect 0 '*Hello from tools/greet' by-cmake/c-host

cc $flags -std=c11 -Wall -Werror c-host/host.c -o by-pkg-config -Wl,-rpath,"$sdk/lib" \
  $(PKG_CONFIG_PATH=$sdk/lib/pkgconfig pkg-config --cflags --libs morvane)
expect 0 '*Hello from tools/greet' ./by-pkg-config

# Beside its C functions the library exports only what a host needs to make a toolkit root.
nm -DC --defined-only sdk/lib/libmorvane.so.3 | cut -d' ' -f3- >exported
expect 1 '' grep -E 'MVScripting::|orvex::|KDX_T_NMT::' exported
