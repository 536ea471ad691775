#pragma once

#include <memory>

#include "frame/EngineHolder.h"

namespace MVScripting {

// An SDK handle, and also the class object "Morvane", which has no engine.
class Morvane final : public KtCore::LiveObject {
 public:
  static void registerFactory();

  explicit Morvane(std::unique_ptr<EngineHolder> holder = nullptr);

  // Null for the class object, and after `endEngine`.
  EngineHolder* holder() const { return holder_.get(); }
  void endEngine();

 private:
  std::unique_ptr<EngineHolder> holder_;
};

}  // namespace MVScripting
