# Installs the build in $1 and runs a C host, built against it with the sanitizers in $2, that gives
# back every reference it was handed before it ends the SDK.
source "$MORVANE_SOURCE/tests/harness/expect.sh"
flags=${2:+-fsanitize=$2}

cmake --install "$1" --prefix "$PWD/sdk" >/dev/null
cc $flags -std=c11 -Wall -Werror "$MORVANE_SOURCE/tests/install/releasing-host/host.c" -o host \
  -Wl,-rpath,"$PWD/sdk/lib" $(PKG_CONFIG_PATH=$PWD/sdk/lib/pkgconfig pkg-config --cflags --libs morvane)

for _ in first second; do
  expect 0 'Saving in Released on localhost
Chose tools/greet
Given back' ./host
done
