/*
 * Gives scripts two arrays, the titles and the preferred widths of a list box's columns. Both are
 * the same class with a different push function: writing an element stores it and then hands it to
 * the native list, if there is one. Their length is fixed when they are created.
 */
#include "ui/elements/lists/ListBoxColumns.h"

#include "platform/ktcore/WeakRef.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/widget/UIWidgetListInterface.h"

namespace Wexel {
namespace {

class ColumnArray final : public KtCore::LiveArray {
 public:
  using Push = void (*)(UIWidgetListInterface& list, int32_t column, const Variant& value);

  ColumnArray(ElementBase& listBox, int32_t count, const Variant& initial, Push push)
      : LiveArray("Array"), listBox_(&listBox), push_(push) {
    // Filled directly and not through `putByIndex`, so creating the array pushes nothing to the
    // list.
    for (int32_t column = 0; column < count; ++column) elements().push(initial);
  }

  // Reports success but changes nothing, so the array keeps one element per column.
  Code putLength(int32_t) override { return kOk; }

  Code putByIndex(int32_t index, const Variant& value, Error* errors) override {
    // With 3 columns, indices 0 to 2 are accepted; 3 does not extend the array.
    if (index < 0 || index >= length()) return kUndefined;
    elements().set(index, value);
    return catchErrors(errors, [&] {
      // The array may outlive its list box, which it holds weakly. The value is then stored and
      // goes no further.
      const Ref listBox = listBox_.get();
      auto* list = listBox ? listBox->getWidgetInterface<UIWidgetListInterface>() : nullptr;
      if (list) push_(*list, index, value);
      return kOk;
    });
  }

 private:
  KtCore::WeakRef<ElementBase> listBox_;
  Push push_;
};

void pushTitle(UIWidgetListInterface& list, int32_t column, const Variant& title) {
  list.setColumnTitle(column, title.getString());
}

void pushWidth(UIWidgetListInterface& list, int32_t column, const Variant& width) {
  // Other values remain in the array without reaching the list.
  if (width.isNumber()) list.setColumnWidth(column, width.getInteger());
}

}  // namespace

ListBoxColumns::ListBoxColumns(ElementBase& listBox, int32_t count)
    : titles_(makeRef<ColumnArray>(listBox, count, "", pushTitle)),
      preferredWidths_(makeRef<ColumnArray>(listBox, count, Variant(), pushWidth)) {
  static constexpr LivePropertyInfo kTable[] = {
      {"titles", PropertyID::kTitles, MemberKind::kReadOnly, "Array"},
      {"preferredWidths", PropertyID::kPreferredWidths, MemberKind::kReadOnly, "Array"},
  };
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
}

Code ListBoxColumns::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    // Read-only means that the array cannot be replaced; its elements can still be written.
    case PropertyID::kTitles: result = titles_; return kOk;
    case PropertyID::kPreferredWidths: result = preferredWidths_; return kOk;
    default: return LiveObject::get(id, result, errors);
  }
}

}  // namespace Wexel
