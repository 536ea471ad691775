// The English texts of the product's interface. An unknown key has an empty one.
#pragma once

#include <morvane/constants.h>

#include <string_view>

namespace localcore {

std::string_view textOf(orvex::LocString key);
std::string_view textOf(orvex::MenuItem key);
std::string_view textOf(orvex::StatusItem key);

}  // namespace localcore
