// Two users work at random on a few names, files and folders alike, and never pass a flag that
// clobbers. Whatever they wrote has to stay in their working folder or be in the store.
// --gtest_random_seed picks another course of events.

#include <random>
#include <set>

#include "Client.h"

namespace {

// Names are dropped, so a file that was moved or renamed still counts as kept. The folder must
// exist, or the iterator throws.
std::set<std::string> contentsBelow(const fs::path& folder) {
  std::set<std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents.insert(readFile(entry));
  }
  return contents;
}

class RandomWork : public testing::Test {
 protected:
  std::string anyName() { return {"abc"[random_() % 3]}; }
  // Three names on at most two levels give twelve paths, so the same name soon stands for a file
  // at one time and a folder at another.
  std::string anyPath() { return random_() % 2 ? anyName() : anyName() + "/" + anyName(); }
  std::string anyFolder() { return random_() % 2 ? "" : anyName(); }

  void edit(const fs::path& folder) {
    const fs::path path = folder / anyPath();
    std::error_code inTheWay;
    if (random_() % 8 == 0) fs::remove_all(path, inTheWay);
    if (random_() % 8 == 0) return;
    // Where a file stands in the parent's place this fails, the stream then does not open, and
    // nothing is written.
    fs::create_directories(path.parent_path(), inTheWay);
    std::ofstream(path) << ++edits_;
  }

  // Some choices cannot succeed, such as renaming what is not there; the status goes back to the
  // test, which judges it.
  QStatus operate(const Client& client) {
    const QProject& project = client.project;
    const std::string path = anyPath();
    QAssetList assets;
    QAsset asset;
    switch (random_() % 12) {
      case 0: return client.checkIn(path);
      case 1: return client.download(path, {Flag::kForceDownload});
      case 2: return client.rename(path, anyName());
      case 3:
        return project.MoveAssets(client.assets(path), client.folder(anyFolder()), assets, {});
      case 4: return project.DuplicateAsset(client.asset(path), text(anyName()), asset, {});
      case 5: return project.DeleteAssets(client.assets(path), {});
      case 6: return project.DeleteAssets(client.assets(path), {Flag::kServer});
      case 7: project.ExploreDeletedAssets(assets, {}); return project.UnDeleteAssets(assets, {});
      case 8: return project.RollForward(client.version(path, 1), QString(), {});
      case 9: return project.RemoveReplicas(client.assets(anyFolder()), {});
      case 10: return client.download();
      default: return client.checkIn();
    }
  }

  std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
  // Goes up with each write, so no two edits have the same content and the content alone
  // identifies an edit.
  int edits_ = 0;
};

TEST_F(RandomWork, LosesNoEditAndNoVersion) {
  for (int turn = 0; turn < 30; ++turn) {
    const std::string user = turn % 2 ? "ann" : "bob";
    const Client client(user);
    for (int step = 0; step < 10; ++step) {
      if (random_() % 4 == 0) edit(user);
      // Taken after the edit, so what the user overwrote or removed by hand is not asked for, and
      // before the operation, which may move content between folder and store but lose none.
      std::set<std::string> wanted = contentsBelow(user);
      wanted.merge(contentsBelow(contentFolder()));

      // A refusal is an acceptable result; these three codes are not.
      EXPECT_THAT(operate(client).GetStatusCode(),
                  testing::Not(testing::AnyOf(StatusCode::kNonSpecific, StatusCode::kDiskFailure,
                                              StatusCode::kDatabaseFailure)));
      std::set<std::string> kept = contentsBelow(user);
      kept.merge(contentsBelow(contentFolder()));
      // Needs sorted ranges, which sets are.
      ASSERT_TRUE(std::ranges::includes(kept, wanted)) << "turn " << turn << ", step " << step;
    }
  }
  // Guards against a run in which hardly anything was checked in.
  EXPECT_GT(tree(contentFolder()).size(), 5u);
}

}  // namespace
