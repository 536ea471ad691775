# A file's life, each step in a new process.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

head -c 200000 /dev/urandom > first
head -c 1000 /dev/urandom > second

js 'check(project.createFile(addFolder("drafts"), "cover.bin", "First", "first", "image/png",
                             0, "", 0, new MVAttributeList(), []));'
cmp first ann/drafts/cover.bin

js 'var cover = file("drafts/cover.bin");
    assertEqual(check(project.checkOut(assets(cover), 3600, [])).hasDuration, 1);
    assertEqual([cover.lockState, cover.syncAction, cover.lockInfo.ownerName],
                [MVLockStateConstants.LOCAL_LOCK, MVSyncActionConstants.CANCEL_CHECK_OUT, "ann"]);
    assertEqual(check(cover.lockInfo.getUser(project)).user.name, "ann");
    assertThrows(47, function () { cover.lockInfo.getUser("Art"); });'

cp second ann/drafts/cover.bin
js 'var cover = file("drafts/cover.bin");
    assertEqual([cover.replicaModified, cover.syncAction, cover.sizeLocal, cover.sizeServer],
                [true, MVSyncActionConstants.CHECK_IN, 1000, 200000]);
    check(project.checkIn(assets(cover), "Second", attributes({reviewer: "bob"}), []));
    assertEqual([cover.lockInfo, cover.versionNumberLocal, cover.eTagLocal], [null, 2, cover.eTagServer]);'

js 'var versions = versionsOf("drafts/cover.bin");
    assertEqual(versions.map(function (v) { return [v.version, v.comment, v.userName, v.isHeadVersion]; }),
                [[1, "First", "ann", false], [2, "Second", "ann", true]]);
    assertEqual(versions[1].versionMetadata.equals(attributes({reviewer: "bob"})), true);

    assertEqual(versions[0].downloadedSpec, null);
    var path = check(project.previewVersion(versions[0], "preview", [])).localTempPath;
    assertEqual(versions[0].downloadedSpec.pathString, path);
    assertFails(Status.FILE_ALREADY_EXISTS, project.previewVersion(versions[1], "preview", []));'
cmp first preview
js 'check(project.previewVersion(versionsOf("drafts/cover.bin")[1], "second-preview", []));'
cmp second second-preview

js 'check(project.rollForward(versionsOf("drafts/cover.bin")[0], "First again", []));'
cmp first ann/drafts/cover.bin

echo edited > ann/drafts/cover.bin
js 'var cover = file("drafts/cover.bin");
    assertEqual(check(project.ensureVersion(cover, false, [], MVEnsureVersionConstants.LOCAL_ONLY)).didUpload, 1);
    assertEqual([check(project.ensureVersion(cover, [])).didUpload, cover.versionNumberServer], [0, 4]);

    var old = new MVVersionContainer();
    old.add(versionsOf(cover)[0]);
    check(project.deleteVersions(old, []));
    assertEqual(versionsOf(cover).map(function (v) { return v.version; }), [2, 3, 4]);
    check(project.deleteVersionHistory(files(cover), []));
    assertEqual(versionsOf(cover).length, 1);'

# The working folder follows renames, moves and the trash; the file keeps its id and history.
id=$(js 'print(asset("drafts/cover.bin").assetIDServer);')
js 'check(project.renameAsset(asset("drafts/cover.bin"), "front.bin", []));
    check(project.moveAssets(assets("drafts/front.bin"), addFolder("final"), []));'
holds ann/final/front.bin edited
js 'check(project.deleteAssets(assets("final/front.bin"), []));'
expect 0 "" find ann -type f
js 'check(project.unDeleteAssets(check(project.exploreDeletedAssets([])).assetList, []));
    assertEqual([asset("final/front.bin").assetIDServer, file("final/front.bin").versionNumberServer], ["'"$id"'", 4]);'
holds ann/final/front.bin edited

# An upload is a check-in that keeps the lock.
js 'check(project.lock(assets("final/front.bin"), 0, []));'
for extra in "" 'attributes({stage: "final"}),'; do
  echo more >> ann/final/front.bin
  js 'check(project.upload(assets("final/front.bin"), "Saved", '"$extra"' []));'
done
js 'var head = versionsOf("final/front.bin").pop();
    assertEqual([head.version, head.comment, head.versionMetadata.attributeCount, file("final/front.bin").lockState],
                [6, "Saved", 1, MVLockStateConstants.LOCAL_LOCK]);'

# The desktop's opener gets the path as it is, and none of the signals that the host holds back
# (not a shell, which would unblock them itself). Reading the output waits for it.
mkdir bin
printf '#!/usr/bin/perl\nprint "opened $ARGV[0]\\n";\nopen(S, "/proc/self/status");\nprint grep(/^SigBlk/, <S>);\n' > bin/xdg-open
chmod +x bin/xdg-open
opened=$(PATH=$PWD/bin:$PATH js 'assertEqual(addFile("a; b").openInExternalApp(), undefined);')
expect 0 "opened /*/ann/a; b"$'\n'"SigBlk:"$'\t'"0000000000000000" echo "$opened"

truncate -s 5G ann/huge
js 'assertEqual(file("huge").sizeLocal, 5 * Math.pow(2, 30));'
