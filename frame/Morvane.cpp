#include "frame/Morvane.h"

namespace MVScripting {

void Morvane::registerFactory() { addFactory(*KtCore::makeRef<Morvane>()); }

Morvane::Morvane(std::unique_ptr<EngineHolder> holder)
    : LiveObject("Morvane"), holder_(std::move(holder)) {}

void Morvane::endEngine() { holder_.reset(); }

}  // namespace MVScripting
