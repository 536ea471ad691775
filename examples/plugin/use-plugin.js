// ./run examples/plugin/use-plugin.js

var example = new ExternalObject("lib:Example");
print(example.shout("two and three are "), example.add(2, 3));

var counter = new Counter();
print(counter.next(), ", ", counter.next());
