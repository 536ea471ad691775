# The pair in examples/messaging works as its comments say, and a signal ends the server cleanly.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"

start server.log --serve "$MORVANE_SOURCE/examples/messaging/server.js"
expect 0 "6 * 7 is 42
shout: HELLO
error 54: *out of stock*
1048576 characters came back" morvane-run "$MORVANE_SOURCE/examples/messaging/client.js"
kill -INT "${started[0]}"
wait "${started[0]}"
