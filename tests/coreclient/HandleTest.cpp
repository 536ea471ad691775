#include <morvane/procedures.h>

#include <cmath>

#include "Support.h"

namespace {

class Handles : public testing::Test {
 protected:
  int32_t references(const QBase& handle) {
    return QS_LOOKUP(KDXGetGetProcAddress(), Concrete, RefCount)(handle.GetRef());
  }
  QURL url(const char* location) { return QURL(core_.session(), location); }

  CoreConnection core_{nullptr, nullptr};
};

TEST_F(Handles, TextSurvivesTheCore) {
  const std::u16string units = u"Grüße, 世界 🙂";
  EXPECT_EQ(text("Grüße, 世界 🙂").GetUniString(), units);
  EXPECT_EQ(utf8(QFileSpec(QString(units.c_str())).GetFilePath(true)),
            "file://Grüße, 世界 🙂");
  // A byte that is no part of a character is kept, as names on disk need.
  EXPECT_EQ(text("a\xFF").GetUniString(), std::u16string(u"a\xDCFF"));
  EXPECT_EQ(QFileSpec(text("/a\xFF")).GetFilePath(false).GetUniString(),
            std::u16string(u"/a\xDCFF"));
}

TEST_F(Handles, ReferencesShareAndCount) {
  QURL first = url("morvane://localhost/a/b");
  EXPECT_EQ(references(first), 1);
  {
    QURL second = first;
    second = first;
    EXPECT_EQ(second, first);
    EXPECT_EQ(references(first), 2);

    EXPECT_TRUE(first.GetParentURL(second));
    EXPECT_EQ(references(first), 1);
    EXPECT_EQ(references(second), 1);
    EXPECT_FALSE(url("morvane://localhost/").GetParentURL(second));
    EXPECT_FALSE(second) << "an output is given up even when nothing is stored";
  }
  EXPECT_EQ(QCast<QURL>(QCast<QBase>(first)), first);
  EXPECT_FALSE(QCast<QFile>(first));
  EXPECT_EQ(references(first), 1);
}

TEST_F(Handles, ValuesDuplicateButWrappingShares) {
  QAttributeList original;
  const QAttributeList copy = original;
  const QAttributeList wrapped(original.GetRef());
  QAttributeList assigned;
  const QAttributeListRef ownObject = assigned.GetRef();

  original.SetInt32Value(text("ns"), text("n"), 7);
  assigned = original;
  EXPECT_EQ(copy.GetAttributeCount(), 0);
  EXPECT_EQ(wrapped.GetAttributeCount(), 1);
  EXPECT_TRUE(assigned.Equals(original));
  EXPECT_EQ(assigned.GetRef(), ownObject);
}

TEST_F(Handles, ContainersCopeWithBadIndexesAndThemselves) {
  const QURL element = url("a:b");
  QURLList list(nullptr);
  list.Add(element);
  list.Append(list).Assign(list);
  list.Add(list);
  list.InsertAt(3, element);
  list.RemoveAt(-1);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list.GetAt(1), element);
  EXPECT_FALSE(list.GetAt(2));

  QURLList other;
  other = list;
  other.RemoveAll();
  EXPECT_EQ(references(element), 3);
}

TEST_F(Handles, StatusesAreRaisedInPlaceAndNullIsAnError) {
  QStatus status;
  EXPECT_TRUE(status.IsSuccess());
  QInternal::RaiseStatus(status, Severity::kError, text("test"), 1, -1, text("no"), QString());
  EXPECT_TRUE(QStatus(status).IsError());
  EXPECT_EQ(status.GetStatusCode(), 1);
  EXPECT_EQ(status.GetGeneratorCode(), -1);
  EXPECT_EQ(utf8(status.GetStatusGenerator()), "test");
  EXPECT_TRUE(Dorlib::Initialize().IsError());
}

TEST_F(Handles, DatesAreWrittenInUtc) {
  const std::pair<double, const char*> cases[] = {{0, "2001-01-01T00:00:00Z"},
                                                  {-978307200.5, "1969-12-31T23:59:59Z"},
                                                  {4e9, "2127-10-04T07:06:40Z"},
                                                  {NAN, ""},
                                                  {1e300, ""}};
  setenv("TZ", "XXX-5", true);
  for (const auto& [seconds, expected] : cases)
    EXPECT_EQ(utf8(QDateTime(seconds).GetISO8601()), expected);
  EXPECT_EQ(utf8(QDateTime(0.0).GetDateString()), "2001-01-01 05:00:00");
}

TEST_F(Handles, RelativeUrlsLeadBack) {
  const QURL base = url("morvane://localhost/P/a/b/c.txt");
  const std::pair<const char*, const char*> cases[] = {
      {"morvane://localhost/P/a/b/d%20e.txt", "d%20e.txt"},
      {"morvane://localhost/P/a/bc/x?version=2", "../bc/x?version=2"},
      {"morvane://localhost/P/a/b/", "./"},
      {"morvane://localhost/P/a/b/x:y", "./x:y"},
      {"morvane://localhost/", "../../../"},
      {"http://user@[::1]:80/x#y", "http://user@[::1]:80/x#y"},
  };
  for (const auto& [target, relative] : cases) {
    EXPECT_EQ(utf8(base.GetRelativeURLPath(url(target), true)), relative);
    QURL back;
    ASSERT_TRUE(base.GetRelativeURL(text(relative), back));
    EXPECT_STREQ(back.GetURLString(), target);
  }
  EXPECT_FALSE(url("no scheme"));
}

}  // namespace
