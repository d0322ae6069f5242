#include "platform/platform_failure.hpp"

#include <cstdlib>
#include <iostream>

namespace vantrill::platform {

void failPlatform(std::string_view message) {
    // Flushed first, so that buffered output comes out before the cause; std::exit then skips the
    // destructors of the callers' local objects.
    std::cout.flush();
    std::cerr << "vantrill: " << message << std::endl;
    std::exit(PlatformFailureStatus::exitStatus);
}

}  // namespace vantrill::platform
