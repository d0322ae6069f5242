// The one way out when the platform fails under a running program (the
// window system, or a file the display must write): the cause is printed on
// standard error and the program ends with exit status 1.
#pragma once

#include <string_view>

namespace vantrill::platform {

struct PlatformFailureStatus {
    static constexpr int exitStatus = 1;
};

// Prints "vantrill: " and the message on standard error and exits.
[[noreturn]] void failPlatform(std::string_view message);

}  // namespace vantrill::platform
