source "$MORVANE_SOURCE/tests/harness/expect.sh"

mkfifo opened
printf '#!/bin/sh\nexec >/dev/null 2>&1\necho "$# $1" >opened\n' >xdg-open
chmod +x xdg-open
PATH=$PWD:$PATH

# opens ARGUMENT URL: the calls before the last must open nothing.
opens() {
  expect 0 '20' morvane-run -e '
    function codeOf(f) { try { f() } catch (e) { return e.number } }
    print(codeOf(function () { Morvane.goToURL() }));
    Morvane.goToURL("http-file");
    Morvane.goToURL(args[0])' "$1"
  [ "$(cat opened)" = "1 $2" ] || fail "$1 did not open $2"
}

opens 'example.org/a b;$(x)' 'http://example.org/a b;$(x)'
opens https://example.org https://example.org
opens mailto:me@example.org mailto:me@example.org
opens HTTP://example.org http://HTTP://example.org

# A value of another type is opened by its text, and then refused.
expect 0 47 morvane-run -e 'try { Morvane.goToURL(5) } catch (e) { print(e.number) }'
[ "$(cat opened)" = "1 http://5" ] || fail "5 did not open http://5"
