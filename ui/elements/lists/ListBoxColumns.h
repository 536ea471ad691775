#pragma once

#include "platform/ktcore/LiveArray.h"
#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;

// A list box's `columns`: two arrays with one entry for each column, which cannot change their
// length. What is written into them reaches the widget for as long as the list box lives.
class ListBoxColumns final : public LiveObject {
 public:
  ListBoxColumns(ElementBase& listBox, int32_t count);

  KtCore::LiveArray& getTitles() const { return *titles_; }
  KtCore::LiveArray& getPreferredWidths() const { return *preferredWidths_; }

  Code get(int32_t id, Variant& result, Error* errors) override;

 private:
  Ref<KtCore::LiveArray> titles_;
  Ref<KtCore::LiveArray> preferredWidths_;
};

}  // namespace Wexel
