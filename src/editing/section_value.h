#pragma once

// One entry of a section of the settings file that holds a few choices of the editor ([Keys],
// [Tips]), found by its key in any letter case; the section's other entries stay as they are.

#include "editing/platform.h"

#include <optional>
#include <string>
#include <string_view>

namespace zov {

// The value of the first entry of that key; nothing when there is none.
std::optional<std::string> ReadSectionValue(Settings& settings, std::string_view section,
                                            std::string_view key);
// Every entry of that key gets the value; a section without one gets it at its end.
void WriteSectionValue(Settings& settings, std::string_view section, std::string_view key,
                       std::string_view value);

} // namespace zov
