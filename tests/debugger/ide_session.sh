# A scripted IDE in a second process debugs the scripts of a running application.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
scripts=$MORVANE_SOURCE/tests/debugger/scripts

echo 'print("ready")' >ready.js
start target.log --serve ready.js
echo '6 * 7' >answer.js
printf "'caf\xe9'" >latin1.js
expect 0 "session done" morvane-run "$scripts/session.js" "$PWD"
