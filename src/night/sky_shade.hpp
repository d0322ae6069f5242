// The shades of the sky that the site's charts draw behind the moons.
#pragma once

namespace vantrill::night {

// The class of the sky with the Sun's centre at sunAltitude (degrees,
// geometric): "day" above sunrise and sunset, "civil" and "nautical"
// through those twilights (nautical ending at sunBelow, the dark window's
// limit), "astronomical" down to -18 degrees, "night" below.
const char* skyShadeOf(double sunAltitude, double sunBelow);

}  // namespace vantrill::night
