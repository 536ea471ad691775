# Installs the build in $1, moves the tree, and builds hosts against it with the sanitizers in $2.
source "$MORVANE_SOURCE/tests/harness/expect.sh"
flags=${2:+-fsanitize=$2}

cmake --install "$1" --prefix "$PWD/first" >/dev/null
mv first sdk
sdk=$PWD/sdk
cp -r "$MORVANE_SOURCE/examples/c-host" .

expect 0 'true' sdk/bin/morvane-run -e 'print(MVSession.isValid)'

# A core of another version goes into the support folder under the prefix, as lib/morvane/4.0.0.
mkdir -p sdk/lib/morvane/4.0.0
mv sdk/lib/Morvane.framework sdk/lib/morvane/4.0.0
expect 0 'true' sdk/bin/morvane-run -e 'print(MVSession.isValid)'
mv sdk/lib/morvane/4.0.0/Morvane.framework core-elsewhere
expect 1 "Fatal error - missing component
Morvane.framework was looked for in:
  $sdk/lib/Morvane.framework
  $sdk/lib/morvane/4.0.0/Morvane.framework
  $sdk/Frameworks/Morvane.framework" sdk/bin/morvane-run -e 'print(MVSession.isValid)'
mv core-elsewhere sdk/lib/Morvane.framework

# Its installed-product database starts a registered program.
products=$XDG_DATA_HOME/orvex/products
mkdir -p "$products"
printf '#!/bin/sh\ntouch "%s/launched"\n' "$PWD" >registered
chmod 755 registered
printf '[/orvex/parleyn/registered-1.0]\nPath = %s/registered\n' "$PWD" >"$products/registered.product"
expect 0 'true' sdk/bin/morvane-run -e 'print(Parleyn.launch("registered"))'
until [[ -e launched ]]; do sleep 0.05; done

cmake -S c-host -B by-cmake -G Ninja -DCMAKE_PREFIX_PATH="$sdk" -DCMAKE_C_FLAGS="$flags" >/dev/null
ninja -C by-cmake
expect 0 '*Hello from tools/greet' by-cmake/c-host

cc $flags -std=c11 -Wall -Werror c-host/host.c -o by-pkg-config -Wl,-rpath,"$sdk/lib" \
  $(PKG_CONFIG_PATH=$sdk/lib/pkgconfig pkg-config --cflags --libs morvane)
expect 0 '*Hello from tools/greet' ./by-pkg-config

# The system's Duktape, loaded first into the same process, takes the place of none of the SDK's.
cc $flags -std=c11 c-host/host.c -o beside-duktape -Wl,-rpath,"$sdk/lib" -Wl,--no-as-needed -lduktape \
  $(PKG_CONFIG_PATH=$sdk/lib/pkgconfig pkg-config --cflags --libs morvane)
expect 0 '*Hello from tools/greet' ./beside-duktape

# Every installed header can be included, and a C++ host uses the engine.
cp -r "$MORVANE_SOURCE/tests/install/cxx-host" .
(cd sdk/include/morvane/c++ && find . -name '*.h' -printf '#include "%P"\n') >cxx-host/every_header.h
(cd sdk/include && find morvane -maxdepth 1 -name '*.h' -printf '#include <%p>\n') >>cxx-host/every_header.h
cmake -S cxx-host -B cxx-build -G Ninja -DCMAKE_PREFIX_PATH="$sdk" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
ninja -C cxx-build
expect 0 42 cxx-build/cxx-host '6 * 7'

# Beside its C functions the library exports only the classes with which a desktop host makes the
# toolkit's root and lends it its parts.
nm -DC --defined-only sdk/lib/libmorvane.so.3 | cut -d' ' -f3- | grep :: |
  sed -E 's/^(typeinfo name for|typeinfo for|vtable for|non-virtual thunk to) //; s/\(.*//' |
  cut -d: -f1-3 | LC_ALL=C sort -u >exported
expect 0 "Wexel::ElementBase
Wexel::ElementRegistry
Wexel::MacOS_HIViewWidget
Wexel::MacOS_WindowWidget
Wexel::MacOS_createCFString
Wexel::MacOS_fromCGRect
Wexel::MacOS_fromQDRect
Wexel::MacOS_qdRectToCGRect
Wexel::MacOS_stringFromCFString
Wexel::MacOS_takeHelpText
Wexel::MacOS_toCGRect
Wexel::MacOS_toCoordinate
Wexel::MacOS_toQDRect
Wexel::OS_Wexel
Wexel::PlayerCall
Wexel::ProxyWindowElement
Wexel::RuntimeError
Wexel::UIWorkspace
Wexel::WexelBase
Wexel::invokeInRunningEngine" cat exported
