#pragma once

// The settings the editor keeps between runs: their keys, defaults and text forms.

#include "editing/platform.h"

#include <string>
#include <string_view>

namespace zov {

inline constexpr std::string_view kCascadeKey = "Cascade";
inline constexpr std::string_view kFontKey = "Font";
inline constexpr std::string_view kHeaderKey = "88a_Header";
inline constexpr std::string_view kDefaultCascade = "On";
inline constexpr std::string_view kDefaultFont = "System,-13,700,0";

// The key under which the output name of a source file is kept: its file-name part and
// "_Output" ("_Output" alone for no file).
std::string OutputKey(std::string_view fileName);

// Auto Cascade is on exactly when the stored value is "On".
bool ReadAutoCascade(Settings& settings);
void WriteAutoCascade(Settings& settings, bool on);

// "Face,height,weight,italic". Parsing never fails: missing or non-numeric fields give 0 or
// repeat the last field, as the reading goes.
FontRecord ParseFontDescription(std::string_view description);
std::string FontDescription(const FontRecord& font);
FontRecord ReadDisplayFont(Settings& settings);

// Set Font: the chooser starts from a copy of the record; on OK the chosen face, height (as a
// character height, so negative), weight and italic replace the record's and are written.
// Returns whether the user chose OK. Either way the caller hands the record's font to every
// window.
bool ChooseDisplayFont(Platform& platform, Settings& settings, FontRecord& record);

} // namespace zov
