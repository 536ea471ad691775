#include "platform/services/Crypto.h"

// The older digest calls use no global state, so a thread may make them while the process exits.
#define OPENSSL_API_COMPAT 10101
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Crypto {

std::array<uint8_t, 20> sha1(std::initializer_list<std::string_view> pieces) {
  SHA_CTX context;
  SHA1_Init(&context);
  for (std::string_view piece : pieces) SHA1_Update(&context, piece.data(), piece.size());
  std::array<uint8_t, SHA_DIGEST_LENGTH> value;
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
