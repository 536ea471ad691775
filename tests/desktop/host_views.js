// The inspector's panes: views of the host's that the toolkit knows as groups.
#include "../harness/assert.js"

var log = [];

test("two groups in one window of the host's share its proxy", function () {
  assertEqual([details.type, activity.type], ["group", "group"]);
  assert(details.parent === activity.parent, "one proxy");
  assertEqual([details.parent.type, details.parent.text], ["application", "Inspector"]);
  assertEqual([details.parent.details, details.parent.findElement("activity")], [details, activity]);
});

test("the host's resizing reaches its groups, and its views outlive them", function () {
  details.onResize = function () { log.push("details " + details.size[1]); };
  activity.onResize = function () { log.push("activity"); };
  robot.resize(details.parent, 240, 600);
  assertEqual(log.splice(0), ["details 288", "activity"]);

  var proxy = details.parent;
  proxy.remove(details);
  robot.resize(proxy, 240, 500);
  assertEqual(log.splice(0), ["activity"]);
  assertEqual(robot.frame(activity), [8, 254, 232, 492]);
});
