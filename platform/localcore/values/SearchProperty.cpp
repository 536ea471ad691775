#include "platform/localcore/values/SearchProperty.h"

#include <algorithm>
#include <charconv>

#include "platform/localcore/base/Failure.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

using orvex::SearchOperator;

namespace {

SearchOperator parseOperator(std::string_view text) {
  for (const auto& [name, value] : orvex::kSearchOperatorNames) {
    if (value != SearchOperator::kLast && (text == name || text == std::to_string(value))) {
      return static_cast<SearchOperator>(value);
    }
  }
  fail(StatusCode::kBadParameterPassed, inQuotes(text) + " is no search operator");
}

SearchOperator positiveForm(SearchOperator comparison) {
  switch (comparison) {
    case SearchOperator::kNotExists: return SearchOperator::kExists;
    case SearchOperator::kNotEquals: return SearchOperator::kEquals;
    case SearchOperator::kNotContains: return SearchOperator::kContains;
    default: return comparison;
  }
}

std::partial_ordering compareNumber(int64_t number, const std::string& text) {
  double wanted = 0;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, wanted);
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::partial_ordering::unordered;
  return static_cast<double>(number) <=> wanted;
}

bool satisfies(const SearchValue& value, SearchOperator comparison, std::string wanted,
               bool ignoreCase) {
  const int64_t* number = std::get_if<int64_t>(&value);
  std::string text = number ? std::to_string(*number) : std::get<std::string>(value);
  if (ignoreCase) {
    text = lowerCase(text);
    wanted = lowerCase(wanted);
  }

  const std::partial_ordering order = number ? compareNumber(*number, wanted) : text <=> wanted;
  switch (comparison) {
    case SearchOperator::kEquals: return std::is_eq(order);
    case SearchOperator::kGreater: return std::is_gt(order);
    case SearchOperator::kLess: return std::is_lt(order);
    case SearchOperator::kGreaterEqual: return std::is_gteq(order);
    case SearchOperator::kLessEqual: return std::is_lteq(order);
    case SearchOperator::kContains: return text.find(wanted) != std::string::npos;
    case SearchOperator::kStartsWith: return text.starts_with(wanted);
    case SearchOperator::kEndsWith: return text.ends_with(wanted);
    default: return true;
  }
}

}  // namespace

SearchProperty::SearchProperty(std::string property, std::string_view comparison, std::string value)
    : property_(std::move(property)),
      comparison_(parseOperator(comparison)),
      value_(std::move(value)) {}

bool SearchProperty::holdsFor(const std::vector<SearchValue>& values, bool ignoreCase) const {
  const SearchOperator positive = positiveForm(comparison_);
  const bool found = std::ranges::any_of(values, [&](const SearchValue& value) {
    return satisfies(value, positive, value_, ignoreCase);
  });
  return found == (positive == comparison_);
}

}  // namespace localcore
