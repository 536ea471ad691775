#pragma once

#include <sys/stat.h>

#include <string>
#include <utility>

namespace localcore {

// What a file holds, by its SHA-256 in hexadecimal.
struct Content {
  std::string digest;
  int64_t size = 0;

  bool operator==(const Content&) const = default;
};

// Owns an open file or folder. Its name serves the texts of failures.
class Descriptor {
 public:
  Descriptor() = default;
  // Takes the result of an open call; a negative one gives an empty descriptor.
  Descriptor(int number, std::string name) : number_(number), name_(std::move(name)) {}
  Descriptor(Descriptor&& other) noexcept
      : number_(std::exchange(other.number_, -1)), name_(std::move(other.name_)) {}
  Descriptor& operator=(Descriptor other) noexcept;
  ~Descriptor();

  // Fails when the file cannot be opened.
  static Descriptor open(const std::string& path, int flags, mode_t mode = 0);

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  struct stat status() const;
  void sync() const;

  // Reads the rest of the file piece by piece, and writes it to `copy` if there is one.
  Content read(const Descriptor* copy = nullptr) const;
  void write(std::string_view bytes) const;

 private:
  int number_ = -1;
  std::string name_;
};

}  // namespace localcore
