#include "platform/ktscript/DataPool.h"
#include "platform/lifetime/Forever.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace KtScript::DataPool {
namespace {

struct Pool {
  std::mutex mutex;
  std::unordered_map<KtCore::String, int32_t> symbols;
  std::vector<KtCore::String> texts{KtCore::String()};  // by symbol
};

// Never destroyed: symbols may be asked for while the process ends.
Pool& pool() {
  static lifetime::Forever<Pool> instance;
  return *instance;
}

}  // namespace

int32_t getSymbol(const KtCore::String& text) {
  if (text.empty()) return 0;
  std::scoped_lock lock(pool().mutex);
  const auto [found, added] =
      pool().symbols.try_emplace(text, static_cast<int32_t>(pool().texts.size()));
  if (added) pool().texts.push_back(text);
  return found->second;
}

KtCore::String getText(int32_t symbol) {
  std::scoped_lock lock(pool().mutex);
  if (symbol <= 0 || static_cast<size_t>(symbol) >= pool().texts.size()) return {};
  return pool().texts[static_cast<size_t>(symbol)];
}

}  // namespace KtScript::DataPool
