# At debug level 0 the library's log lines never bring up the IDE, even where one is installed.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

printf '#!/bin/sh\ntouch "%s/launched"\n' "$PWD" >ide
chmod +x ide
mkdir -p "$XDG_DATA_HOME/orvex/products"
printf '[/orvex/parleyn/faldradesk]\nPath = %s\n' "$PWD/ide" >"$XDG_DATA_HOME/orvex/products/ide.product"

expect 0 'logged' timeout 20 morvane-run -e 'ExternalObject.log = true;
  try { new ExternalObject("lib:NoSuchLibrary"); } catch (e) {}
  print("logged");'
[ ! -e launched ] || fail "the IDE was launched"
