#include "../harness/assert.js"

var everyByte = "";
for (var code = 0; code < 256; ++code) everyByte += String.fromCharCode(code);

test("every type comes back", function () {
  var list = new MVAttributeList(), nodes = new MVNodeContainer();
  var node = MVSession.getSpecialNode(MVNodeConstants.WORKSPACES);
  nodes.add(node);
  assertEqual([list.setInt32Value("ns", "INT32", -7.9),
               list.setBoolValue("ns", "BOOL", true),
               list.setStringValue("ns", "STRING", "Grüße 😀"),
               list.setDateTimeValue("ns", "DATE_TIME", new MVDateTime(new Date(86400000))),
               list.setBuffer("ns", "BUFFER", everyByte + "cut", 256),
               list.setNode("ns", "OBJECT", node),
               list.setNodeContainer("ns", "CONTAINER", nodes)].join(),
              "true,true,true,true,true,true,true");

  assertEqual(JSON.stringify(list.getInt32Value("ns", "INT32")), '{"isSuccess":true,"value":-7}');
  assertEqual(list.getBoolValue("ns", "BOOL").value, true);
  assertEqual(list.getStringValue("ns", "STRING").value, "Grüße 😀");
  assertEqual(list.getDateTimeValue("ns", "DATE_TIME").value.ISO8601, "1970-01-02T00:00:00Z");
  var buffer = list.getBuffer("ns", "BUFFER");
  assertEqual([buffer.isSuccess, buffer.value, buffer.length], [true, everyByte, 256]);
  assertEqual(list.getNode("ns", "OBJECT").node.id, node.id);
  assertEqual(list.getNodeContainer("ns", "CONTAINER").container.equals(nodes), true);

  assertEqual(list.attributeCount, 7);
  for (var i = 0; i < list.attributeCount; ++i) {
    var info = list.getAttributeInfo(i);
    assertEqual([info.nameSpace, info.attributeType], ["ns", MVAttributeTypeConstants[info.name]]);
  }
});

test("a failed getter answers empty values", function () {
  var list = new MVAttributeList();
  list.setStringValue("other", "x", "text");
  assertEqual(JSON.stringify([list.getStringValue("ns", "x"), list.getInt32Value("other", "x"),
                              list.getBoolValue("ns", "x"), list.getBuffer("ns", "x"),
                              list.getAttributeInfo(1)]),
              JSON.stringify([{isSuccess: false, value: ""}, {isSuccess: false, value: 0},
                              {isSuccess: false, value: false},
                              {isSuccess: false, value: "", length: 0},
                              {nameSpace: "", name: "", attributeType: 0}]));
  assertEqual(list.getNode("ns", "x").node.isValid, false);
  assertEqual(list.getNodeContainer("ns", "x").container.size, 0);
});

test("lists are values", function () {
  var list = new MVAttributeList();
  list.setInt32Value("ns", "a", 1);
  var copy = new MVAttributeList(list);
  assertEqual(copy.equals(list), true);
  copy.setInt32Value("ns", "b", 2);
  assertEqual([list.attributeCount, copy.equals(list)], [1, false]);

  list.append(copy);
  list.append(list);
  assertEqual([list.deleteAttribute("ns", "a"), list.deleteAttribute("ns", "a")], [true, false]);
  copy.assign(list);
  list.deleteAll("ignored");
  assertEqual([list.attributeCount, copy.attributeCount], [0, 1]);
});

test("refused arguments store nothing", function () {
  var list = new MVAttributeList();
  assertThrows(47, function () { list.setBuffer("ns", "x", "abc", 4); });
  assertThrows(-29, function () { list.setBuffer("ns", "x", "abc", -1); });
  assertThrows(47, function () { list.setInt32Value("ns", "x", "1"); });
  assertThrows(47, function () { list.setBoolValue("ns", "x", 1); });
  assertThrows(47, function () { list.setDateTimeValue("ns", "x", new Date()); });
  assertThrows(47, function () { list.assign(new MVStatus()); });
  assertThrows(19, function () { list.getStringValue("ns"); });
  assertEqual(list.attributeCount, 0);
});
