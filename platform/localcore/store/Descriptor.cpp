/*
 * Wraps file descriptors so that they close themselves, and turns failed system calls into
 * failures that name the file. read() feeds each piece to SHA-256 and, where a copy is wanted, to
 * the copy's write(), so the digest and size it returns describe the very bytes it handed on.
 */
#include "platform/localcore/store/Descriptor.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "platform/localcore/base/Failure.h"

namespace localcore {

namespace {

constexpr size_t kPieceSize = 64 * 1024;
constexpr size_t kSha256Size = 32;

class Sha256 {
 public:
  Sha256() { check(context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr)); }

  void add(std::string_view bytes) {
    check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
  }

  std::string finish() {
    constexpr char kDigits[] = "0123456789abcdef";
    std::array<unsigned char, kSha256Size> digest;
    check(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr));
    std::string text;
    // High half first: 0xAF is 175, so 175 / 16 = 10 gives 'a' and 175 % 16 = 15 gives 'f'. 32
    // bytes make 64 digits.
    for (const unsigned char byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
  }

 private:
  static void check(bool succeeded) {
    if (!succeeded) fail(StatusCode::kConfigurationError, "SHA-256 is not available");
  }

  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

Descriptor& Descriptor::operator=(Descriptor other) noexcept {
  // After the swaps `other` holds the old file, and closes it on leaving.
  std::swap(number_, other.number_);
  std::swap(name_, other.name_);
  return *this;
}

Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

Descriptor Descriptor::open(const std::string& path, int flags, mode_t mode) {
  const int number = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  if (number < 0) failSystem("open", path);
  return {number, path};
}

struct stat Descriptor::status() const {
  struct stat status;
  if (fstat(number_, &status) != 0) failSystem("examine", name_);
  return status;
}

void Descriptor::sync() const {
  if (fsync(number_) != 0) failSystem("write", name_);
}

// Starts at the current offset, so a second call without a seek in between finds nothing more.
Content Descriptor::read(const Descriptor* copy) const {
  const auto buffer = std::make_unique_for_overwrite<char[]>(kPieceSize);
  Sha256 digest;
  int64_t size = 0;
  while (const ssize_t count = TEMP_FAILURE_RETRY(::read(number_, buffer.get(), kPieceSize))) {
    // A count of -1 enters the loop too, and would become a huge length below.
    if (count < 0) failSystem("read", name_);
    const std::string_view piece(buffer.get(), count);
    digest.add(piece);
    if (copy) copy->write(piece);
    size += count;
  }
  return {digest.finish(), size};
}

void Descriptor::write(std::string_view bytes) const {
  // One call may take only a part: if 40000 of 65536 bytes are taken, 25536 are left for the next.
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
    if (count < 0) failSystem("write", name_);
    bytes.remove_prefix(count);
  }
}

}  // namespace localcore
