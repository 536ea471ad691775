// Statuses, dates, file specifications, images and search conditions.
#include "../harness/assert.js"

test("a new status is a success about nothing", function () {
  var status = new MVStatus();
  assertEqual([status.isSuccess, status.isError, status.isWarning, status.isMultiStatus],
              [true, false, false, false]);
  assertEqual([status.severity, status.statusCode, status.multiStatus.size], [0, 0, 0]);

  var nothing = status.getAttachedObject();
  assertEqual([String(nothing), nothing.isValid], ["[object MVBase]", undefined]);
  assertEqual(String(status.getStatusForObject(nothing)), "[object MVStatus]");
  assertThrows(47, function () { status.getStatusForObject(MVFlagConstants); });
  assertThrows(19, function () { status.getStatusForObject(); });
});

test("a date-time takes a Date, or whatever has a time as its value", function () {
  var leapDay = new MVDateTime(new Date(Date.UTC(2024, 1, 29, 23, 59, 58)));
  assertEqual(leapDay.ISO8601, "2024-02-29T23:59:58Z");
  assertEqual(new MVDateTime(leapDay).dateString, leapDay.dateString);
  assertEqual(new MVDateTime({valueOf: function () { return "0"; }}).ISO8601, "1970-01-01T00:00:00Z");

  // Every Date has a text, those past four-digit years too.
  [[Date.UTC(9999, 11, 31, 23, 59, 59), "9999-12-31T23:59:59Z"],
   [Date.UTC(10000, 0, 1), "+010000-01-01T00:00:00Z"],
   [8.64e15, "+275760-09-13T00:00:00Z"],
   [-8.64e15, "-271821-04-20T00:00:00Z"],
   [Date.UTC(-1, 11, 31, 23, 59, 59) + 999, "-000001-12-31T23:59:59Z"]].forEach(function (row) {
    assertEqual(new MVDateTime(new Date(row[0])).ISO8601, row[1]);
  });

  var unset = new MVDateTime().ISO8601;
  [new Date(NaN), {}, {valueOf: function () { throw new Error("no time"); }}, "2024",
   {valueOf: function () { return 8.64e15 + 1; }}, {valueOf: function () { return -Infinity; }}]
      .forEach(function (value) { assertEqual(new MVDateTime(value).ISO8601, unset); });
});

test("a file specification", function () {
  var spec = new MVFileSpec(new MVFileSpec("/no such/Bücher.txt"));
  assertEqual([spec.filePathNoPrefix, spec.filePathPrefix, spec.pathString, spec.nameString],
              ["/no such/Bücher.txt", "file:///no such/Bücher.txt", "/no such/Bücher.txt", "Bücher.txt"]);
  assertEqual([spec.isDirectory, spec.isEmpty], [false, false]);
  assertEqual([new MVFileSpec("/").isDirectory, new MVFileSpec(5).isEmpty], [true, true]);
  assertEqual(spec.resolveCreatorAndFileType(1, "2", null), false);
  assertThrows(19, function () { spec.resolveCreatorAndFileType(); });
});

test("an image", function () {
  var image = new MVImage(10, 20, "image/png", "\x89P\0Gtail", 4);
  assertEqual(JSON.stringify(image.size), '{"height":10,"width":20}');
  assertEqual([image.mimeType, image.data, image.dataLength], ["image/png", "\x89P\0G", 4]);
  assertThrows(47, function () { new MVImage(1, 1, "image/png", 1234, 4); });
  assertThrows(47, function () { new MVImage(1, 1, "image/png", "abc", 4); });
  assertThrows(-29, function () { new MVImage(1, 1, "image/png", "abc", -1); });
});

test("a search condition takes its operator by name or number", function () {
  ["CONTAINS", "8"].forEach(function (operator) {
    var condition = new MVSearchProperty("name", operator, "draft");
    assertEqual([condition.property, condition.operator, condition.value],
                ["name", MVSearchOperatorConstants.CONTAINS, "draft"]);
    assertEqual(condition.collectCategories(), []);
  });
  assertThrows(47, function () { new MVSearchProperty("name", 8, "draft"); });
  assertThrows(-29, function () { new MVSearchProperty().collectCategories(); });
});

test("a text with a NUL in it is refused, never cut short", function () {
  var list = new MVAttributeList();
  assertThrows(47, function () { list.setStringValue("ns", "a", "x\0y"); });
  assertThrows(47, function () { list.setStringValue("n\0s", "a", "x"); });
  assertEqual(list.attributeCount, 0);
  assertEqual(new MVFileSpec("/tmp/a\0b").isEmpty, true);
  assertThrows(47, function () { new MVFileSpec("/tmp").resolveCreatorAndFileType("a\0b", 0, 0); });
  var url = new MVURL("morvane://localhost/Art/a\0b");
  assertThrows(-29, function () { return url.urlString; });
});
