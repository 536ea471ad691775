# A message starts a registered application, which gets its parameters and then the message.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
trap 'kill -KILL $(cat pid 2>/dev/null) 2>/dev/null || true' EXIT
umask 022

cat >receiver.js <<'SCRIPT'
var bodies = [], usual = Parleyn.onReceive;
Parleyn.onReceive = function (pn) { bodies.push(pn.body); return usual(pn); };
SCRIPT
printf '#!/bin/sh\necho $$ > pid; exec morvane-run --serve receiver.js\n' >program
chmod +x program
mkdir -p "$XDG_DATA_HOME/orvex/products"
printf '[/orvex/parleyn/morvane-3.0]\nPath = %s\n' "$PWD/program" >"$XDG_DATA_HOME/orvex/products/sdk.product"

morvane-run -e '#include "'"$scripts"'/messages.js"
  var target = "morvane_1-3.0";
  assertEqual(Parleyn.isRunning(target), false);
  assertEqual(ask(target, "bodies[0] + typeof escaped", "-open a\nescaped = 1\u2028escaped = 2"),
              "// LAUNCHPARAMS:morvane-3.0\n" +
              "// -specifier morvane_1-3.0 -nostartupscreen -instance 1 -open a escaped = 1 escaped = 2\n" +
              "undefined");
  assertEqual([Parleyn.isRunning(target), Parleyn.launch(target)], [true, true]);
  assertEqual(Parleyn.isRunning("morvane-3.0#haslaunchparams"), false);
  assertEqual(ask(target, "bodies.length"), "3");'
