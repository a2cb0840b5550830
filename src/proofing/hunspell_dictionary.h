#pragma once

// The dictionaries installed on the system, in the form Hunspell reads (LANG.aff beside
// LANG.dic), where Debian's hunspell-* packages put them.

#include "proofing/dictionary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

inline constexpr std::string_view kDictionaryFolder = "/usr/share/hunspell";
// Names another list of folders to look in, separated by ":", in place of kDictionaryFolder.
inline constexpr std::string_view kDictionaryPathVariable = "ZOV_DICTIONARY_PATH";
inline constexpr std::string_view kDefaultLanguage = "en_US";

// The folders to look in, in order.
std::vector<std::string> DictionaryFolders();

// The languages that the folders hold a dictionary for, sorted, each once.
std::vector<std::string> InstalledLanguages(const std::vector<std::string>& folders);

// The dictionary of the language, from the first folder that holds both of its files. Null when
// there is none: `error` then says "no dictionary for 'LANG' in FOLDER, FOLDER...".
std::unique_ptr<Dictionary> OpenDictionary(std::string_view language,
                                           const std::vector<std::string>& folders,
                                           std::string& error);

} // namespace zov
