# Prints the blocks of `language` (cpp unless given) of the section of a page whose heading is
# `heading`, one after another, into `out`.
BEGIN { if (language == "") language = "cpp" }
$0 == "## " heading { inside = 1; next }
/^## / { inside = 0 }
inside && $0 == "```" language { block = 1; next }
block && /^```$/ { block = 0; next }
block { print > out }
