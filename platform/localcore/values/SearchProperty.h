#pragma once

#include <string>
#include <variant>

#include "platform/localcore/base/Object.h"

namespace localcore {

// What a file has under one property. Dates are their ISO 8601 text, which sorts as they do.
using SearchValue = std::variant<int64_t, std::string>;

// One condition of a search.
class SearchProperty : public Object {
 public:
  using Kind = QCSearchProperty;

  // `comparison` is the name of an operator or its number; anything else fails.
  SearchProperty(std::string property, std::string_view comparison, std::string value);

  const std::string& property() const { return property_; }
  orvex::SearchOperator comparison() const { return comparison_; }
  const std::string& value() const { return value_; }

  const std::vector<std::string>& categories() const { return categories_; }
  void addCategory(const std::string& category) { categories_.push_back(category); }

  // An operator holds when one of the values satisfies it, a negative one when none satisfies its
  // opposite.
  bool holdsFor(const std::vector<SearchValue>& values, bool ignoreCase) const;

 private:
  std::string property_;
  orvex::SearchOperator comparison_;
  std::string value_;
  std::vector<std::string> categories_;
};

}  // namespace localcore
