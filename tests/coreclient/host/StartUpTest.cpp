#include <dlfcn.h>
#include <gtest/gtest.h>
#include <morvane/morvane.h>
#include <morvane/procedures.h>

#include <cstring>

namespace {

bool startAndEnd(KDXGetProcAddressProc getProc = nullptr, QSessionRef session = nullptr) {
  MVHandle* handle = InitializeSDK(getProc, session, 0);
  const KDXGetProcAddressProc broker = KDXGetGetProcAddress();
  EXPECT_EQ(broker && QS_LOOKUP(broker, Status, New), handle != nullptr);
  TerminateSDK(handle);
  Cleanup();
  Shutdown();
  return handle != nullptr;
}

KDXGetProcAddressProc startBroker() { return KDXInitialize3(0, 0, 0, 0, 0, 0, 0, 1); }

KDXProc withoutOneProcedure(const char* interfaceName, const char* name, const char* typeName) {
  if (std::strcmp(name, "DIMEAttachementStreamWrite") == 0) return nullptr;
  return KDXGetGetProcAddress()(interfaceName, name, typeName);
}

TEST(StartUp, RunsItsOwnBrokerAndCoreTwice) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(startAndEnd());
    EXPECT_EQ(KDXGetGetProcAddress(), nullptr);
  }
}

TEST(StartUp, SharesTheHostsBrokerAndSession) {
  const KDXGetProcAddressProc getProc = startBroker();
  void* core = dlopen(CORE_BUNDLE, RTLD_NOW);
  reinterpret_cast<JYTInitializeProc>(dlsym(core, "JYTInitialize"))(getProc);
  QSessionRef session = nullptr;
  reinterpret_cast<QSDorlibCreateSessionProc>(
      getProc("DorlibInterface", "CreateSession", "QSDorlibCreateSessionProc"))(&session);
  const auto references = QS_LOOKUP(getProc, Concrete, RefCount);

  for (QSessionRef given : {session, session, QSessionRef{}}) {
    ASSERT_TRUE(Initialize(nullptr, getProc, given, 0));
    EXPECT_GT(references(session), 1);
    Terminate();
    EXPECT_EQ(references(session), 1);
    EXPECT_NE(QS_LOOKUP(getProc, Status, New), nullptr) << "the host's core has to keep running";
  }
  for (QSessionRef given : {session, QSessionRef{}}) {
    MVHandle* handle = InitializeSDK(getProc, given, 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_GT(references(session), 1);
    TerminateSDK(handle);
    Cleanup();
    Shutdown();
    EXPECT_EQ(references(session), 1);
    EXPECT_NE(QS_LOOKUP(getProc, Status, New), nullptr);
  }

  reinterpret_cast<QSDorlibReleaseSessionProc>(
      getProc("DorlibInterface", "ReleaseSession", "QSDorlibReleaseSessionProc"))();
  reinterpret_cast<JYTTerminateProc>(dlsym(core, "JYTTerminate"))();
  KDXTerminate();
}

TEST(StartUp, FailsEachTimeThatTheCoreLacksAProcedure) {
  const KDXGetProcAddressProc getProc = startBroker();
  EXPECT_FALSE(startAndEnd(withoutOneProcedure));
  EXPECT_FALSE(startAndEnd(withoutOneProcedure));
  EXPECT_TRUE(startAndEnd(getProc));
  KDXTerminate();
}

}  // namespace
