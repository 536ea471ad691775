/*
 * Checks what happens to folders, trash, projects and stored content when assets are deleted,
 * moved, renamed or copied, and which requests are refused. The fixture is itself a Client with
 * three files checked in, so the tests call its helpers directly. They compare the assets with the
 * working folder ann and with the content folder. Some keep a handle from before an operation and
 * compare it with a fresh lookup, to show that an asset stays the same object while its path
 * changes.
 */
#include <sys/stat.h>

#include "Client.h"

namespace {

class Structure : public testing::Test, public Client {
 protected:
  Structure() {
    // The content of each file is its own path below ann, so a copy shows where it came from:
    // d/twin reads d/a.
    for (const char* path : {"d/a", "d/b", "d/sub/c"}) writeFile(fs::path("ann") / path, path);
    checkIn();
  }
};

TEST_F(Structure, TheTrashGivesBackWhatWentInTogether) {
  const QAsset folder = asset("d"), early = asset("d/a"), inner = asset("d/sub/c");
  // Was not checked in, so deleting d has to leave it, and with it the working folder d.
  writeFile("ann/d/untracked", "");
  EXPECT_OK(project.DeleteAssets(assets("d/a"), {}));
  EXPECT_OK(project.DeleteAssets(assets("d"), {}));
  EXPECT_THAT(tree("ann"), ElementsAre("d", "d/untracked"));
  QAssetList trash;
  project.ExploreDeletedAssets(trash, {});
  // Two entries for two deletions: b and sub went in as part of d and are not listed themselves.
  EXPECT_THAT(namesOf(trash), ElementsAre("a", "d"));

  EXPECT_CODE(project.UnDeleteAssets(listOf<QAssetList>(inner), {}), kNoSuchParent);
  // The child comes before its parent in the list, and that must not matter. d/a stays in the
  // trash, since it went in by itself earlier.
  EXPECT_OK(project.UnDeleteAssets(listOf<QAssetList>(inner, folder), {}));
  EXPECT_THAT(tree("ann"), ElementsAre("d", "d/b", "d/sub", "d/sub/c", "d/untracked"));
  EXPECT_EQ(asset("d/sub/c"), inner);
  EXPECT_TRUE(early.GetIsDeleted());
  EXPECT_CODE(project.DeleteAssets(assets(""), {}), kForbidden);
}

TEST_F(Structure, ContentGoesWithItsLastVersion) {
  QAsset twin;
  project.DuplicateAsset(asset("d/a"), text("twin"), twin, {});
  const QFlags forGood{Flag::kDeletePermanentOnServer};
  EXPECT_OK(project.DeleteAssets(listOf<QAssetList>(asset("d/a"), asset("d/sub/c"), asset("d/sub")),
                                 forGood));
  // Three contents were stored. That of d/sub/c is gone, d/b has its own, and that of d/a stays
  // because twin still uses it, which leaves two.
  EXPECT_EQ(tree(contentFolder()).size(), 2u);
  EXPECT_EQ(head("d/twin"), "d/a");

  EXPECT_OK(server.DeleteProject(project, {}));
  EXPECT_THAT(tree(contentFolder()), IsEmpty());
  EXPECT_CODE(project.CheckIn(listOf<QAssetList>(twin), QString(), {}), kProjectDeleted);
  EXPECT_EQ(readFile("ann/d/twin"), "d/a");
}

TEST_F(Structure, ExceptionsSplitAFolder) {
  const QAsset inner = asset("d/sub/c");
  QAsset renamed;
  // With false, the listed assets stay behind, so d survives to hold a.
  EXPECT_OK(
      project.RenameAssetWithExceptions(asset("d"), assets("d/a"), false, text("e"), renamed, {}));
  EXPECT_THAT(tree("ann"), ElementsAre("d", "d/a", "e", "e/b", "e/sub", "e/sub/c"));

  QAssetList moved;
  // With true the list turns round: of the files in e, c alone moves, and the folders on its way
  // are made anew under d.
  EXPECT_OK(project.MoveAssetsWithExceptions(assets("e"), assets("e/sub/c"), true, folder("d"),
                                             moved, {}));
  EXPECT_THAT(tree("ann"),
              ElementsAre("d", "d/a", "d/e", "d/e/sub", "d/e/sub/c", "e", "e/b", "e/sub"));
  EXPECT_EQ(asset("d/e/sub/c"), inner);
  EXPECT_CODE(project.MoveAssets(assets("d"), folder("d/e"), moved, {}), kBadParameterPassed);
}

TEST_F(Structure, AFailedCopyLeavesNothing) {
  // The server's ETag names the file in the content folder, so the copy of d lacks the content of
  // d/sub/c and has to fail.
  fs::remove(contentFolder() / utf8(file("d/sub/c").GetETag(Aspect::kServer)));
  const auto before = tree("ann");
  QAsset copy;
  EXPECT_CODE(project.DuplicateAsset(asset("d"), text("e"), copy, {}), kFileNotFound);
  EXPECT_EQ(tree("ann"), before);
  EXPECT_FALSE(asset("e"));
}

TEST_F(Structure, ACopiedProjectHasOnlyWhatWasCheckedIn) {
  for (const char* path : {"ann/private", "ann/d/private"}) writeFile(path, "");
  QProject copy;
  EXPECT_OK(server.CopyProject(project, text("Copy"), copy, {}));
  QAsset root;
  copy.GetRootAsset(root, {});
  QAssetList files;
  copy.ExploreChildren(QCast<QFolder>(root), files, {Flag::kAllLevels, Flag::kOnlyFiles});
  EXPECT_THAT(namesOf(files), ElementsAre("a", "b", "c"));
}

TEST_F(Structure, NothingIsOfferedThatWouldLoseAnEdit) {
  writeFile("ann/d/a", "two");
  checkIn();
  const QNode trash = project.GetSpecialNode(SpecialNode::kProjectTrash);
  // The clean pass has to come first, because nothing here undoes the edit.
  for (const bool clean : {true, false}) {
    if (!clean) writeFile("ann/d/a", "edited");
    QString command;
    EXPECT_EQ(node("d").SupportsOperation(NodeOperation::kDelete, {}, command), clean);
    EXPECT_EQ(node("d/a?version=1").SupportsOperation(NodeOperation::kPromote, {}, command), clean);
    EXPECT_EQ(trash.CanDrop(listOf<QNodeList>(node("d/a")), {}),
              clean ? DropKind::kMove : DropKind::kCancel);
    EXPECT_TRUE(node("d").SupportsOperation(NodeOperation::kRename, {}, command));
  }
}

TEST_F(Structure, AnotherProjectsAssetsCanOnlyBeCopied) {
  QProject other;
  server.CreateProject(text("Other"), QString(), other, {});
  QAsset otherRoot;
  other.GetRootAsset(otherRoot, {});
  QAssetList results;
  QAsset result;
  QNodeList nodes;
  const auto files = listOf<QFileList>(file("d/a"), file("d/b"));

  // The list is evaluated in full before the first check. Each call gives other something that
  // belongs to project, such as the asset, the version or the target folder.
  for (const QStatus& status : {
           other.DeleteAssets(assets("d"), {}),
           other.MoveAssets(assets("d"), QCast<QFolder>(otherRoot), results, {}),
           other.CopyAssets(assets("d/a"), folder(""), results, {}),
           other.RenameAsset(asset("d"), text("e"), result, {}),
           other.DuplicateAsset(asset("d"), text("e"), result, {}),
           other.ReleaseAnyLock(assets("d"), {}),
           other.RollForward(version("d/a", 1), QString(), {}),
           other.DeleteVersions(listOf<QVersionList>(version("d/a", 1)), {}),
           other.MakeAlternates(files),
           other.SetXMP(file("d/a"), "x", 1, {}),
           other.SetAssetMetadata(asset("d"), QAttributeList(), {}),
           QCast<QNode>(other).Move(listOf<QNodeList>(node("d")), nodes, {}),
       }) {
    EXPECT_CODE(status, kBadParameterPassed);
  }
  EXPECT_OK(other.CopyAssets(assets("d"), QCast<QFolder>(otherRoot), results, {}));
  session.MountProjectAt(other, text("other"));
  other.Download(results, {});
  EXPECT_EQ(tree("other"), tree("ann"));
}

TEST_F(Structure, WorkingFoldersNeverOverlap) {
  QProject other;
  server.CreateProject(text("Other"), QString(), other, {});
  fs::create_directory_symlink("ann/d", "link");
  // The link leads to ann/d, so this place is inside a mounted folder although its spelling does
  // not show it.
  EXPECT_CODE(session.MountProjectAt(other, text("link/x")), kCantMountChild);
  EXPECT_CODE(session.MountProjectAt(other, text(".")), kCantMountParent);
  EXPECT_CODE(session.MountProjectAt(other, text(getenv("XDG_DATA_HOME"))), kCantMountParent);
  EXPECT_CODE(session.MountProjectAt(project, text("elsewhere")), kMountPointsDiffer);
  // Shares its first letters with ann but is a sibling, so comparing the paths as plain text
  // prefixes would wrongly refuse it.
  EXPECT_OK(session.MountProjectAt(other, text("ann2")));
  EXPECT_STREQ(session.GetKnownURLForReplica(text("link/a")).GetURLString(),
               "morvane://localhost/P/d/a");
}

TEST_F(Structure, HostileNamesAreRefusedAndOddOnesKept) {
  QFolder made;
  QProject madeProject;
  for (const char* name : {"", ".", "..", "../out", "/tmp/out", "a/b"}) {
    EXPECT_CODE(project.CreateFolder(folder("d"), text(name), made, {}), kBadParameterPassed)
        << name;
    EXPECT_CODE(rename("d/a", name), kBadParameterPassed) << name;
    EXPECT_CODE(server.CreateProject(text(name), QString(), madeProject, {}), kBadParameterPassed)
        << name;
  }
  // One above the limit; a name of 255 characters is checked in below.
  EXPECT_CODE(rename("d/a", std::string(256, 'x')), kNameTooLong);
  for (const char* url : {"morvane://localhost/P/../out", "morvane://localhost/P/..%2Fout",
                          "morvane://localhost/P/d%00"}) {
    QString path;
    EXPECT_FALSE(QURL(session, url).GetReplicaPath(path, false)) << url;
    EXPECT_FALSE(session.GetKnownNode(QURL(session, url))) << url;
  }

  // These have characters that mean something to SQL or to a URL, a byte that is not valid UTF-8,
  // a line break, or the full length.
  for (const std::string& name : {std::string("'; DROP TABLE assets; --"),
                                  {"50% #1?.txt"},
                                  {"caf\xE9\n"},
                                  std::string(255, 'x')}) {
    writeFile("ann/odd/" + name, name);
  }
  const auto before = tree("ann");
  EXPECT_OK(checkIn());
  EXPECT_OK(project.RemoveWorkingStore());
  EXPECT_THAT(tree("ann"), IsEmpty());
  EXPECT_OK(download());
  EXPECT_EQ(tree("ann"), before);
  QAssetList odd;
  project.ExploreChildren(folder("odd"), odd, {});
  for (int32_t index = 0; index < odd.Size(); ++index) {
    // The URL of each odd name must lead back to the same asset, whatever had to be escaped.
    EXPECT_EQ(QCast<QAsset>(session.GetKnownNode(odd.GetAt(index).GetURL())), odd.GetAt(index));
  }
}

TEST_F(Structure, LinksAreNeverFollowed) {
  writeFile("outside/c", "secret");
  fs::remove_all("ann/d/sub");
  fs::remove("ann/d/a");
  fs::create_directory_symlink("../../outside", "ann/d/sub");
  fs::create_symlink("../../outside/c", "ann/d/a");
  fs::create_symlink("../outside/c", "ann/stray");
  // Opening a pipe to read blocks for want of a writer, so a check-in that tried it in the
  // ordinary way would hang.
  mkfifo("ann/pipe", 0600);

  EXPECT_OK(checkIn());
  EXPECT_FALSE(asset("stray"));
  EXPECT_EQ(head("d/a"), "d/a");
  EXPECT_EQ(head("d/sub/c"), "d/sub/c");

  QFolder made;
  QAssetList moved;
  // Even both flags together do not allow writing through a link.
  const QFlags force{Flag::kClobberModified, Flag::kForceDownload};
  EXPECT_CODE(download("d/a", force), kNonCollectionAlreadyExists);
  EXPECT_CODE(download("d/sub/c", force), kNonCollectionAlreadyExists);
  EXPECT_CODE(project.CreateFolder(folder("d/sub"), text("x"), made, {}),
              kNonCollectionAlreadyExists);
  EXPECT_CODE(project.MoveAssets(assets("d/b"), folder("d/sub"), moved, {}),
              kNonCollectionAlreadyExists);
  EXPECT_OK(project.DeleteAssets(assets("d"), force));
  EXPECT_THAT(tree("outside"), ElementsAre("c"));
  EXPECT_EQ(readFile("outside/c"), "secret");
}

}  // namespace
