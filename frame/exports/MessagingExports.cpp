#include <morvane/morvane.h>

#include "frame/LifeCycle.h"
#include "frame/MessagingLink.h"
#include "frame/Shielded.h"

using MVScripting::LifeCycle;
using MVScripting::MessagingLink;
using MVScripting::shielded;

bool PollParleyn2() {
  return shielded([] { return LifeCycle::get().hasRunningHandle() && MessagingLink::pump(); });
}

void WaitParleyn(int32_t milliseconds) {
  shielded([&] { MessagingLink::wait(milliseconds); });
}

void WakeParleyn() { shielded(MessagingLink::wake); }
