source "$MORVANE_SOURCE/tests/harness/expect.sh"

for _ in first second; do
  expect 0 'Saving in Example
The script agrees
Choosing: Greet Example
Hello from tools/greet' c-host
done
