#include "../harness/assert.js"

var text = "morvane://example.org:50900/Art/drafts/cover.v2.png?version=3#top";
var url = new MVURL(text);

test("a URL comes apart and goes back together", function () {
  assertEqual([url.urlString, url.completeURL], [text, text]);
  assertEqual([url.projectName, url.fileName, url.fileBase, url.fileExtension],
              ["Art", "cover.v2.png", "cover.v2", "png"]);
  assertEqual([url.isFile, url.isFolder, url.isRemote], [true, false, true]);

  var parts = url.querySplitURL();
  assertEqual(Object.keys(parts),
              ["protocol", "hostName", "host", "port", "fullPath", "query", "fragment"]);
  Object.keys(parts).forEach(function (name) { assertEqual(url[name], parts[name], name); });
  assertEqual(new MVURL(parts.protocol, parts.host, Number(parts.port), parts.fullPath, parts.query,
                        parts.fragment).urlString, text);
});

test("each part of a URL made from parts stays in its own field", function () {
  var fields = ["protocol", "host", "port", "fullPath", "query", "fragment"];
  function make(parts) {
    return new MVURL(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
  }
  [
    [["morvane", "evil.example/Q/y?", "", "/P/x", "", ""],
     ["morvane", "evil.example%2FQ%2Fy%3F", "", "/P/x", "", ""]],
    [["morvane", "h#top", "", "/P/", "", ""], ["morvane", "h%23top", "", "/P/", "", ""]],
    [["morvane", "[::1]", "8", "/P/", "", ""], ["morvane", "[::1]", "8", "/P/", "", ""]],
    [["morvane", "h", "", "/P/a?b#c:d@e", "", ""], ["morvane", "h", "", "/P/a%3Fb%23c:d@e", "", ""]],
    [["morvane", "h", "", "P/x", "", ""], ["morvane", "h", "", "/P/x", "", ""]],
    [["morvane", "h", "", "/P/x", "v=2#a?b/c", "f"], ["morvane", "h", "", "/P/x", "v=2%23a?b/c", "f"]],
    [["morvane", "h", "", "/P/x", "", "a#b?c/d:e@f"], ["morvane", "h", "", "/P/x", "", "a#b?c/d:e@f"]],
  ].forEach(function (row) {
    var url = make(row[0]), parts = url.querySplitURL();
    assertEqual(fields.map(function (name) { return parts[name]; }), row[1], row[0].join(" "));
    assertEqual(make(fields.map(function (name) { return parts[name]; })).urlString, url.urlString);
  });
  assertEqual(make(["morvane", "evil.example/Q/y?", "", "/P/x", "", ""]).projectName, "P");

  // The parts are escaped text: a delimiter is written as its escape, and a percent sign as its own.
  [["/P/a%23b", "/P/a%23b", "a#b"], ["/P/a#b", "/P/a%23b", "a#b"], ["/P/a%2523b", "/P/a%2523b", "a%23b"]
  ].forEach(function (row) {
    var url = make(["morvane", "h", "", row[0], "", ""]);
    assertEqual([url.fullPath, url.fileName], [row[1], row[2]], row[0]);
  });

  // Where an escape would mean something else, the parts are refused.
  [["morvane://x", "h", "", "/P/", "", ""], ["mor?vane", "h", "", "/P/", "", ""],
   ["", "h", "", "/P/", "", ""], ["morvane", "h:99", "", "/P/", "", ""],
   ["morvane", "h:81", "82", "/P/", "", ""], ["morvane", "a:b]", "", "/P/", "", ""],
   ["morvane", "[::1]:8", "", "/P/", "", ""], ["morvane", "evil@localhost", "", "/P/", "", ""],
   ["morvane", "ann:pw@[::1]", "8", "/P/", "", ""],
   ["morvane", "h", "80/Q", "/P/", "", ""], ["morvane", "h", "8?0", "/P/", "", ""],
   ["morvane", "h", "8#0", "/P/", "", ""], ["morvane", "h", "8@0", "/P/", "", ""],
   ["morvane", "h", "8:0", "/P/", "", ""],
   // The core would read a part only up to its NUL.
   ["morvane", "localhost", "", "/NU/secret.txt\0.png", "", ""], ["morvane", "h", "80\0/Z", "/P/", "", ""],
   ["morvane", "evil\0@x", "", "/P/", "", ""], ["morvane\0x", "h", "", "/P/", "", ""],
   ["morvane", "h", "", "/P/", "v=1\0", ""], ["morvane", "h", "", "/P/", "", "top\0"],
   // Or once its escapes are replaced; and a port is a number.
   ["morvane", "h", "", "/NU/secret.txt%00.png", "", ""], ["morvane", "h", "", "/NU%00zz/a", "", ""],
   ["morvane", "loc%00alhost", "", "/P/", "", ""], ["morvane", "h", "", "/P/", "version=1%00x", ""],
   ["morvane", "h", "", "/P/", "", "t%00"], ["morvane", "h", "80%00", "/P/", "", ""],
   ["morvane", "h", "80%2FNU", "/P/", "", ""], ["morvane", "h", "8a", "/P/", "", ""]
  ].forEach(function (parts) {
    assertThrows(47, function () { make(parts); }, parts.join(" "));
  });
  ["morvane://localhost/NU/secret.txt%00.png", "morvane://localhost/NU%00zz/", "morvane://h:80%00/P/",
   "morvane://h:80%2FNU/P/", "file:///tmp/a%00.png", "morvane://h/P/?version=1%00"
  ].forEach(function (text) { assertEqual(new MVURL(text).isValid, false, text); });
  assertEqual(make(["morvane", "h", "", "/P/a%2500", "", ""]).fileName, "a%00");
});

test("parents and crumbs", function () {
  assertEqual(url.parentURL.fullPath, "/Art/drafts/");
  assertEqual(url.parentURL.isFolder, true);
  assertEqual(url.parentURL.parentURL.parentURL.parentURL, null);
  var crumbs = url.exploreCanonicalPathURLs().crumbList;
  assertEqual([crumbs.size, crumbs.getAt(1).fullPath], [4, "/Art/"]);
});

test("relative and absolute", function () {
  var page = new MVURL("morvane://localhost/Site/en/index.html");
  var logo = new MVURL("morvane://localhost/Site/img/logo.png");
  var relative = page.absoluteToRelativeURL(logo, true);
  assertEqual(relative, "../img/logo.png");
  assertEqual(page.relativeToAbsoluteURL(relative).targetURL.urlString, logo.urlString);

  var moved = new MVURL("morvane://localhost/Copy/de/index.html").relativeToAbsoluteURL(page, logo);
  assertEqual([moved.isSuccess, moved.targetLinkURL.fullPath], [true, "/Copy/img/logo.png"]);

  var dotted = new MVURL("morvane://localhost/Site/./en/../en/index.html");
  assertEqual(dotted.absoluteToRelativeURL(logo, true), "../img/logo.png");

  // From a path without a root no ".." leads back up, so the whole URL is the way there.
  var rootless = new MVURL("pn:a/b/c"), top = new MVURL("pn:/x");
  assertEqual(rootless.absoluteToRelativeURL(top, true), "pn:/x");
  assertEqual(rootless.relativeToAbsoluteURL(rootless.absoluteToRelativeURL(top, true)).targetURL.urlString,
              "pn:/x");
});

test("only file URLs have a file path", function () {
  var file = new MVURL("file:///tmp/caf%C3%A9.txt");
  assertEqual([file.filePathNoPrefix, file.filePathPrefix], ["/tmp/café.txt", "file:///tmp/café.txt"]);
  assertEqual([url.filePathPrefix, url.filePathNoPrefix, url.replicaPathPrefix], [null, null, null]);

  var local = new MVURL("morvane://localhost/Art/");
  assertEqual([file.isRemote, local.isRemote, local.isRemoteResolveLocal], [false, true, false]);
});

test("arguments are tested before the handle", function () {
  var empty = new MVURL("no scheme");
  assertEqual(empty.isValid, false);
  assertThrows(19, function () { empty.relativeToAbsoluteURL("a", "b", "c"); });
  assertThrows(47, function () { empty.absoluteToRelativeURL(new MVStatus(), true); });
  assertThrows(-29, function () { empty.absoluteToRelativeURL(url, true); });
});
