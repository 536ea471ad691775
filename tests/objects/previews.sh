# A preview that the core places itself lasts as long as the session: it goes when the host ends,
# however the script ends. One at a path of the caller's choosing stays.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

echo one > one.txt
js 'check(project.createFile(root, "a.txt", "First", "one.txt", "text/plain", 0, "", 0,
                             new MVAttributeList(), []));'
preview='print(check(project.previewVersion(versionsOf("a.txt")[0], [])).localTempPath);'
previews() { find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'morvane-preview-*'; }
none_left() { [[ -z $(previews) ]] || fail "previews outlived their session after $1: $(previews)"; }

expect 0 "$TMPDIR/morvane-preview-*/a.txt" js "$preview $preview"
none_left "a script's end"
expect 1 "$TMPDIR/morvane-preview-*/a.txt*late*" js "$preview throw new Error('late');"
none_left "an uncaught error"
js 'check(project.previewVersion(versionsOf("a.txt")[0], "chosen.txt", []));'
cmp one.txt chosen.txt

# A serving host keeps its previews until it is stopped.
morvane-run --serve -e "#include \"$MORVANE_SOURCE/tests/objects/support/fixture.js\"
$preview" >served.log &
served=$!
until [ -s served.log ]; do
  kill -0 $served || fail "the serving host ended early"
  sleep 0.01
done
cmp one.txt "$(cat served.log)"
kill -TERM $served
wait $served || fail "the serving host ended with $?"
none_left "SIGTERM"

# A plain run ends as cleanly on a signal, with the status of a process that the signal ended:
# one whose palette shows, and one whose script never returns.
for signal in TERM:143 HUP:129 INT:130; do
  for rest in 'var w = new Window("palette", "P"); w.show();' 'while (true) {}'; do
    morvane-run -e "#include \"$MORVANE_SOURCE/tests/objects/support/fixture.js\"
$preview $rest" >run.log 2>&1 &
    host=$!
    await_line run.log morvane-preview-
    kill -"${signal%:*}" $host
    status=0
    wait $host || status=$?
    [[ $status == "${signal#*:}" ]] || fail "SIG${signal%:*} after $rest ended the host with $status"
    none_left "SIG${signal%:*} after $rest"
  done
done

# A modal dialog holds its script until it closes: the signal still ends the host, a few seconds on,
# and the preview is left behind.
morvane-run -e "#include \"$MORVANE_SOURCE/tests/objects/support/fixture.js\"
$preview new Window('dialog', 'D').show();" >run.log 2>&1 &
host=$!
await_line run.log morvane-preview-
kill -TERM $host
status=0
wait $host || status=$?
[[ $status == 143 ]] || fail "SIGTERM during a modal dialog ended the host with $status"
