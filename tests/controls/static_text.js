#include "support/controls.js"

// Whether the two show the same, as far as the amounts of ink in their halves tell.
function looksLike(first, second) {
  return [[0, 0, 50, 16], [50, 0, 100, 16]].every(function (half) {
    return ink(first, half) === ink(second, half);
  });
}

withPalette("a single line is cut and shortened", function (window) {
  window.texts = [{}, {truncate: "end"}, {truncate: "middle"}].map(function (properties) {
    return window.add("statictext", [0, 0, 100, 16], "", properties);
  });
}, function (window) {
  var plain = window.texts[0], end = window.texts[1], middle = window.texts[2];
  plain.text = "a b";
  end.text = "&a b\rnot shown";
  assert(looksLike(plain, end));

  var right = [60, 0, 100, 16];
  plain.text = end.text = middle.text = new Array(60).join(" ") + "MMM";
  assertEqual(ink(plain), 0);
  assert(ink(end) > 0 && ink(end) < 15, "only the ellipsis");
  assert(ink(middle, right) > 60, "the end of the text");

  end.size = [400, 16];
  end.location = [-200, end.location.y];
  assert(ink(end) > 60, "all of it, once there is room");
  assertEqual(end.text, plain.text);
});

withPalette("text is justified and wrapped", function (window) {
  window.line = window.add("statictext", [0, 0, 100, 16], "MM");
  window.block = window.add("statictext", [0, 0, 60, 32], "MMMM MMMM", {multiline: true});
}, function (window) {
  window.line.justify = "right";
  assertEqual(ink(window.line, [0, 0, 70, 16]), 0);
  assert(ink(window.line) > 0);
  assert(ink(window.block, [0, 16, 60, 32]) > 0);
});

withPalette("a scrolling text scrolls, takes no focus and hides whole", function (window) {
  var text = new Array(12).join("\n") + "MMMM";
  window.text2 = window.add("statictext", [0, 0, 120, 60], text, {multiline: true, scrolling: true});
}, function (window) {
  var text = window.text2;
  assertEqual(ink(text), 0);
  robot.wheel(text, -10);
  assert(ink(text) > 0);
  robot.click(text);
  assert(!text.active);

  text.visible = false;
  assertEqual(robot.count(window, robot.pixel(window, [1, 1]), 0),
              window.size.width * window.size.height);
});

test("fonts are found by name, by alias or by their substitute", function () {
  var window = new Window("palette"), g = window.add("statictext").graphics;
  function width(font) { return g.measureString("iiiiiiii", Wexel.newFont(font)).width; }
  assert(width("courier new:13") > 1.5 * width("Arial:13"));
  assertEqual(width("DejaVu Sans:13"), width("Lucida Grande:13"));
  assertEqual(width("Arial-Italic:13"), width("Arial:13") + 1);
  assertEqual(Wexel.newFont("Nothing Such||Monaco:13").family, "Monaco");
  assertThrows(510, function () { Wexel.newFont("Nothing Such||Nor This:13"); });

  var line = g.measureString("").height;
  assert(line > 13);
  assertEqual(g.measureString("a\r\nb\rc\nd").height, 4 * line);
  assertEqual(g.measureString("one two three", g.font, 40).height, 3 * line);
});
