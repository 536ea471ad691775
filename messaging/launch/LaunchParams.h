#pragma once

// Launch parameters are never process arguments. They travel as messages to ports that the new
// process opens while it sets up, if it finds that a launcher holds the port "#haslaunchparams".

#include <chrono>
#include <vector>

#include "support/KoString.h"

namespace KtObjects {

constexpr char kLaunchParamsType[] = "LaunchParams";

namespace LaunchOption {
constexpr char kSpecifier[] = "-specifier";
constexpr char kInstance[] = "-instance";
constexpr char kNoStartupScreen[] = "-nostartupscreen";
constexpr char kNoParameters[] = "-noparam";
}  // namespace LaunchOption

// The ports of a launch: where the application of any process id listens, what the launcher holds,
// and where one process listens.
KoString launchParamsSpecifier(const KoString& specifier);
KoString hasLaunchParamsSpecifier(const KoString& specifier);
KoString processSpecifier(const KoString& specifier, int32_t pid);

// Answers true at once, with no parameters, when no launcher waits. False when one does, but its
// parameters fail to come within some minutes.
bool readLaunchParams(const KoString& ownSpecifier, KoString& parameters);

// Waits for the body of an authentic message. True with nothing read when the port is taken.
bool receiveOnPort(const KoString& name, KoString& text, std::chrono::seconds limit);

std::vector<KoString> splitLaunchParams(std::string_view parameters);

}  // namespace KtObjects
