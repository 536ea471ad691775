source "$MORVANE_SOURCE/tests/harness/expect.sh"

expect 0 'Usage: morvane-run *' morvane-run --help
expect 0 'morvane-run 3.*' morvane-run --version
expect 2 'Usage: *' morvane-run
expect 2 'Usage: *' morvane-run -e
expect 2 'Usage: *' morvane-run --nonsense
expect 2 '*File not found: absent.js*' morvane-run absent.js
expect 2 '*error 52*' morvane-run .

echo 'print(args.length, " ", args.join("|"), " ", args[0].length)' >args.js
expect 0 '3 😀é|two words|-e 3' morvane-run args.js 😀é 'two words' -e
expect 0 '1null' morvane-run -e 'print(1, null)'
expect 0 'Script Prompt: Name? \[x\] Ada' morvane-run -e 'print(prompt("Name?", "x"))' <<<Ada

# A name that is not UTF-8 names that very file, as a script and as an argument.
echo 'print("asked ", escape(args[0]))' >$'s\xff.js'
echo 'print("another file")' >$'s\xef\xbf\xbd.js'
expect 0 'asked x%uDCFF' morvane-run $'s\xff.js' $'x\xff'
