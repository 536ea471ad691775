#include "../harness/assert.js"

// window > group > button, with a log that listeners write to.
function Tree() {
  this.window = new Window("palette");
  this.group = this.window.add("group");
  this.button = this.group.add("button");
  this.log = [];
}

// Listeners are told apart by their text, so each node and phase can have one of these.
Tree.prototype.listen = function (node, capture, action) {
  var log = this.log;
  return this[node].addEventListener("ping", function (event) {
    log.push(node + ":" + event.eventPhase);
    if (action) action.call(this, event);
  }, capture);
};

Tree.prototype.listenEverywhere = function () {
  ["window", "group", "button"].forEach(function (node) {
    this.listen(node, true);
    this.listen(node, false);
  }, this);
};

// Answers what the listeners logged.
Tree.prototype.ping = function (event) {
  this.answer = this.button.dispatchEvent(event || new Event("ping", true, true));
  return this.log.splice(0).join(" ");
};

test("an event goes down, reaches its target and comes back up", function () {
  var tree = new Tree();
  tree.listenEverywhere();
  assertEqual(tree.ping(), "window:1 group:1 button:2 group:3 window:3");
  assertEqual(tree.answer, true);
  assertEqual(tree.ping(new Event("ping")), "window:1 group:1 button:2");
  assertEqual(tree.ping(new Event("Ping", true)), "");
});

test("an event knows where it is only during the dispatch", function () {
  var tree = new Tree(), seen;
  var event = new Event("ping");
  tree.listen("group", true, function (e) {
    e.initEvent("other");
    seen = [
      e === event, this === tree.group, e.currentTarget === tree.group, e.target === tree.button
    ];
  });
  tree.ping(event);
  assertEqual(seen.join(), "true,true,true,true");
  assertEqual([event.type, event.eventPhase].join(), "ping,0");
  assert(event.target === null && event.currentTarget === null);
});

test("stopping spares only the listeners of the same node, and is for good", function () {
  var tree = new Tree();
  var event = new Event("ping", true);
  tree.window.addEventListener("ping", function (e) { e.stopPropagation(); }, true);
  tree.listenEverywhere();
  assertEqual(tree.ping(event), "window:1");
  event.initEvent("ping", true);
  assertEqual(tree.ping(event), "");
});

test("only a cancelable event can be prevented", function () {
  var tree = new Tree();
  tree.listen("group", false, function (e) { e.preventDefault(); });
  tree.ping(new Event("ping", true, true));
  assertEqual(tree.answer, false);
  tree.ping(new Event("ping", true, false));
  assertEqual(tree.answer, true);
});

test("callbacks run after the listeners of their event, unless those prevent it", function () {
  var tree = new Tree(), log = [], veto = false, kept;
  var field = tree.group.add("edittext");
  field.onChange = function () { log.push("onChange"); };
  tree.window.addEventListener("change", function (e) {
    kept = e;
    log.push(e.view === field);
    if (veto) e.preventDefault();
  });
  field.notify("onChange");
  veto = true;
  field.notify("onChange");
  assertEqual(log.join(), "true,onChange,true");
  assertThrows(45, function () { return kept.type; });
});

test("each older callback has its event, except onClick", function () {
  var window = new Window("palette"), field = window.add("edittext"), log = [];
  [["onChange", "change"], ["onChanging", "changing"], ["onClose", "close"],
   ["onEnterKey", "enterkey"], ["onMove", "move"], ["onMoving", "moving"],
   ["onResize", "resize"], ["onResizing", "resizing"], ["onShow", "show"],
   ["onActivate", "focus"], ["onDeactivate", "blur"], ["onClick", null]].forEach(function (row) {
    var callback = row[0], type = row[1];
    window.addEventListener(type || "click", function (e) { log.push(e.type); });
    field[callback] = function () { log.push(callback); };
    probe.fire(field, callback);
    assertEqual(log.splice(0).join(), type ? type + "," + callback : callback, callback);
  });
});

test("listeners are the same when their text is", function () {
  var tree = new Tree(), button = tree.button;
  assertEqual(button.addEventListener("a", function () {}), true);
  assertEqual(button.addEventListener("a", function () {}), false);
  assertEqual(button.addEventListener("a", function () {}, true), true);
  assertEqual(button.removeEventListener("a", function () {}), true);
  assertEqual(button.removeEventListener("a", function () {}), false);
});

test("bound functions, which have no text, are told apart", function () {
  var tree = new Tree();
  function note(entry) { tree.log.push(entry); }
  var first = note.bind(null, "first"), second = note.bind(null, "second");
  [first, second, first].forEach(function (f) { tree.button.addEventListener("ping", f); });
  assertEqual(tree.ping(), "first second");
  tree.button.removeEventListener("ping", second);
  assertEqual(tree.ping(), "first");
});

test("a text is evaluated, and a failing listener stops nothing", function () {
  var tree = new Tree();
  tree.button.addEventListener("ping", function () { throw new Error("boom"); });
  tree.button.addEventListener("ping", "this is no script");
  tree.button.addEventListener("ping", "this.text = 'pinged'");
  tree.listen("window", false);
  assertEqual(tree.ping(), "window:3");
  assertEqual(tree.button.text, "pinged");
});

test("a listener that removed itself can be added again, but only afterwards", function () {
  var tree = new Tree(), answers = [];
  function once() {
    answers.push(this.removeEventListener("ping", once), this.addEventListener("ping", once));
  }
  tree.button.addEventListener("ping", once);
  tree.ping();
  tree.ping();
  assertEqual(answers.join(), "true,false");
  assertEqual(tree.button.addEventListener("ping", once), true);
});

test("a listener added while capturing runs at once only where others listened", function () {
  var tree = new Tree();
  tree.button.addEventListener("ping", function () {});
  tree.listen("window", true, function () {
    tree.listen("button", false);
    tree.listen("group", false);
  });
  assertEqual(tree.ping(), "window:1 button:2");
  assertEqual(tree.ping(), "window:1 button:2 group:3");
  tree.listen("group", true);
  assertEqual(tree.ping(), "window:1 group:1 button:2 group:3");
});

test("a capture listener added at the target gets the very next event", function () {
  var tree = new Tree();
  tree.listen("group", false);
  tree.listen("button", false, function () { tree.listen("group", true); });
  assertEqual(tree.ping(), "button:2 group:3");
  assertEqual(tree.ping(), "group:1 button:2 group:3");
});

test("dispatching the same event again leaves the outer dispatch intact", function () {
  var tree = new Tree(), other = new Tree(), after;
  other.listen("button", false);
  tree.listen("group", true, function (e) {
    after = [other.ping(e), e.target === tree.button, e.currentTarget === tree.group, e.eventPhase];
  });
  tree.listen("button", false);
  assertEqual(tree.ping(), "group:1 button:2");
  assertEqual(after.join(), "button:2,true,true,1");
});

test("a removed element's listeners fall silent, and its ancestors still hear", function () {
  var tree = new Tree();
  tree.button.addEventListener("ping", function () { tree.window.remove(tree.group); });
  tree.listenEverywhere();
  assertEqual(tree.ping(), "window:1 group:1 window:3");
  tree.button = tree.window.add("button");
  assertEqual(tree.ping(), "window:1 window:3");
});

test("bad calls", function () {
  var tree = new Tree(), button = tree.button;
  assertThrows(20, function () { button.addEventListener("ping"); });
  assertThrows(20, function () { button.removeEventListener("ping"); });
  assertThrows(2, function () { button.dispatchEvent({type: "ping"}); });
});
