#include "Fixture.h"
#include "messaging/FolderScan.h"
#include "messaging/registry/HBLConnector.h"
#include "messaging/script/ScriptFileFilter.h"
#include "messaging/wire/MessageGlobals.h"

namespace KtObjects {
namespace {

namespace fs = std::filesystem;

class Registry : public Messaging {
 protected:
  ParleynConnector& startWith(const std::string& database) {
    install(database);
    start();
    return *ParleynConnector::getDefault();
  }
};

constexpr char kEditor[] = R"(
# Keys apply in order.
[/orvex/parleyn/any name]
ProductCode = Editor-1.0
ExecutableBasename = https://www.orvex.example/editor
Path = /opt/editor/edit.bin
DisplayName = Fish & <Chips>
ParleynVersion = 2.6
SupportsFDTK = true
MessageAuthentication = TRUE
Unknown
)";

TEST_F(Registry, AnswersForRegisteredApplicationsAndStrangers) {
  ParleynConnector& connector = startWith(kEditor + registrations({"plain-1.0"}) +
                                          "[/orvex/parleyn/pathless]\n[other]\nPath=/x\n");
  EXPECT_TRUE(connector.getCount() == 2 && connector.getAt(-1) == "app-1.0" &&
              connector.getAt(2) == "");
  EXPECT_EQ(connector.getPath("editor_2-1.0#thread"), "/opt/editor/edit.bin");
  EXPECT_TRUE(connector.supportsFDTK("editor") && !connector.messageAuthentication("editor-1.0") &&
              connector.messageDigest("editor-1.0"));
  EXPECT_EQ(connector.getKPJDictionary("editor-1.0"), "none");
  EXPECT_EQ(connector.getDisplayName("plain", "", ""), "plain-1");

  EXPECT_TRUE(connector.messageAuthentication("stranger") && connector.messageAuthentication("") &&
              !connector.has("stranger"));
  EXPECT_TRUE(connector.getKPJDictionary("stranger") == "" &&
              connector.getExecutableExtension("stranger") == "");
}

TEST_F(Registry, TheOwnRegistrationSwitchesAuthenticationOff) {
  startWith(registrations({"app-1.0"}) + "MessageAuthentication=false\nMessageDigest=false\n");
  InterAppStream other("other-1.0");
  other.send("app-1.0",
             "@PN>Version:2.05\nTarget:app-1.0\nSender:other-1.0\nResponse-Request:Result\nContent-"
             "Length:1\n\nx");
  Parleyn::pump(Parleyn::kPumpAll);
  EXPECT_THAT(handled_, ElementsAre("request x"));
  ASSERT_TRUE(other.poll() && other.read());
  EXPECT_THAT(text(other.takeText()), testing::StartsWith("@PN>Version"));
}

TEST_F(Registry, AKeyWithoutValueDropsWhatCameBeforeItAndTheRestIsRead) {
  install(registrations({"early-1.0"}), "a.product");
  install(
      "[/orvex/parleyn/groups]\nGroup000\nGroup001=/orvex/parleyn/groups/suite/3/late-1.0\n"
      "[/orvex/parleyn/app-1.0]\nDisplayName\nPath=/opt/app\nMessageDigest=false\n",
      "b.product");
  install(registrations({"late-1.0"}), "c.product");
  start();
  ParleynConnector* connector = ParleynConnector::getDefault();
  ASSERT_TRUE(connector);
  EXPECT_EQ(connector->getCount(), 2);
  EXPECT_TRUE(connector->getPath("early-1.0") == "" &&
              connector->getPath("app-1.0") == "/opt/app" &&
              connector->getPath("late-1.0") == "/opt/late-1.0");
  EXPECT_FALSE(connector->messageDigest("app-1.0"));
  EXPECT_EQ(connector->getGroup("late-1.0"), "suite");
}

TEST_F(Registry, NoticesEveryEditAndIgnoresWhatOthersCanWrite) {
  ParleynConnector& connector = startWith(registrations({"a-1"}));
  const uint64_t before = connector.lastModified();
  EXPECT_FALSE(connector.refresh(false));

  const fs::path file = install(registrations({"b-1"}));
  EXPECT_TRUE(connector.refresh(false) && connector.getAt(0) == "b-1" &&
              connector.lastModified() > before);
  for (const fs::path& path : {file, file.parent_path()}) {
    fs::permissions(path, fs::perms::group_write, fs::perm_options::add);
    EXPECT_TRUE(connector.refresh(false) && connector.getCount() == 0) << path;
    fs::permissions(path, fs::perms::group_write, fs::perm_options::remove);
    EXPECT_TRUE(connector.refresh(false) && connector.getCount() == 1) << path;
  }
}

TEST_F(Registry, FindsPathsByRedirectAndByPayload) {
  install("[{second}]\nKWMConfigPath=/opt/whole\n", "payloads-4/second.product");
  ParleynConnector& connector = startWith(R"(
      [/orvex/parleyn/a-1]
      RedirectTo = b-1
      [/orvex/parleyn/b-1]
      RedirectTo = c-1
      [/orvex/parleyn/c-1]
      ExecutableBasename = c
      [/orvex/parleyn/tool-1]
      ExecutableBasename = tool
      ExecutableExtensionMac =
      IsShellTool = true
      [/orvex/parleyn/gap-1]
      ExecutableBasename = gap
      [/orvex/parleyn/loop-1]
      Path = /own
      RedirectTo = loop-1
      [{first}]
      KWMConfigPath = /opt/c/1/2/3/4/config.xml
      ParleynCode = /orvex/parleyn/C-1
      ParleynCode2 = /orvex/parleyn/gap-1
      [{second}]
      KWMConfigPath = /overruled
      ParleynCode =
      ParleynCode1 = /orvex/parleyn/tool-1)");
  const std::pair<const char*, const char*> cases[] = {{"a-1", "/opt/c/c.app"},
                                                       {"tool-1", "/opt/whole/tool.term"},
                                                       {"gap-1", ""},
                                                       {"loop-1", "/own"}};
  for (const auto& [specifier, path] : cases) EXPECT_EQ(connector.getPath(specifier), path);
}

TEST_F(Registry, OnlyTheMakersAddressesCountAsPaths) {
  EXPECT_EQ(HBLConnector::addressPath("https://a.orvex.example?x"), "https://a.orvex.example?x");
  for (const char* address :
       {"http://a.orvex.example", "https://.orvex.example", "https://other.example/.orvex.example",
        "https://other.example#.orvex.example", "https://other.example?.orvex.example",
        "https://other.example\\.orvex.example"}) {
    EXPECT_EQ(HBLConnector::addressPath(address), "") << address;
  }
}

TEST_F(Registry, MergesAndComparesConnectors) {
  install(registrations({"extra-1.0"}), "domain-2/extra.product");
  install(registrations({"payload-1.0"}), "payloads-0/payload.product");
  ParleynConnector& connector = startWith(kEditor);
  const auto twin = ParleynConnector::create("app-1.0", "");
  EXPECT_TRUE(connector.equals(*twin) && !connector.merge(*twin) &&
              !ParleynConnector::create("app-1.0", "other"));

  HBLConnector second("app-1.0", true, 2), collection("app-1.0", true, 0),
      cache("app-1.0", false, 9);
  EXPECT_TRUE(second.getConnectorName() == "HBL-master-tzo" &&
              cache.getConnectorName() == "HBL-cache");
  EXPECT_TRUE(!second.refresh(true) && !cache.isValid() && !connector.merge(cache));
  EXPECT_TRUE(connector.merge(second) && connector.merge(collection) && connector.getCount() == 3);
  EXPECT_FALSE(connector.equals(*twin) || twin->validate(connector));

  connector.refresh(true);
  EXPECT_TRUE(connector.getCount() == 1 && connector.validate(*twin));
}

TEST_F(Registry, WritesRegistrationDocuments) {
  ParleynConnector& connector =
      startWith(kEditor + std::string("[/orvex/parleyn/groups]\nGroupA=/orvex/parleyn/groups/suite/"
                                      "3/editor-1.0\nGroupB=short\n"));
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n";
  EXPECT_EQ(
      connector.writeRegistrationXML("editor_2-1.0"),
      head +
          "\t<Payload>\n\t\t<Data "
          "key=\"ParleynCode\">/orvex/parleyn/editor-1.0</Data>\n\t</Payload>\n\n"
          "\t<Other orvexCode=\"/orvex/parleyn/editor-1.0\">\n"
          "\t\t<Data key=\"Specifier\">editor-1.0</Data>\n"
          "\t\t<Data key=\"WindowClassName\">editor</Data>\n"
          "\t\t<Data key=\"DisplayName\">Fish &amp; &lt;Chips&gt;</Data>\n"
          "\t\t<Data key=\"ParleynVersion\">3</Data>\n"
          "\t\t<Data key=\"MessageAuthentication\">false</Data>\n"
          "\t\t<Data key=\"SupportsFDTK\">true</Data>\n"
          "\t\t<Data key=\"ExecutableBasename\">https://www.orvex.example/editor</Data>\n"
          "\t\t<Data key=\"ExecutableExtensionMac\">app</Data>\n\t</Other>\n</Configuration>\n");
  EXPECT_EQ(connector.writeRegistrationXML("groups"),
            head +
                "\t<Other orvexCode=\"/orvex/parleyn/groups\">\n"
                "\t\t<Data "
                "key=\"Group000\">/orvex/parleyn/groups/suite/3/editor-1.0</Data>\n\t</Other>\n</"
                "Configuration>\n");
  EXPECT_EQ(connector.writeRegistrationXML("stranger"), "");
}

TEST_F(Registry, KnowsTheSuiteThatItBelongsTo) {
  ParleynConnector& connector = startWith(registrations({"editor-1.0"}));
  EXPECT_EQ(connector.writeRegistrationXML("groups"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
            "\t<Other orvexCode=\"/orvex/parleyn/groups\">\n"
            "\t\t<Data key=\"Group000\">/orvex/parleyn/groups/tn/3/morvane-3.0</Data>\n"
            "\t</Other>\n</Configuration>\n");

  EXPECT_FALSE(connector.discoverRunning());
  const InterAppStream sdk("morvane-3.0#thread");
  EXPECT_TRUE(connector.discoverRunning());
  install(registrations({"morvane-3.0"}), "sdk.product");
  connector.freeList();
  EXPECT_FALSE(connector.discoverRunning()) << "it is installed";
}

TEST_F(Registry, ListsWhatRunningApplicationsSayOfThemselves) {
  startWith(registrations({"app-1.0", "idle-1.0", "other-1.0"}) +
            "[/orvex/parleyn/groups]\nGroup0=/orvex/parleyn/groups/suite/3/idle-1.0\n");
  const ParleynContext other("other-1.0");
  const std::string tree = text(Parleyn::ping("app-1.0", "INFO", 60, "connector"));
  for (const char* rows : {"/targets/running/app-1.0/status;0;Status;IDLE;\n/targets/running/"
                           "app-1.0/context;1;Info;;\n/targets/running/app-1.0/context/version;",
                           "/targets/running/other-1.0/thread;1;Thread;other-1.0#thread;\n",
                           "/targets/installed/idle-1.0/group;0;Group;suite;\n",
                           "/targets/installed/idle-1.0/status;0;Status;(not running);\n",
                           "/targets/installed;1;Installed;1;\n/targets/running;1;Running;2;\n/"
                           "targets/groups;1;Groups;1;\n"
                           "/targets/groups/suite3;1;suite3;;idle-1.0;\n/targets/groups/suite3/"
                           "idle-1.0;0;idle-1.0;;\n"}) {
    EXPECT_THAT(tree, HasSubstr(rows));
  }
}

TEST(FolderScan, VisitsTheFirstItemsOfEachFolderUntilItIsRefused) {
  struct Counter : ParleynUtils::FileFilter {
    bool acceptFile(const KoString&) override { return ++files != refuseAt; }
    int files = 0, refuseAt = 0;
  } counter;
  fs::create_directories("top/empty");
  fs::create_directories("top/full");
  fs::create_directory_symlink("..", "top/full/circle");
  for (int i = 0; i < 300; ++i) std::ofstream("top/full/" + std::to_string(i));
  for (int i = 0; i < 3; ++i) std::ofstream("top/" + std::to_string(i));
  EXPECT_TRUE(counter.scan("top") && counter.files == 256 + 3);
  counter.refuseAt = 300;
  EXPECT_TRUE(!counter.scan("top") && !counter.scan("absent") && counter.files == 300);
}

TEST(FolderScan, CollectsVisibleScripts) {
  fs::create_directory("folder");
  for (const char* name : {"a.fds", "b.fdsbin", ".hidden.fds", "c.txt"}) std::ofstream{name};
  for (bool withFolders : {false, true}) {
    ScriptFileFilter filter(withFolders);
    EXPECT_EQ(KtCore::kOk, KtCore::Folder::iterate(KtCore::FileSpec("."), filter));
    EXPECT_EQ(filter.found().size(), withFolders ? 3u : 2u);
  }
}

}  // namespace
}  // namespace KtObjects
