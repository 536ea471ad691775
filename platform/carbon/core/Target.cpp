/*
 * Keeps the tables of living targets and installed handlers, and answers the calls that add or
 * remove handlers and send events. A reference from outside is looked up by its address before
 * anything is read through it, and one that is not in the tables gets paramErr. Sending hands the
 * event to a Delivery, which runs on the target alone or goes on to its parents.
 */
#include "platform/carbon/core/Target.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/carbon/core/Delivery.h"
#include "platform/carbon/core/Event.h"
#include "platform/lifetime/Forever.h"

namespace carbon {
namespace {

struct Living {
  std::unordered_map<const void*, std::shared_ptr<Target>> targets;
  std::unordered_set<const Handler*> handlers;
};

// Never destroyed: a host may dispose its windows from a static destructor.
Living& living() {
  static lifetime::Forever<Living> tables;
  return *tables;
}

}  // namespace

Target::~Target() = default;

void Target::enrol(std::shared_ptr<Target> target) {
  const void* reference = target.get();
  living().targets.emplace(reference, std::move(target));
}

Target* Target::lookUp(const void* reference) {
  const auto found = living().targets.find(reference);
  return found == living().targets.end() ? nullptr : found->second.get();
}

void Target::retire() {
  // Keeps the object in memory to the end of this call, since the table may hold the last other
  // share in it.
  const auto self = keep();
  alive_ = false;
  while (!handlers_.empty()) remove(*handlers_.back());
  living().targets.erase(this);
}

Handler* Target::install(EventHandlerUPP function, std::span<const EventTypeSpec> types,
                         void* userData) {
  handlers_.push_back(
      std::make_shared<Handler>(Handler{this, function, userData, {types.begin(), types.end()}}));
  living().handlers.insert(handlers_.back().get());
  return handlers_.back().get();
}

// Compares the address only, so null or a removed handler's pointer may be asked about.
bool Target::isInstalled(const Handler* handler) { return living().handlers.contains(handler); }

void Target::remove(Handler& handler) {
  // Tells whoever still shares the handler that it is gone; the memory goes with the last share.
  handler.target = nullptr;
  living().handlers.erase(&handler);
  // Erasing may free the handler, so the test uses its address and never reads through it.
  std::erase_if(handlers_, [gone = &handler](const auto& each) { return each.get() == gone; });
}

OSStatus Target::send(Event& event) {
  return Delivery(event, *this, Delivery::Reach::kTargetOnly).runRest();
}

OSStatus Target::sendUpwards(Event& event) {
  return Delivery(event, *this, Delivery::Reach::kUpwards).runRest();
}

}  // namespace carbon

using carbon::Target;

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler,
                             std::span<const EventTypeSpec> types, void* userData,
                             EventHandlerRef* installed) {
  if (!Target::find<Target>(target) || !handler) return paramErr;
  EventHandlerRef added = target->install(handler, types, userData);
  if (installed) *installed = added;
  return noErr;
}

OSStatus AddEventTypesToHandler(EventHandlerRef handler, std::span<const EventTypeSpec> types) {
  if (!Target::isInstalled(handler)) return paramErr;
  // Types are appended as they come, so a repeated one is listed twice.
  handler->types.insert(handler->types.end(), types.begin(), types.end());
  return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef handler) {
  if (!Target::isInstalled(handler)) return paramErr;
  handler->target->remove(*handler);
  return noErr;
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target) {
  return SendEventToEventTargetWithOptions(event, target, 0);
}

OSStatus SendEventToEventTargetWithOptions(EventRef event, EventTargetRef target,
                                           OptionBits options) {
  if (!event || !Target::find<Target>(target)) return paramErr;
  // With options 0, an unhandled event travels on to the parents.
  return options & kEventTargetDontPropagate ? target->send(*event) : target->sendUpwards(*event);
}
