#include "platform/services/Crypto.h"

// The older digest calls use no global state, so a thread may make them while the process exits.
#define OPENSSL_API_COMPAT 10101
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Crypto {

std::array<uint8_t, kSha1Size> sha1(std::initializer_list<std::string_view> pieces) {
  SHA_CTX context;
  SHA1_Init(&context);
  for (std::string_view piece : pieces) SHA1_Update(&context, piece.data(), piece.size());
  static_assert(SHA_DIGEST_LENGTH == kSha1Size);
  std::array<uint8_t, kSha1Size> value;
  SHA1_Final(value.data(), &context);
  return value;
}

bool generateRandom(std::span<uint8_t> bytes) {
  return RAND_bytes(bytes.data(), bytes.size()) == 1;
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Crypto
