#include "messaging/wire/Authentication.h"

#include <cstdlib>
#include <mutex>

#include "messaging/Files.h"
#include "platform/services/Crypto.h"

namespace ParleynUtils {
namespace {

using KtObjects::concat;
using KtObjects::KoString;

constexpr char kUserFolder[] = "/.orvex";
constexpr char kKeyFile[] = "md5";
constexpr size_t kKeyBytes = 16;
constexpr int kLongestCachedKey = 40;

std::mutex keyMutex;
char cachedKey[kLongestCachedKey];
int cachedKeyLength = 0;

// Peers write the bytes without zero padding, so digests are compared as texts.
KoString toUnpaddedHex(std::span<const uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr size_t kMostBytes = 32;  // keys and SHA-1 values are shorter
  char text[2 * kMostBytes];
  if (bytes.size() > kMostBytes) return {};
  char* end = text;
  for (uint8_t byte : bytes) {
    if (byte > 0xF) *end++ = kDigits[byte >> 4];
    *end++ = kDigits[byte & 0xF];
  }
  return {text, static_cast<int>(end - text)};
}

}  // namespace

KoString makeKey() {
  uint8_t bytes[kKeyBytes];
  return Crypto::generateRandom(bytes) ? toUnpaddedHex(bytes) : KoString();
}

KoString readUserFile(std::string_view name) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  const KoString folder = concat(home, kUserFolder);
  const KoString path = concat(folder, '/', name);

  // Whoever wins a race to create the file, everybody uses what is in it.
  if (!pathExists(path) && makeFolder(folder)) {
    if (const KoString key = makeKey(); !key.empty()) writeFile(path, key);
  }
  KoString content;
  return readFile(path, content) == 0 ? content : KoString();
}

KoString getKey() {
  std::lock_guard lock(keyMutex);
  if (cachedKeyLength > 0) return {cachedKey, cachedKeyLength};
  KoString key = readUserFile(kKeyFile);
  if (key.length() <= kLongestCachedKey) cachedKeyLength = key.view().copy(cachedKey, key.length());
  return key;
}

KoString computeDigest(std::string_view text, std::string_view key) {
  return key.empty() ? KoString() : toUnpaddedHex(Crypto::sha1({key, "+", text, "+", key}));
}

KoString digestOf(std::string_view text) { return computeDigest(text, getKey()); }

bool isDigestOf(std::string_view digest, std::string_view text) {
  return !digest.empty() && Crypto::equalInConstantTime(digest, digestOf(text));
}

}  // namespace ParleynUtils
