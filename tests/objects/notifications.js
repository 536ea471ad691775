#include "support/fixture.js"

var Type = MVNotifyTypeConstants, made = 0;

function change() { addFolder("folder" + ++made); }

test("callbacks are asked from the top until one handles it", function () {
  var heard = [], data = {}, kept;
  MVSession.pushNotifyCallback(function (n) { heard.push("all", n.notifyType, n.data); });
  MVSession.pushNotifyCallback(function (n) { heard.push("mounts"); kept = n; n.setHandled(); }, data, Type.MOUNTED);
  change();
  assertEqual(heard.splice(0), ["all", Type.NOTIFY, null]);
  check(MVSession.mountProjectAt(server.createProject("Other", "", []).newProject, "other"));
  assertEqual(heard.splice(0), ["all", Type.NOTIFY, null, "mounts"]);

  MVSession.popNotifyCallback();
  MVSession.popNotifyCallback();
  change();
  assertEqual(heard, []);
  assertEqual([kept.isValid, kept == null, kept.data === data, kept.getHandled()], [true, false, true, true]);
  kept.resetHandled();
  assertEqual(kept.getHandled(), false);
});

test("a callback may empty the list that the operation was given", function () {
  var list = assets(addFile("one"), addFile("two"));
  check(project.removeReplicas(list, []));
  MVSession.pushNotifyCallback(function (n) { n.data.list.removeAll(); }, {list: list});
  check(project.download(list, []));
  MVSession.popNotifyCallback();
  assertEqual([list.size, asset("one").existsLocal, asset("two").existsLocal], [0, true, true]);
});

test("a callback that throws, calls the core or pops itself disturbs nothing", function () {
  var heard = [];
  MVSession.pushNotifyCallback(function () { heard.push("bottom"); }, {}, Type.NOTIFY);
  MVSession.pushNotifyCallback({notAFunction: true});
  MVSession.pushNotifyCallback(function () { throw new Error("ignored"); });
  MVSession.pushNotifyCallback(function () {
    MVSession.popNotifyCallback();
    heard.push(nameOf(addFolder("from inside")));
  }, {}, Type.NOTIFY);
  change();
  change();
  assertEqual(heard, ["bottom", "from inside", "bottom", "bottom"]);
});
