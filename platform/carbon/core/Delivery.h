#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

#include "platform/carbon/core/Target.h"

namespace carbon {

// One send of one event: a cursor over the handlers that were there when it began. Handlers and
// targets that have gone by the time it reaches them are passed over.
class Delivery {
 public:
  enum class Reach { kTargetOnly, kUpwards };

  Delivery(Event& event, Target& target, Reach reach);
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  // Runs what is left until somebody takes the event, and answers the last status.
  OSStatus runRest();

 private:
  struct Step {
    std::shared_ptr<Target> target;
    std::shared_ptr<Handler> handler;  // Null for the target's standard behaviour.
  };

  // Enough for a view with a handler or two, its window and the application. They are kept inside
  // the delivery, as every draw, click and change of a view is one.
  static constexpr size_t kUsualSteps = 8;

  void addStepsOf(Target& target);
  OSStatus run(const Step& step);

  OwnedEvent event_;
  alignas(Step) std::byte room_[kUsualSteps * sizeof(Step)];
  std::pmr::monotonic_buffer_resource memory_{room_, sizeof room_};
  std::pmr::vector<Step> steps_{&memory_};
  size_t next_ = 0;
  OSStatus status_ = eventNotHandledErr;
};

}  // namespace carbon
