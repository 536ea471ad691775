#include <morvane/morvane.h>

#include "frame/MessagingLink.h"
#include "frame/Shielded.h"

using MVScripting::MessagingLink;
using MVScripting::shielded;

bool PollParleyn2() { return shielded(MessagingLink::poll); }

void WaitParleyn(int32_t milliseconds) {
  shielded([&] { MessagingLink::wait(milliseconds); });
}

void WakeParleyn() { shielded(MessagingLink::wake); }
