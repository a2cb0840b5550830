#pragma once

// Standard Keys, kept in the settings file's section [Keys] as Standard=On or Standard=Off.

#include "editing/platform.h"

#include <string_view>

namespace zov {

inline constexpr std::string_view kKeysSection = "Keys";
inline constexpr std::string_view kStandardKeysKey = "Standard";

// On exactly when the stored value is "On", in any letter case: off until the user chooses it.
bool ReadStandardKeys(Settings& settings);
void WriteStandardKeys(Settings& settings, bool on);

} // namespace zov
