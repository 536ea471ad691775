# Two users share a store; nobody's edit is lost unless a flag asks for it.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

bob() { USER=bob js "$1"; }

js 'addFile("plan"); addFile("notes");'
bob 'assertEqual(file("plan").versionState, MVVersionStateConstants.SERVER_NEWER);
     check(project.download(assets("plan", "notes"), []));'

js 'check(project.checkOut(assets("plan"), 0, []));'
echo by ann > ann/plan
echo by bob | tee bob/plan > bob/notes

bob 'assertFails(Status.LOCKED_BY_OTHER, project.lock(assets("plan"), 0, []));
     assertEqual([file("plan").lockState, file("plan").lockInfo.ownerName],
                 [MVLockStateConstants.REMOTE_LOCK, "ann"]);
     var ann = check(project.exploreUser("ann", [])).MVUser;
     assertEqual(names(check(project.exploreLockedAssets(ann, [])).assetList), ["plan"]);

     var status = project.checkIn(assets("notes", "plan"), "Mixed", []);
     assertFails(Status.MULTI_STATUS, status);
     var failed = toArray(status.multiStatus).filter(function (item) { return item.isError; });
     assertEqual(failed.length, 1);
     assert(MVFile.getInterface(failed[0].getAttachedObject()) == file("plan"));
     assertFails(Status.LOCKED_BY_OTHER, status.getStatusForObject(file("plan")));
     check(status.getStatusForObject(file("notes")));'

js 'check(project.checkIn(assets("plan"), "Done", []));
    assertEqual(file("notes").syncAction, MVSyncActionConstants.DOWNLOAD);
    check(project.download(assets("notes"), []));'
holds ann/notes "by bob"

bob 'assertEqual(file("plan").versionState, MVVersionStateConstants.CONFLICT);
     assertFails(Status.WOULD_CLOBBER_CURRENT, project.checkIn(assets("plan"), "Late", []));
     assertFails(Status.WOULD_CLOBBER_MODIFIED, project.download(assets("plan"), []));
     assertFails(Status.WOULD_CLOBBER_MODIFIED, project.rollForward(versionsOf("plan")[0], "", []));
     project.removeReplicas(assets("plan"), []);
     project.removeWorkingStore();'
holds bob/plan "by bob"
bob 'check(project.download(assets("plan"), [Flag.CLOBBER_MODIFIED]));'
holds bob/plan "by ann"

echo mistake > bob/plan
bob 'check(project.markInUse(files("plan"), []));
     check(project.revert(files("plan"), []));
     assertEqual(file("plan").lockInfo, null);'
holds bob/plan "by ann"
