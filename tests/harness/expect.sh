# What shell tests check with.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# expect STATUS OUTPUT COMMAND...: OUTPUT is a pattern for standard output and error together.
expect() {
  local wanted_status=$1 wanted_output=$2 status=0 output
  shift 2
  output=$("$@" 2>&1) || status=$?
  [[ $status == "$wanted_status" && $output == $wanted_output ]] ||
    fail "$* gave $status and \"$output\", not $wanted_status and \"$wanted_output\""
}
