#pragma once

// A setting: the maker's own applications, as the registry looks for them when they run without
// being installed, and as the suite it writes when no groups are registered. morvane-run and the
// desktop host both speak as the SDK.

#include <array>

namespace KtObjects {

constexpr std::array kSuiteApplications{"morvane-3.0"};

}  // namespace KtObjects
