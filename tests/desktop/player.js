// A player in the desktop host, whose movie is the host's stand-in, and the XML between them.
#include "../harness/assert.js"

var window = new Window("palette", "Movie");
var player = window.add("swivoplayer", [0, 0, 320, 40], "https://example.org/intro.swf");
window.show();

test("a call round-trips nested arrays and objects", function () {
  var sent = [1, -2.5, "a&b<c>\"d", [true, false, null, [[]]],
              {x: {y: [3, "z"]}, e: {}, "q\"&<": 0}];
  assertEqual(JSON.stringify(player.invokePlayerFunction("echo", sent)), JSON.stringify(sent));
  assertEqual(player.invokePlayerFunction("echo", 4294967296.5), 4294967296.5);
  assertEqual(player.invokePlayerFunction("nothing", 1), undefined);
});

test("a call from the movie reaches the script's handler, and only that", function () {
  var heard = [];
  player.onCue = function (at, names) {
    heard.push(at, names);
    return {at: at, count: names.length};
  };
  assertEqual(JSON.stringify(player.invokePlayerFunction("call", "onCue", 2, ["a", "b"])),
              '{"at":2,"count":2}');
  assertEqual(JSON.stringify(heard), '[2,["a","b"]]');
  assertEqual(player.invokePlayerFunction("call", "loadMovie", "https://example.org/other"),
              undefined, "a member of the player's own");
  assertEqual(player.invokePlayerFunction("call", "onMissing"), undefined);
});

test("what the movie answers is read safely", function () {
  var deep = "<null/>";
  for (var i = 0; i < 300; ++i) deep = '<array><property id="0">' + deep + "</property></array>";
  [
    ["<text>x</text>", 25],
    ['<invoke name="f"><arguments/></invoke>', 25],
    ['<array><property id="1048576"><true/></property></array>', 25],
    [deep, 25],
    ["<string>unclosed", 8],
  ].forEach(function (answer) {
    assertThrows(answer[1], function () { player.invokePlayerFunction("answer", answer[0]); },
                 answer[0].slice(0, 30));
  });
  assertEqual(player.invokePlayerFunction("answer", '<array><property id="1"><true/></property></array>')
                  .length, 2);
});
