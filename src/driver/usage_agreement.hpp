// The usage-agreement screen shown at start.
#pragma once

#include "screen/console.hpp"

namespace vantrill::driver {

// Prints the agreement and returns when a key has been pressed; the key has
// no other effect.
void showUsageAgreement(screen::Console& console);

}  // namespace vantrill::driver
