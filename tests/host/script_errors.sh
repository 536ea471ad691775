source "$MORVANE_SOURCE/tests/harness/expect.sh"

# fails STATUS OUTPUT SCRIPT
fails() {
  printf "$3" >bad.js
  expect "$1" "$2" morvane-run bad.js
}

fails 1 'bad.js:2: SyntaxError: * (error 8)' '1;\nvar = 2;'
fails 1 "bad.js:3: ReferenceError: identifier 'nope' undefined (error 2)" '\n\nnope();'
fails 1 'bad.js:2: Uncaught exception: x (error 54)' '\nthrow "x";'
fails 1 'bad.js:1: mine (error 7)' 'var e = new Error("mine"); e.number = 7;\nthrow e;'
fails 1 'bad.js:2: Missing argument: File (error 20)' '\nnew File();'
fails 1 'bad.js:1: RangeError: * (error 41)' 'function f() { return 1 + f(); } f();'
fails 1 'bad.js:1: RangeError: * (error 41)' 'function f() { [1].map(f); } f();'
fails 1 'bad.js:1: RangeError: * (error 41)' 'var o = {toString: function () { return "x" + o; }}; "" + o;'
fails 2 '*bad.js:2: Text is not valid in its encoding: UTF-8 (error 37)' '1;\n"\xff";'

mkdir lib
printf '#include "inner.js"\nvar outer = inner + 1;' >lib/outer.js
printf '\xef\xbb\xbfvar inner = 41;' >lib/inner.js
fails 1 'bad.js:3: Uncaught exception: 42 (error 54)' '// first\n#include "lib/outer.js"\nthrow outer;'
fails 1 'File not found: absent.js (error 48)' '#include "absent.js"'
fails 1 '*nested too deeply*' '#include "bad.js"'
