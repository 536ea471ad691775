#pragma once

#include <atomic>
#include <memory>

#include "messaging/Parleyn.h"
#include "support/KoVector.h"

namespace KtObjects {

class ParleynConnector;
class ParleynThread;

// A process's endpoints, its serial numbers and its message thread. Any thread may call anything;
// the lock is held for short reads only. Endpoints that outlive their context are closed.
class ParleynContext final : public KoLockable {
 public:
  // Starts the message thread.
  explicit ParleynContext(const KoString& specifier);
  ~ParleynContext() override;

  // The process context, after waiting for a set-up that is under way.
  static ParleynContext* processContext();

  // The same without waiting, for callers that hold a lock or run on a messaging thread.
  static ParleynContext* current();
  static Parleyn* currentMainEndpoint();

  // Ends the present process context; a new one takes over its endpoints.
  static void setProcessContext(std::unique_ptr<ParleynContext> context);

  int32_t nextSerialNumber();

  Parleyn* getMainEndpoint() const { return mainEndpoint_; }
  void setMainEndpoint(Parleyn* endpoint) { mainEndpoint_ = endpoint; }

  // Lookups answer null when there is no such endpoint.
  int getEndpointCount() const;
  Parleyn* getEndpoint(int index) const;
  Parleyn* findEndpoint(std::string_view name) const;
  Parleyn* hasEndpoint(const Parleyn* endpoint) const;

  bool isLogging() const { return logging_; }
  void setLogging(bool on) { logging_ = on; }

  ParleynThread& getThread() const { return *thread_; }
  ParleynConnector* getConnector() const;

  // The main endpoint's name, else the thread's, without a sub-target.
  KoString getOwnSpecifier() const;

  // Takes over the other's endpoints, and goes on from its serial number if that is higher.
  void merge(ParleynContext& other);

  void writeDiagnostics(KoString& out, std::string_view path) const;

 private:
  friend class Parleyn;

  // For Parleyn::setContext. Removal waits for the message thread's cycle to end.
  void addEndpoint(Parleyn* endpoint);
  void removeEndpoint(Parleyn* endpoint);

  void shutDown();

  uint32_t serialCounter_ GUARDED_BY(this);
  KoVector<Parleyn> endpoints_ GUARDED_BY(this);
  std::atomic<Parleyn*> mainEndpoint_ = nullptr;
  std::atomic<bool> logging_ = false;
  const std::unique_ptr<ParleynThread> thread_;
};

}  // namespace KtObjects
