#pragma once

#include "support/KoLock.h"
#include "support/KoString.h"

namespace KtObjects {

// A named mailbox that other processes drop texts into. It is open from construction on, or never.
// Any thread may call anything.
class BaseInterAppStream : public KoLockable {
 public:
  const KoString& getName() const { return name_; }
  virtual bool isOpen() const = 0;

  // Whether the target's port took the text. A stream that is not open cannot send.
  virtual bool send(const KoString& target, std::string_view text) = 0;

  // Collects what has arrived, and answers whether there is a block to read.
  virtual bool poll() = 0;

  // Appends the oldest collected block to the received text, each NUL as a line feed.
  virtual bool read() = 0;

  bool isEmpty() const;
  KoString takeText();

  // Whether nobody holds the name now. Asking does not take it.
  virtual bool canOpen(const KoString& name) const = 0;

 protected:
  explicit BaseInterAppStream(const KoString& name) : name_(name) {}

  void appendReceived(std::string_view block);

 private:
  const KoString name_;
  KoString received_ GUARDED_BY(this);
};

}  // namespace KtObjects
