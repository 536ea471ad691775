#include "messaging/wire/Authentication.h"

#include <cstdlib>

#include "messaging/Files.h"
#include "platform/locking/Mutex.h"
#include "platform/services/Crypto.h"

namespace ParleynUtils {
namespace {

using KtObjects::concat;
using KtObjects::KoString;

constexpr char kUserFolder[] = "/.orvex";
constexpr char kKeyFile[] = "md5";
constexpr size_t kKeyBytes = 16;
constexpr int kLongestCachedKey = 40;

// The key is written once, under the lock, before its length says that it is there.
locking::Mutex keyMutex;
char cachedKey[kLongestCachedKey];
int cachedKeyLength GUARDED_BY(keyMutex) = 0;

constexpr size_t kMostHexBytes = 32;  // keys and SHA-1 values are shorter

// Room for the text of up to kMostHexBytes bytes.
struct HexText {
  char digits[2 * kMostHexBytes];
  size_t length = 0;
  std::string_view view() const { return {digits, length}; }
};

// Peers write the bytes without zero padding, so digests are compared as texts.
HexText toUnpaddedHex(std::span<const uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  HexText text;
  if (bytes.size() > kMostHexBytes) return text;
  for (uint8_t byte : bytes) {
    if (byte > 0xF) text.digits[text.length++] = kDigits[byte >> 4];
    text.digits[text.length++] = kDigits[byte & 0xF];
  }
  return text;
}

HexText hexDigest(std::string_view text, std::string_view key) {
  return key.empty() ? HexText() : toUnpaddedHex(Crypto::sha1({key, "+", text, "+", key}));
}

// Every message is signed or checked, so the cached key is not copied. Once cached it never
// changes; an uncached one, too long for the cache, is read again.
template <typename Use>
auto withKey(Use use) {
  const int length = [] {
    locking::MutexLock lock(keyMutex);
    return cachedKeyLength;
  }();
  if (length > 0) return use(std::string_view(cachedKey, length));
  return use(getKey().view());
}

}  // namespace

KoString makeKey() {
  uint8_t bytes[kKeyBytes];
  return Crypto::generateRandom(bytes) ? KoString(toUnpaddedHex(bytes).view()) : KoString();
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
  locking::MutexLock lock(keyMutex);
  if (cachedKeyLength > 0) return {cachedKey, cachedKeyLength};
  KoString key = readUserFile(kKeyFile);
  if (key.length() <= kLongestCachedKey) cachedKeyLength = key.view().copy(cachedKey, key.length());
  return key;
}

KoString computeDigest(std::string_view text, std::string_view key) {
  return hexDigest(text, key).view();
}

KoString digestOf(std::string_view text) {
  return withKey([&](std::string_view key) { return KoString(hexDigest(text, key).view()); });
}

bool isDigestOf(std::string_view digest, std::string_view text) {
  if (digest.empty()) return false;
  const HexText expected = withKey([&](std::string_view key) { return hexDigest(text, key); });
  return Crypto::equalInConstantTime(digest, expected.view());
}

}  // namespace ParleynUtils
