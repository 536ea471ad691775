#include "coreclient/BrokerClient.h"

#include <optional>

#include "Support.h"
#include "coreclient/BrokerErrors.h"
#include "coreclient/CoreLoader.h"

namespace {

using namespace KDX_T_NMT;
using testing::StrEq;
using testing::ThrowsMessage;

std::string hidden;

// The running broker, less the interface or procedure called `hidden`.
KDXProc partialBroker(const char* interfaceName, const char* name, const char* typeName) {
  if (hidden == interfaceName || hidden == name) return nullptr;
  return KDXGetGetProcAddress()(interfaceName, name, typeName);
}

bool isBound() { return LookupBrokerProc("KDX", "KDXReportError", "KDXReportError") != nullptr; }

bool coreRuns() { return KDXGetGetProcAddress() && QS_LOOKUP(KDXGetGetProcAddress(), Status, New); }

class HostBroker : public testing::Test {
 protected:
  HostBroker() { KDXInitialize3(0, 0, 0, 0, 0, 0, 0, 1); }
  ~HostBroker() override { KDXTerminate(); }
};

TEST_F(HostBroker, AFailedAttachIsUndone) {
  EXPECT_FALSE(AttachBrokerClient(nullptr));
  for (const char* missing : {"KDXIsMultiThreaded", "KDXErrorInterface", "GetCString"}) {
    hidden = missing;
    EXPECT_FALSE(AttachBrokerClient(partialBroker)) << missing;
    EXPECT_FALSE(isBound());
  }
  for (const char* missing : {"KDXContainerInterface", "GetBlockSize"}) {
    hidden = missing;
    EXPECT_THAT([] { AttachBrokerClient(partialBroker); },
                ThrowsMessage<CKDXError>(StrEq("Missing Interface")));
    EXPECT_FALSE(isBound());
  }

  hidden = "";
  EXPECT_TRUE(AttachBrokerClient(partialBroker));
  EXPECT_TRUE(isBound());
  DetachBrokerClient();
}

TEST_F(HostBroker, AFailedCoreStartIsUndone) {
  ASSERT_TRUE(AttachBrokerClient(partialBroker));
  hidden = "VisualTest";
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([] { AcquireCoreFramework(partialBroker); },
                testing::Throws<CKDXError>(testing::Property(&CKDXError::component, "KDX")));
    EXPECT_FALSE(coreRuns());
  }

  hidden = "";
  EXPECT_TRUE(AcquireCoreFramework(partialBroker));
  ReleaseCoreFramework();
  EXPECT_FALSE(coreRuns());
  DetachBrokerClient();
}

TEST_F(HostBroker, AnUnfitBrokerLeavesAConnectionWithoutSession) {
  hidden = "KDXReportError";
  EXPECT_FALSE(CoreConnection(partialBroker, nullptr).session());
}

TEST_F(HostBroker, ErrorsAreThrownAsWhatTheyMean) {
  ASSERT_TRUE(AttachBrokerClient(partialBroker));
  const auto coreError = reinterpret_cast<KDXGetCoreErrorProc>(
      LookupBrokerProc("KDXErrorInterface", "GetCoreError", "KDXGetCoreErrorProc"));
  EXPECT_THROW(ThrowBrokerError(coreError(1)), std::bad_alloc);
  EXPECT_THROW(ThrowBrokerError(coreError(0)), CKDXError);
  EXPECT_STREQ(CKDXError().what(), "Invalid CKDXError");
  DetachBrokerClient();
}

TEST(BrokerClient, NothingIsAcquiredWhileUnbound) {
  EXPECT_THAT(Dorlib::LoadInterfaces,
              ThrowsMessage<WZTException>(StrEq("couldn't construct Dorlib")));
  EXPECT_FALSE(Dorlib().CreateSession());
  EXPECT_THROW(QString(), WZTException);

  StartBrokerClient(0, 0, 0);
  EXPECT_TRUE(QStatus().IsSuccess()) << "the failed start is tried again";
  StopBrokerClient();
}

TEST(BrokerClient, TheCoreEndsWithItsLastUserAndRestarts) {
  const KDXGetProcAddressProc getProc = StartBrokerClient(0, 0, 0);
  ReleaseCoreFramework();
  for (int round = 0; round < 2; ++round) {
    AcquireCoreFramework(getProc);
    AcquireCoreFramework(getProc);
    const QString outlivesTheCore(u"late");
    ReleaseCoreFramework();
    EXPECT_TRUE(coreRuns());
    ReleaseCoreFramework();
    EXPECT_FALSE(coreRuns());
    ReleaseCoreFramework();
  }
  StopBrokerClient();
}

TEST(BrokerClient, TheFirstValueStartsTheCore) {
  for (int round = 0; round < 2; ++round) {
    StartBrokerClient(0, 0, 0);
    EXPECT_FALSE(coreRuns());
    EXPECT_TRUE(QStatus().IsSuccess());
    EXPECT_TRUE(coreRuns());
    StopBrokerClient();
  }
}

TEST(BrokerClient, TheBrokerOutlivesTheConnectionThatStartedIt) {
  std::optional<CoreConnection> first(std::in_place, nullptr, nullptr);
  std::optional<CoreConnection> second(std::in_place, KDXGetGetProcAddress(), nullptr);
  EXPECT_EQ(first->session(), second->session());

  first.reset();
  EXPECT_TRUE(coreRuns());
  EXPECT_TRUE(second->session().FindServer(text("localhost"), QString()));
  second.reset();
  EXPECT_EQ(KDXGetGetProcAddress(), nullptr);
}

}  // namespace
