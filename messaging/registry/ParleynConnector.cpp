#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {

bool ParleynConnector::createDefault(const KoString&) { return true; }
ParleynConnector* ParleynConnector::getDefault() { return nullptr; }
void ParleynConnector::deleteDefault() {}

}  // namespace KtObjects
