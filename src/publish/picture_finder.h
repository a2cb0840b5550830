#pragma once

// Finding the files that an outline names. The names were written on the author's machine,
// usually as Windows paths with a drive letter ("C:\ZOV\PICS\PIC.GIF"); they are looked up under
// the folder of the source file instead, since that is where the files travel with it.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zov {

// The folders and the file name of a stored name: "\" and "/" both separate, a drive ("C:")
// goes, and so do empty parts and ".". Empty when the name holds nothing to look for (or a
// NUL character, which no file name has).
std::vector<std::string> StoredNameParts(std::string_view stored);

class PictureFinder
{
public:
    explicit PictureFinder(std::filesystem::path folder);

    // The regular file the stored name stands for under the folder; an empty path when there is
    // none. Tried in turn: the name's folders after the drive and its file name
    // (C:\ZOV\PICS\PIC.GIF as ZOV/PICS/PIC.GIF), the same without its first folder, and so on
    // down to the bare file name (PIC.GIF). Each part is taken as written where the folder
    // holds it, and otherwise matched without regard to letter case (the first match in byte
    // order). A ".." never leaves the folder: the tries that hold one are skipped.
    std::filesystem::path Find(std::string_view stored);

private:
    struct Entry
    {
        std::string folded; // the name in lower case, for matching
        std::string name;
    };
    const std::vector<Entry>& Listing(const std::filesystem::path& folder);
    std::filesystem::path Resolve(const std::vector<std::string>& parts, std::size_t first);

    std::filesystem::path folder_;
    // Looked up by the stored name without making a string of it.
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>()(name);
        }
    };
    std::unordered_map<std::string, std::filesystem::path, NameHash, std::equal_to<>>
        found_;                                          // by stored name
    std::map<std::string, std::vector<Entry>> listings_; // by folder, sorted by name
};

} // namespace zov
