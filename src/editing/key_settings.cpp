/*
 * Keeps one on/off choice as text in the settings, folding letter case on reading.
 */
#include "editing/key_settings.h"

#include "editing/section_value.h"

#include <cctype>

namespace zov {

bool ReadStandardKeys(Settings& settings)
{
    // A missing value becomes empty text, which differs from "on" and so reads as off.
    std::string value = ReadSectionValue(settings, kKeysSection, kStandardKeysKey).value_or("");
    for (char& c : value)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value == "on";
}

void WriteStandardKeys(Settings& settings, bool on)
{
    WriteSectionValue(settings, kKeysSection, kStandardKeysKey, on ? "On" : "Off");
}

} // namespace zov
