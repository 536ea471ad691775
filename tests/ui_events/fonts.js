#include "../harness/assert.js"

// The test host has the families Lucida Grande, Courier New, Helvetica and Times.

function newFont(args) { return Wexel.newFont.apply(Wexel, args); }

test("every form of description", function () {
  [[["Times"], "Times:10.0"],
   [["  Lucida Grande-bold:13.5pt "], "Lucida Grande-Bold:13.5"],
   [[" Times-Bold "], "Times-Bold:10.0"],
   [["Times|Helvetica-Bold:20"], "Times:10.0"],
   [["Times || Helvetica -Italic:9"], "Times-Italic:9.0", "Helvetica"],
   [["Times-Bold:12", 0], "Times-Bold:0.0"],
   [["Times||Sans-Light:3", Wexel.FontStyle.BOLDITALIC, 8], "Times-BoldItalic:8.0", "Sans-Light:3"],
   [["DIALOG"], "Lucida Grande:13.0"],
   [["dialog-Italic:20"], "Lucida Grande-Italic:20.0"],
   [[{family: "Times", substitute: "Serif", style: "bold", size: 7}], "Times-Bold:7.0", "Serif"],
   [[{family: "dialog", style: "no such style"}, 2, 11], "Lucida Grande-Italic:11.0"],
   [[Wexel.newFont("Times-Bold:12"), 14], "Times-Bold:14.0"],
   [["Missing||Times-Bold:12"], "Times-Bold:12.0"],
   [["Missing||dialog:9"], "Lucida Grande:9.0"]].forEach(function (row) {
    var font = newFont(row[0]);
    assertEqual([String(font), font.substitute, font.name], [row[1], row[2] || "", font.family]);
  });
});

test("bad descriptions", function () {
  [[[], 20], [[5], 19], [[{size: 9}], 19], [["Missing"], 510], [["Missing||Absent"], 510],
   [["Times - Bold : 12"], 511], [["Times", 4, 9], 511], [["Times", -1, 9], 41],
   [["Times", true, 9], 19], [["Times:0"], 19], [["Times:big"], 19],
   [["Times:inf"], 19], [["Times:nan"], 19], [["Times:1e999"], 19],
   [["Times", -1], 19], [["Times", NaN], 19], [[{family: "Times", size: NaN}], 19],
   [[{family: "Times", size: Infinity}], 19]].forEach(function (row) {
    assertThrows(row[1], function () { newFont(row[0]); }, row[0].join());
  });
});

test("fonts are equal whatever their substitutes", function () {
  assert(Wexel.newFont("Times||Helvetica:9") == Wexel.newFont("Times", "", 9));
  assert(Wexel.newFont("Times:9") != Wexel.newFont("Times:10"));
  assert(Wexel.newFont("Times:9") != Wexel.newFont("Times-Bold:9"));
});

test("a font outlives the toolkit", function () {
  var font = Wexel.newFont("Times:9");
  probe.restart();
  assertEqual(font.size, 9);
});
