#pragma once

// The tips the editor gives once per user, the first time the user meets what they explain;
// which ones were given is kept in the settings file's section [Tips] (HintWindow=Shown).

#include "editing/platform.h"

#include <string_view>

namespace zov {

inline constexpr std::string_view kTipsSection = "Tips";

// The tip of a new hint window, and its key in [Tips].
inline constexpr std::string_view kHintWindowTip =
    "Each line that begins with >> is a hint the reader reveals in turn";
inline constexpr std::string_view kHintWindowTipKey = "HintWindow";

// True when the tip under `key` has not been given yet; from then on it has. A settings file
// that cannot keep the answer keeps it for the session.
bool GiveTipOnce(Settings& settings, std::string_view key);

} // namespace zov
