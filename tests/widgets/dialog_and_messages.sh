# The host answers messages while a dialog or a standard alert waits for the user: from their
# modal loops, which a message can also end.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

mkfifo output
trap 'kill ${host:-} 2>/dev/null || true; stop_x_server' EXIT
start_x_server 800x600

morvane-run -e '
  var dialog = new Window("dialog", "Waiting");
  dialog.add("button", undefined, "OK");
  dialog.onShow = function () { print("dialog"); };
  print("closed with " + dialog.show());
  print("asking");
  print("answered " + confirm("Go on?", false, "Question"));' >output &
host=$!
exec 4<output

read -r line <&4
[[ $line == dialog ]] || fail "the host printed \"$line\""
# A dialog that a message shows answers messages in its turn.
in_host 'inner = new Window("dialog", "Inner"); inner.onShow = function () { print("inner"); }; inner.show()' \
  >inner.log &
read -r line <&4
[[ $line == inner ]] || fail "the host printed \"$line\""
expect 0 'inner closing' in_host 'inner.close(5); "inner closing"'
wait $!
[[ $(cat inner.log) == 5 ]] || fail "the inner dialog answered \"$(cat inner.log)\""
expect 0 'closing' in_host 'dialog.close(7); "closing"'
read -r line <&4
[[ $line == 'closed with 7' ]] || fail "the dialog ended with \"$line\""

read -r line <&4
expect 0 'object' in_host 'typeof dialog'
await_focus Question
xdotool key Return
read -r line <&4
[[ $line == 'answered true' ]] || fail "the question ended with \"$line\""
wait $host

# The same when no window has been shown before in the process: an alert that is the script's first
# window, a prompt after a window that was only made, and a question that a message asks of a host
# that serves without windows.
morvane-run -e '
  alert("Nothing else is open.", "Alone");
  print("alerted");
  new Window("palette", "Never shown");
  print("prompted " + prompt("Name?", "first", "Prompt"));' >first.log &
host=$!
await_focus Alone
expect 0 42 in_host '6 * 7'
xdotool key Return
await_line first.log '^alerted$'
await_focus Prompt
expect 0 42 in_host '6 * 7'
xdotool key Return
wait $host
[[ $(tail -n 1 first.log) == 'prompted first' ]] || fail "the prompt ended with: $(cat first.log)"

morvane-run --serve -e 'print("serving")' >serving.log &
host=$!
await_line serving.log '^serving$'
in_host 'confirm("Sure?", false, "Remote")' >remote.log &
asked=$!
await_focus Remote
expect 0 42 in_host '6 * 7'
xdotool key Return
wait $asked
[[ $(cat remote.log) == true ]] || fail "the question from a message answered \"$(cat remote.log)\""
kill $host
wait $host
