/*
 * Tells the first request for a tip from later ones by a stored value.
 */
#include "editing/tips.h"

#include "editing/section_value.h"

namespace zov {

bool GiveTipOnce(Settings& settings, std::string_view key)
{
    if (ReadSectionValue(settings, kTipsSection, key))
        return false;
    WriteSectionValue(settings, kTipsSection, key, "Shown");
    return true;
}

} // namespace zov
