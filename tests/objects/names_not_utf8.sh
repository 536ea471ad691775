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
