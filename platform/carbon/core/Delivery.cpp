/*
 * Lists all the steps of a send up front: for each target its handlers from the last to the first,
 * then its standard behaviour. One cursor walks the list, and a handler that calls
 * CallNextEventHandler moves that same cursor on.
 */
#include "platform/carbon/core/Delivery.h"

#include <algorithm>

#include "platform/carbon/core/Event.h"

namespace carbon {

Delivery::Delivery(Event& event, Target& target, Reach reach) : event_(RetainEvent(&event)) {
  steps_.reserve(kUsualSteps);
  addStepsOf(target);
  if (reach == Reach::kTargetOnly) return;
  for (Target* parent = target.parentTarget(); parent; parent = parent->parentTarget())
    addStepsOf(*parent);
}

void Delivery::addStepsOf(Target& target) {
  const auto matches = [this](EventTypeSpec t) { return event_->is(t.eventClass, t.eventKind); };
  // Shared by the target's steps, so that `isAlive` can still be asked after its disposal.
  const std::shared_ptr<Target> kept = target.keep();
  for (auto handler = target.handlers_.rbegin(); handler != target.handlers_.rend(); ++handler) {
    if (std::ranges::any_of((*handler)->types, matches)) steps_.push_back({kept, *handler});
  }
  steps_.push_back({kept, nullptr});
}

OSStatus Delivery::runRest() {
  while (next_ < steps_.size()) {
    status_ = run(steps_[next_++]);
    // This also ends the loop of an outer `runRest` whose handler called this one, so no step runs
    // twice.
    if (status_ != eventNotHandledErr) next_ = steps_.size();
  }
  return status_;
}

OSStatus Delivery::run(const Step& step) {
  if (!step.target->isAlive()) return eventNotHandledErr;
  if (!step.handler) return step.target->handleStandardEvent(*event_);
  if (!step.handler->target) return eventNotHandledErr;
  return step.handler->function(this, event_.get(), step.handler->userData);
}

}  // namespace carbon

OSStatus CallNextEventHandler(EventHandlerCallRef call, EventRef) {
  return call ? call->runRest() : paramErr;
}
