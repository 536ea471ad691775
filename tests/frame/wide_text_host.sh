source "$MORVANE_SOURCE/tests/harness/expect.sh"

# A host that writes wide text gets the SDK's output in order with its own buffered output, whether
# it used its streams before the scripts ran or not, and finds them as it left them. Without a
# runtime folder the toolkit's Qt has its say on the standard error as well.
unset XDG_RUNTIME_DIR

expect 0 'host: ü first
printed ü
Result: value €
Error: *thrown ü*
host: output 1, after' sh -c 'wide-text-host first 2>errors'
expect 0 'host error: first
*] property '"'text'"' = traced*
host error: 1, after' cat errors
expect 0 '*QStandardPaths: XDG_RUNTIME_DIR not set*' cat errors

expect 0 'printed ü
Result: value €
Error: *thrown ü*
host: output 0, after' sh -c 'wide-text-host 2>errors'
expect 0 '*] property '"'text'"' = traced*
host error: 0, after' cat errors
expect 0 '*QStandardPaths: XDG_RUNTIME_DIR not set*' cat errors
