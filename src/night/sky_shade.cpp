/*
 * Tests the Sun's altitude from the highest limit down, so each line needs only its lower bound;
 * an altitude exactly on a limit takes the darker shade.
 */
#include "night/sky_shade.hpp"

#include "site/sky_events.hpp"

namespace vantrill::night {

const char* skyShadeOf(double sunAltitude, double sunBelow) {
    if (sunAltitude > site::EventAltitudes::sunriseSunset) return "day";
    if (sunAltitude > site::EventAltitudes::civilTwilight) return "civil";
    if (sunAltitude > sunBelow) return "nautical";
    if (sunAltitude > site::EventAltitudes::astronomicalTwilight) return "astronomical";
    return "night";
}

}  // namespace vantrill::night
