# Runs every block of script in the README and in docs/, each in a folder and a store of its own.
source "$MORVANE_SOURCE/tests/harness/expect.sh"

# Some blocks take these for granted, and a user closes the dialogs that they show.
cat >prelude.js <<'END'
var dialog = new Window("palette"), button = dialog.add("button"), view = dialog.add("group");
robot.whenIdle(function () { dialog.close(1); });
END

for document in "$MORVANE_SOURCE"/README.md "$MORVANE_SOURCE"/docs/*.md; do
  awk -v name="$(basename "$document" .md)" '
    /^```js$/ { block = name "-" ++count ".block"; print "#include \"prelude.js\"" >block; next }
    /^```/ { block = "" }
    block { print >block }' "$document"
done

# Menus, tabs and documents need a host that provides for them.
for block in *.block; do
  host=robot-host
  [[ $block == desktop-* ]] && host=desk-robot-host
  mkdir "$block.folder"
  # A block runs as from the top of the tree, where the examples that it may name are.
  ln -s "$MORVANE_SOURCE/examples" "$block.folder/examples"
  (cd "$block.folder" && XDG_DATA_HOME=$PWD $host "../$block" >output) || fail "$block"
done

expect 0 $'Checked in\nWarmer colours\nThe answer is 42' cat README-[123].block.folder/output
expect 0 $'Done\nMounted; other changes: 1' cat scripting-[12].block.folder/output
expect 0 $'59 ERROR: TARGET COULD NOT BE LAUNCHED\nfalse' cat messaging-2.block.folder/output

# A reader runs the first blocks again, in the same folder.
for block in README-1 scripting-1 scripting-2; do
  (cd $block.block.folder && XDG_DATA_HOME=$PWD robot-host ../$block.block >again) || fail "$block again"
done
expect 0 $'Checked in\nDone\nMounted already; other changes: 0' \
  cat README-1.block.folder/again scripting-[12].block.folder/again
