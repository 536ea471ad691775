# Sockets that another user has planted under an instance's port names neither pass for the instance
# nor keep it from taking its names when it is launched.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
if (($(id -u) != 0)); then
  echo "only root can act as another user"
  exit 0
fi
stranger=''
trap 'kill -KILL $(cat pid 2>/dev/null) $stranger 2>/dev/null || true' EXIT
umask 022

# The stranger listens, and hangs up on whoever calls.
chmod o+x .
mkdir stranger
chown 65534 stranger
setpriv --reuid=65534 --regid=65534 --clear-groups perl -MIO::Socket::UNIX -e '
  my $socket = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 8) or die "$!";
  print "listening\n";
  STDOUT->flush;
  while (my $caller = $socket->accept) { close $caller }' stranger/socket >stranger.log &
stranger=$!
until [[ -s stranger.log ]]; do
  kill -0 $stranger 2>/dev/null || fail "the stranger could not listen"
  sleep 0.01
done
mkdir -p -m 700 "$XDG_RUNTIME_DIR/ports"
for name in 'morvane_1-3.0' 'morvane_1-3.0#thread'; do
  ln stranger/socket "$XDG_RUNTIME_DIR/ports/$(port_file "$name")"
done

printf '#!/bin/sh\necho $$ > pid; exec morvane-run --serve >/dev/null 2>&1\n' >program
chmod +x program
mkdir -p "$XDG_DATA_HOME/orvex/products"
printf '[/orvex/parleyn/morvane-3.0]\nPath = %s\n' "$PWD/program" >"$XDG_DATA_HOME/orvex/products/sdk.product"

expect 0 $'false\n42' morvane-run -e '
  print(Parleyn.isRunning("morvane_1-3.0"));
  var message = new Parleyn();
  message.target = "morvane_1-3.0";
  message.body = "6 * 7";
  message.onResult = function (reply) { print(reply.body); };
  message.onError = function (reply) { print("error " + reply.body); };
  message.send(30);'
