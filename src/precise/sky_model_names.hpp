// The sky models by the names the options give them.
#pragma once

#include <string_view>

#include "ephemeris/sky_model.hpp"

namespace vantrill::precise {

// The names an option may give, for messages.
inline constexpr std::string_view skyModelChoices = "classic or precise";

// The model whose name() is `name` (the classic or the precise one); none
// for any other text.
const ephemeris::SkyModel* skyModelNamed(std::string_view name);

}  // namespace vantrill::precise
