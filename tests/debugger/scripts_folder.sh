# The IDE lists the scripts folder beside the application: folders first, then scripts, by name.
source "$MORVANE_SOURCE/tests/messaging/scripts/processes.sh"
scripts=$MORVANE_SOURCE/tests/debugger/scripts

# The folder is found from the program's own place.
mkdir -p app/a/b scripts/sub
cp "$(command -v morvane-run)" app/a/b/
touch scripts/b.fds scripts/a.fds "scripts/x,y.js" scripts/notes.txt
here=file://$PWD

echo 'print("ready")' >ready.js
PATH=$PWD/app/a/b:$PATH
start target.log --serve ready.js
expect 0 "ok" morvane-run -e '#include "'"$scripts"'/ide.js"
  var here = "'"$here"'";
  assertEqual(command("GetScripts", {}).body,
              "sub," + here + "/scripts/sub\\\n" + "a.fds," + here + "/scripts/a.fds\n" +
              "b.fds," + here + "/scripts/b.fds\n" + "x\\,y.js," + here + "/scripts/x\\,y.js\n\n\n");
  var listed = xml("<get-scripts engine=\"MVEngine\"/>").body;
  assert(listed.indexOf("<script name=\"sub\" id=\"" + here + "/scripts/sub\\\" state=\"exec\"/>") > 0, listed);
  assert(listed.indexOf("<script name=\"x,y.js\" id=\"" + here + "/scripts/x,y.js\" state=\"exec\"/>") > 0, listed);
  print("ok");'
