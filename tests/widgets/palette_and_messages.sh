# The host answers messages while a palette shows, and ends when one of them closes it.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

mkfifo output
morvane-run -e 'var palette = new Window("palette", "Still here"); palette.show(); print("ready")' >output &
host=$!
trap 'kill $host 2>/dev/null || true' EXIT
read -r <output

expect 0 'Still here' morvane-run -e '
  var message = new Parleyn();
  message.target = "morvane-3.0";
  message.body = "palette.close(); palette.text";
  message.onResult = function (result) { print(result.body); };
  message.send(60);'
wait $host
