/*
 * Checks what the store remembers about files beyond their content: typed attributes, XMP and
 * search results. Each test fills a working folder, checks it in through a Client and reads the
 * answers back. The attribute test closes its Client and opens another, so its values must come
 * from the store rather than from the first client's memory.
 */
#include "Client.h"

namespace {

// Needs a and b to be checked in already, because the node values refer to them. It is called
// again after the restart, so Equals compares nodes that two different clients looked up.
QAttributeList everyType(const Client& client) {
  const QString space = text("ns");
  QAttributeList list;
  list.SetStringValue(space, text("title"), text("Größe"));
  list.SetInt32Value(space, text("rating"), -5);
  list.SetBoolValue(space, text("final"), true);
  list.SetDateTimeValue(space, text("due"), QDateTime(1.5));
  // The length is passed because the second of the three bytes is a null, where a C string would
  // end.
  list.SetBuffer(space, text("raw"), "a\0\xFF", 3);
  list.SetNode(space, text("from"), QCast<QNode>(client.version("a", 1)));
  list.SetNodeContainer(
      space, text("see"),
      listOf<QNodeList>(client.node("b"), QCast<QNode>(client.project), QCast<QNode>(client.server),
                        client.project.GetSpecialNode(SpecialNode::kProjectTrash)));
  return list;
}

TEST(Metadata, EveryTypeSurvivesARestart) {
  writeFile("ann/a", "a");
  writeFile("ann/b", "b");
  {
    Client ann;
    ann.checkIn();
    EXPECT_OK(ann.project.SetAssetMetadata(ann.asset("a"), everyType(ann), {}));
    // Only b changes, so CheckIn2 makes version 2 of b with the list, while a stays at version 1,
    // whose own metadata is empty although the asset has some.
    writeFile("ann/b", "edited");
    EXPECT_OK(ann.project.CheckIn2(ann.assets(""), QString(), everyType(ann), {}));
  }
  Client ann;
  EXPECT_TRUE(ann.asset("a").GetAssetMetadata().Equals(everyType(ann)));
  EXPECT_TRUE(ann.version("b", 2).GetVersionMetadata().Equals(everyType(ann)));
  EXPECT_EQ(ann.version("a", 1).GetVersionMetadata().GetAttributeCount(), 0);
}

TEST(Search, EachOperatorSelectsItsFiles) {
  Client ann;
  writeFile("ann/Äpfel.txt", "123456789");
  writeFile("ann/d/beta.png", "1234567890");
  writeFile("ann/d/gamma.txt", "");
  ann.checkIn();
  QAttributeList rated;
  rated.SetInt32Value(text("ns"), text("rating"), 3);
  ann.project.SetAssetMetadata(ann.asset("d/beta.png"), rated, {});

  const std::string a = "Äpfel.txt", b = "beta.png", g = "gamma.txt";
  // The files hold 9, 10 and 0 bytes, so the value 9 tells the comparisons apart: GREATER finds b,
  // LESS finds g, GREATER_EQUAL finds a and b. A file without a rating counts as NOT_EQUALS 3, and
  // a size compared with something that is no number matches nothing.
  const struct {
    const char *property, *comparison, *value;
    std::vector<std::string> found;
  } cases[] = {
      {"rating", "EXISTS", "", {b}},
      {"rating", "NOT_EXISTS", "", {a, g}},
      {"name", "EQUALS", "äPFEL.txt", {a}},
      {"rating", "NOT_EQUALS", "3", {a, g}},
      {"size", "GREATER", "9", {b}},
      {"size", "LESS", "9", {g}},
      {"size", "GREATER_EQUAL", "9", {a, b}},
      {"size", "7", "9", {a, g}},
      {"mimeType", "CONTAINS", "text", {a, g}},
      {"user", "NOT_CONTAINS", "nn", {}},
      {"name", "STARTS_WITH", "be", {b}},
      {"name", "ENDS_WITH", ".txt", {a, g}},
      {"modified", "GREATER", "2001-01", {a, b, g}},
      {"size", "GREATER", "many", {}},
  };
  for (const auto& [property, comparison, value, found] : cases) {
    const auto conditions =
        listOf<QSearchPropertyList>(QSearchProperty(text(property), text(comparison), text(value)));
    QAssetList results;
    EXPECT_OK(
        ann.project.Search(ann.assets(""), conditions, true, false, results, {Flag::kIgnoreCase}));
    EXPECT_THAT(namesOf(results), testing::UnorderedElementsAreArray(found))
        << property << " " << comparison;
  }
}

std::vector<std::string> textsOf(const QStringList& list) {
  std::vector<std::string> texts;
  for (int32_t index = 0; index < list.Size(); ++index) texts.push_back(utf8(list.GetAt(index)));
  return texts;
}

// Each file answers for the last search that looked at it, and a search of other files keeps that.
TEST(Search, AFileNamesItsVersionsThatTheLastSearchMatched) {
  Client ann;
  writeFile("ann/a", "12345");
  writeFile("ann/b", "1");
  ann.checkIn();
  // Version 1 of a has five bytes and version 2 has one, so a search for more than 3 can find a
  // only by its old version.
  writeFile("ann/a", "1");
  ann.checkIn();
  const auto search = [&](const char* scope, const char* size) {
    QAssetList results;
    const auto longer =
        listOf<QSearchPropertyList>(QSearchProperty(text("size"), text("GREATER"), text(size)));
    EXPECT_OK(ann.project.Search(ann.assets(scope), longer, true, true, results, {}));
    return namesOf(results);
  };
  const auto matched = [&](const char* path) {
    return textsOf(ann.file(path).CollectVersionSearchResult());
  };

  EXPECT_THAT(search("", "3"), ElementsAre("a"));
  EXPECT_THAT(matched("a"), ElementsAre("1"));
  EXPECT_THAT(matched("b"), ElementsAre());
  EXPECT_THAT(search("b", "0"), ElementsAre("b"));
  EXPECT_THAT(matched("a"), ElementsAre("1"));
  EXPECT_THAT(matched("b"), ElementsAre("1"));
  // Five is not more than 5, so a was looked at and matched nothing, which clears its earlier
  // answer.
  EXPECT_THAT(search("", "5"), ElementsAre());
  EXPECT_THAT(matched("a"), ElementsAre());
}

// The bytes stay where GetXMP put them until the same file is asked again.
TEST(Metadata, XmpBytesOutliveTheCallUntilTheFileIsAskedAgain) {
  Client ann;
  writeFile("ann/a", "a");
  writeFile("ann/b", "b");
  ann.checkIn();
  EXPECT_OK(ann.project.SetXMP(ann.file("a"), "<a/>", 4, {}));
  EXPECT_OK(ann.project.SetXMP(ann.file("b"), "<bb/>", 5, {}));

  const void* first = nullptr;
  int32_t firstSize = 0;
  ASSERT_TRUE(ann.file("a").GetXMP(first, firstSize));
  const void* second = nullptr;
  int32_t secondSize = 0;
  ASSERT_TRUE(ann.file("b").GetXMP(second, secondSize));
  // Asks for b a second time, now as an asset; neither request may disturb the bytes that first
  // points to.
  ASSERT_TRUE(QCast<QAsset>(ann.file("b")).GetXMP(second, secondSize));
  EXPECT_EQ(std::string(static_cast<const char*>(first), firstSize), "<a/>");
  EXPECT_EQ(std::string(static_cast<const char*>(second), secondSize), "<bb/>");
}

}  // namespace
