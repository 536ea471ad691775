# A file whose name is not UTF-8 answers a path that names that very file.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

js ''  # mounts the project
printf first > $'ann/a\xff.txt'
printf second > $'ann/a\xfe.txt'

js 'check(project.checkIn(assets(root), "Odd names", [Flag.ALL_LEVELS]));
    var files = toArray(check(node(root).exploreNodes([])).nodeList).map(function (item) {
      return MVFile.getInterface(item);
    });
    var paths = files.map(function (item) { return asset(item).url.replicaPathNoPrefix; });
    assertEqual(paths.length, 2);
    assert(paths[0] !== paths[1], paths[0]);
    files.forEach(function (file, i) {
      var known = check(MVSession.getKnownProjectFile(MVSession.getURLForFilePath(paths[i]), [])).file;
      assert(known == file, paths[i]);
      var name = nameOf(file);
      assertEqual(paths[i].slice(-name.length), name);
      check(project.previewVersion(versionsOf(file)[0], paths[i] + ".copy", []));
    });'
cmp $'ann/a\xff.txt' $'ann/a\xff.txt.copy'
cmp $'ann/a\xfe.txt' $'ann/a\xfe.txt.copy'

# A lone surrogate that escapes no byte names no file, never the one whose name holds U+FFFD.
printf other > $'ann/a\xef\xbf\xbd.txt'
js 'var empty = project.createFolder(root, "", []).status.statusCode;
    var top = asset(root).url.replicaPathNoPrefix.replace(/\/$/, "");
    ["\ud800", "\udc41", "\udc7f"].forEach(function (odd) {
      assertThrows(47, function () { MVSession.getURLForFilePath(top + "/a" + odd + ".txt"); }, escape(odd));
      assertThrows(47, function () { new MVURL("morvane", "localhost", "", "/Art/a" + odd + ".txt", "", ""); }, escape(odd));
      assertEqual(new MVURL("morvane://localhost/Art/a" + odd + ".txt").isValid, false, escape(odd));
      assertFails(empty, project.createFolder(root, "x" + odd, []), escape(odd));
    });
    var known = new MVURL("morvane://localhost/Art/a\udcff.txt");
    assertEqual(check(project.getAssetForURL(known, [])).asset.existsServer, true);'
[[ -z $(find ann -name 'x*') ]] || fail "a folder was made: $(find ann -name 'x*')"
