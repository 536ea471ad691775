#include "platform/localcore/values/Status.h"

#include <algorithm>

namespace localcore {

Status::Status(const Failure& failure)
    : severity(Severity::kError),
      code(failure.code),
      generator("Morvane local core"),
      generatorCode(failure.systemError),
      text(failure.text) {}

Ref<Status> Status::combining(List<Status> items) {
  const auto failed = [](const Ref<Status>& item) { return item->isError(); };
  const auto failures = std::ranges::count_if(items, failed);
  if (failures == 0) return make<Status>();
  if (items.size() == 1) return items.front();

  auto status =
      make<Status>(Failure{StatusCode::kMultiStatus,
                           std::to_string(failures) + " of " + std::to_string(items.size()) +
                               " items failed: " + (*std::ranges::find_if(items, failed))->text});
  status->severity = Severity::kMultiStatus;
  status->items = std::move(items);
  return status;
}

Ref<Status> Status::statusFor(Object* object) {
  if (!isMultiStatus()) return Ref(this);
  for (const Ref<Status>& item : items) {
    if (item->attached.get() == object) return item;
  }
  fail(StatusCode::kNoSuchResource, "The operation did not concern this object");
}

}  // namespace localcore
