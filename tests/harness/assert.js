// What script tests check with. A test script includes this, and fails by throwing.

function fail(text) {
  // The stack names the line of the test; the error itself would name this file.
  throw new Error(new Error(text).stack);
}

function assert(condition, label) {
  if (!condition) fail(label || "assertion failed");
}

function describe(value) {
  if (Array.isArray(value)) return "[" + value.map(describe).join(", ") + "]";
  return typeof value === "string" ? JSON.stringify(value) : String(value);
}

function isSame(actual, expected) {
  if (!Array.isArray(actual) || !Array.isArray(expected)) return Object.is(actual, expected);
  return actual.length === expected.length &&
      expected.every(function (element, index) { return isSame(actual[index], element); });
}

// Strict; arrays are compared element by element.
function assertEqual(actual, expected, label) {
  if (actual === expected || isSame(actual, expected)) return;
  fail((label ? label + ": " : "") + "expected " + describe(expected) + " but got " + describe(actual));
}

// `body` must throw an error with this number, which is then answered.
function assertThrows(number, body, label) {
  var prefix = (label ? label + ": " : "") + "expected error " + number;
  try {
    body();
  } catch (error) {
    if (error.number === number) return error;
    fail(prefix + " but got " + error.number + " (" + error + ")");
  }
  fail(prefix + " but nothing was thrown");
}

// Names a group of checks.
function test(name, body) {
  try {
    body();
  } catch (error) {
    print("FAILED: ", name);
    throw error;
  }
}
