# A scripted IDE in a second process debugs the scripts of a running application.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
scripts=$MORVANE_SOURCE/tests/debugger/scripts

echo 'print("ready")' >ready.js
start target.log --serve ready.js
echo '6 * 7' >answer.js
printf "'caf\xe9'" >latin1.js
# A file whose include includes a file beside the first one, away from the application's folder.
mkdir -p included/parts
printf '#include "parts/half.js"\nhalf * 2\n' >included/includes.js
printf '#include "base.js"\nvar half = base + 1;\n' >included/parts/half.js
echo 'var base = 20;' >included/base.js
expect 0 "session done" morvane-run "$scripts/session.js" "$PWD"
# What the scripts printed also went to the application's own output.
grep -qx "one, 2" target.log || fail "the printed line is not in the output: $(cat target.log)"
