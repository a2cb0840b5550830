#pragma once

// The files opened or saved last, most recent first, kept in a section of the settings file of
// their own: File1=PATH ... File8=PATH.

#include "editing/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace zov {

inline constexpr std::string_view kRecentFilesSection = "Recent Files";
inline constexpr std::size_t kRecentFileCount = 8;

// The list as the settings hold it: empty values and repeats left out, at most eight.
std::vector<std::string> ReadRecentFiles(Settings& settings);

// The file goes to the top of the list, as an absolute path without "." and "..", once; the
// ninth falls off. A path that the list could not give back as it is (a line break in it, a
// blank at its end) stays out.
void AddRecentFile(Settings& settings, std::string_view path);
void RemoveRecentFile(Settings& settings, std::string_view path);

} // namespace zov
