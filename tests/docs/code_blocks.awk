# Prints the ```cpp blocks of the section of a page whose heading is `heading`, one after another.
$0 == "## " heading { inside = 1; next }
/^## / { inside = 0 }
inside && /^```cpp$/ { block = 1; next }
block && /^```$/ { block = 0; next }
block { print > out }
