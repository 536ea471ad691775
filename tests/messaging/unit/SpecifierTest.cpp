#include "Fixture.h"
#include "messaging/Targets.h"
#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {
namespace {

TEST(Specifier, SplitsAtTheFirstSeparators) {
  const std::pair<const char*, const char*> cases[] = {
      {"APP_2-3.0-de_DE#Thread", "app|2|3.0|de_de|thread"},
      {"app-de_de", "app|||de_de|"},
      {"app-x-y", "app|||x-y|"},
      {"app#a-b_c#d", "app||||a-b_c#d"},
      {"app-3.0", "app||3.0||"},
      {nullptr, "||||"}};
  for (const auto& [written, parts] : cases) {
    const Specifier s(written);
    EXPECT_EQ(concat(s.getName(), '|', s.getInstance(), '|', s.getVersion(), '|', s.getLocale(),
                     '|', s.getSubTarget()),
              parts);
  }
  EXPECT_TRUE(!Specifier(std::string(255, 'a')).empty() &&
              Specifier(std::string(256, 'a')).empty());
}

TEST(Specifier, TheCurrentLocaleComesFromTheEnvironment) {
  setenv("LANG", "fr_FR@euro", true);
  const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "de_de"},
                                                       {"C.UTF-8", "en_us"},
                                                       {"", "fr_fr"},
                                                       {"much_too_long_for_one", "en_us"}};
  for (const auto& [setting, locale] : cases) {
    setenv("LC_ALL", setting, true);
    EXPECT_EQ(currentLocale(), locale);
  }
}

class Resolution : public Messaging {
 protected:
  void startWith(const std::string& database, const char* own = "app-1.0") {
    stop();
    setenv("LC_ALL", "en_US", true);
    install(database);
    start(own);
  }

  static KoString resolved(const char* specifier) { return Specifier(specifier, true); }

  static std::string groups(std::initializer_list<std::string> entries) {
    std::string content = "[/orvex/parleyn/groups]\n";
    for (int i = 0; const std::string& entry : entries)
      content += "Group" + std::to_string(i++) + "=/orvex/parleyn/groups/" + entry + "\n";
    return content;
  }
};

TEST_F(Resolution, PicksByVersionAndLocale) {
  startWith(registrations(
      {"ed-2.0-de_de", "ed-2.0-en_us", "ed-3.0-de_de", "ed-3.0-fr_fr", "ed-99.0-en_us"}));
  const std::pair<const char*, const char*> cases[] = {
      {"ED", "ed-2.0-en_us"},     {"ed_4#sub", "ed_4-2.0-en_us#sub"},
      {"ed-2", "ed-2.0-en_us"},   {"ed-3.0", "ed-3.0-fr_fr"},
      {"ed-99", "ed-99.0-en_us"}, {"ed-de_de", "ed-de_de"},
      {"ED-4.0", "ed-4.0"},       {"Other", "other"}};
  for (const auto& [asked, found] : cases) EXPECT_EQ(resolved(asked), found);

  const InterAppStream running("ed-3.0-de_de#thread");
  EXPECT_EQ(resolved("ed"), "ed-3.0-de_de");

  startWith(registrations({"ed-4.0-de_de", "ed-2.0-en_us"}));
  EXPECT_EQ(resolved("ed"), "ed-4.0-de_de") << "the list's order counts";
}

TEST_F(Resolution, KeepsTheInstanceAskedFor) {
  startWith(registrations({"ed_1-5.0", "ed_3-6.0-en_us"}));
  const std::pair<const char*, const char*> cases[] = {{"ed-5.0", "ed-5.0"},
                                                       {"ed", "ed-6.0-en_us"},
                                                       {"ed_1-5.0", "ed_1-5.0"},
                                                       {"ed_2", "ed_2-6.0-en_us"},
                                                       {"ed-6.0#sub", "ed-6.0-en_us#sub"}};
  for (const auto& [asked, found] : cases) EXPECT_EQ(resolved(asked), found) << asked;

  const InterAppStream running("ed_1-5.0#thread");
  EXPECT_EQ(resolved("ed"), "ed_1-5.0") << "a running instance is a target of its own";
}

TEST_F(Resolution, SetsOnlyAVersionOrLocaleThatIsInstalled) {
  startWith(registrations({"ed-2.1-en_us", "ed-2.5-en_us", "ed-2.7-de_de", "ed-3.0-en_us"}));
  Specifier specifier("ed_1-9#sub");
  EXPECT_FALSE(specifier.setVersion("4") || specifier.setLocale("en_us"));
  EXPECT_TRUE(specifier.setVersion("-2.99"));
  EXPECT_STREQ(specifier.data(), "ed_1-2.5-en_us#sub");

  specifier = Specifier("ed-2.7");
  EXPECT_TRUE(!specifier.setLocale("") && specifier.setLocale("de_de"));
  EXPECT_STREQ(specifier.data(), "ed-2.7-de_de");
}

TEST_F(Resolution, PrefersTheMemberOfTheOwnGroup) {
  const std::string database = registrations({"app-1.0", "app-2.0", "ed-5.0", "ed-6.0", "ed-7.0"}) +
                               groups({"suite/9/app-1.0", "suite/9/ed-5.0", "suite/10/ED-6.0",
                                       "suite/10/app-2.0", "old/2/ed-6.0"});
  startWith(database, "app-1.0");
  EXPECT_EQ(resolved("ed#sub"), "ed-5.0#sub");
  startWith(database, "app-2.0");
  EXPECT_EQ(resolved("ed"), "ed-6.0");

  ParleynConnector& connector = *ParleynConnector::getDefault();
  KoString version = "stale";
  EXPECT_TRUE(connector.getGroup("ed-6.0", &version) == "suite" && version == "10");
  EXPECT_TRUE(connector.getGroup("ed-7.0", &version) == "" && version == "");
  EXPECT_EQ(connector.findGroupMember("ed", "suite", "9"), "ed-5.0");
  EXPECT_EQ(connector.findGroupMember("ed", "suite", "3"), "ed-7.0");
  EXPECT_EQ(connector.findInGroup("stranger", "ed", "suite"), "ed-6.0");
}

TEST_F(Resolution, AnOwnNameWithoutVersionDoesNotRecurse) {
  startWith(registrations({"ed-5.0", "ed-6.0"}) + groups({"suite/1/app-1.0", "suite/1/ed-5.0"}),
            "app");
  EXPECT_EQ(resolved("ed"), "ed-5.0");
  main_.reset();
  EXPECT_EQ(resolved("ed"), "ed-5.0");
}

TEST_F(Resolution, AWildcardMeansTheLatestOrARunningRelease) {
  startWith(registrations({"ed-2.1", "ed-2.5", "ed-3.0"}) +
            groups({"suite/1/app-1.0", "suite/1/ed-2.*", "suite/1/gone-1.0"}));
  EXPECT_EQ(resolved("ed"), "ed-2.5");
  const InterAppStream running("ed-2.1#thread");
  EXPECT_EQ(resolved("ed"), "ed-2.1");
  EXPECT_EQ(ParleynConnector::getDefault()->findInGroup("app-1.0", "gone", "suite"), "");
}

}  // namespace
}  // namespace KtObjects
