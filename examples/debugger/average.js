// The script that debug-file.js debugs; the numbers of its lines matter.
function average(values) {
  var sum = 0;
  for (var i = 0; i < values.length; i++) sum += values[i];
  var mean = sum / values.length;
  return mean;
}
function report(name, marks) {
  var mean = average(marks);
  return name + ": " + mean;
}
report("Ann", [3, 4, 5]);
