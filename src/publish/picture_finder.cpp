/*
 * Resolves stored picture names to files under one folder. Find splits a name with
 * StoredNameParts, then has Resolve walk the parts down from the folder, dropping one more leading
 * part after each failed try. Resolve asks the file system for the exact name first and falls back
 * on Listing for a match without regard to case. Results and folder listings are both kept for the
 * life of the finder, so later changes on disk may go unnoticed.
 */
#include "publish/picture_finder.h"

#include <algorithm>
#include <system_error>

namespace zov {
namespace {

namespace fs = std::filesystem;

// Folds ASCII letters only, whatever the locale; other bytes must match exactly.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool IsKind(const fs::path& path, bool wantFolder)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error)
        return false;
    return wantFolder ? fs::is_directory(status) : fs::is_regular_file(status);
}

} // namespace

std::vector<std::string> StoredNameParts(std::string_view stored)
{
    std::vector<std::string> parts;
    if (stored.find('\0') != std::string_view::npos)
        return parts;
    if (stored.size() >= 2 && stored[1] == ':' &&
        ((stored[0] >= 'A' && stored[0] <= 'Z') || (stored[0] >= 'a' && stored[0] <= 'z')))
        stored.remove_prefix(2);
    while (!stored.empty()) {
        // npos is the largest value, so min picks the nearer separator, or npos when neither is
        // left; substr then takes the whole rest.
        const std::size_t end = std::min(stored.find('\\'), stored.find('/'));
        const std::string_view part = stored.substr(0, end);
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
        if (end == std::string_view::npos)
            break;
        stored.remove_prefix(end + 1);
    }
    return parts;
}

PictureFinder::PictureFinder(fs::path folder) : folder_(std::move(folder))
{
    // An empty path cannot be listed, while "." names the current folder.
    if (folder_.empty())
        folder_ = ".";
}

fs::path PictureFinder::Find(std::string_view stored)
{
    auto known = found_.find(stored);
    if (known != found_.end())
        return known->second;
    const std::vector<std::string> parts = StoredNameParts(stored);
    fs::path result;
    // The last ".." decides where the tries may begin: none of them may hold one.
    std::size_t first = 0;
    // For A\..\B\C.GIF first becomes 2, so B/C.GIF and then C.GIF are tried. A name ending in ".."
    // leaves nothing to try.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == "..")
            first = i + 1;
    for (std::size_t start = first; start < parts.size() && result.empty(); ++start)
        result = Resolve(parts, start);
    found_.emplace(std::string(stored), result);
    return result;
}

// Goes down without backtracking: once a folder matches a part, a failure further down ends this
// try, even if another folder differing only in case holds the file.
fs::path PictureFinder::Resolve(const std::vector<std::string>& parts, std::size_t first)
{
    fs::path at = folder_;
    for (std::size_t i = first; i < parts.size(); ++i) {
        const bool wantFolder = i + 1 < parts.size();
        fs::path exact = at / parts[i];
        if (IsKind(exact, wantFolder)) {
            at = std::move(exact);
            continue;
        }
        const std::string folded = Folded(parts[i]);
        bool matched = false;
        for (const Entry& entry : Listing(at)) {
            // The exact name has already failed the kind test above, so it is not tested again.
            if (entry.folded != folded || entry.name == parts[i])
                continue;
            fs::path candidate = at / entry.name;
            if (IsKind(candidate, wantFolder)) {
                at = std::move(candidate);
                matched = true;
                break;
            }
        }
        if (!matched)
            return {};
    }
    return at;
}

const std::vector<PictureFinder::Entry>& PictureFinder::Listing(const fs::path& folder)
{
    auto [slot, added] = listings_.try_emplace(folder.string());
    if (!added)
        return slot->second;
    std::vector<Entry>& entries = slot->second;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Braced initializers are evaluated left to right, so the name is folded before it is
        // moved from.
        entries.push_back({Folded(name), std::move(name)});
    }
    // Directory order is unspecified; sorting makes the choice among names that differ only in
    // case repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace zov
