/*
 * Finds the member that holds a hunk's file name, fits the file dialog to the hunk's kind and
 * records a confirmed choice as an undo step. BrowseForFile uses NamedFile twice: first to turn
 * away a hunk that names no file before a dialog opens, then in the step's setter to store the
 * name. StoredFilePath stands apart from this and works on a copy, so the stored name keeps its
 * backslashes.
 */
#include "editing/media_files.h"

#include "model/document.h"
#include "model/media_hunks.h"
#include "model/picture_hunks.h"

#include <algorithm>
#include <utility>

namespace zov {

std::string* NamedFile(Hunk& hunk)
{
    if (auto* gifa = hunk_cast<GifaHunk>(&hunk))
        return &gifa->pictureFile;
    if (auto* picture = hunk_cast<HyperPngHunk>(&hunk))
        return &picture->pictureFile;
    if (auto* overlay = hunk_cast<OverlayHunk>(&hunk))
        return &overlay->pictureFile;
    if (auto* sound = hunk_cast<SoundHunk>(&hunk))
        return &sound->soundFile;
    return nullptr;
}

FileRequest BrowseRequest(HunkKind kind)
{
    FileRequest request;
    request.mustExist = true;
    switch (kind) {
    case HunkKind::Gifa:
        request.filters = {{"GIF Graphics Files", "*.GIF"}, {"All Files", "*.*"}};
        request.defaultExtension = "GIF";
        break;
    case HunkKind::Sound:
        request.filters = {{"Windows WAV Files", "*.WAV"}, {"All Files", "*.*"}};
        request.defaultExtension = "WAV";
        break;
    default:
        request.filters = {{"PNG Graphics Files", "*.PNG"}, {"All Files", "*.*"}};
        request.defaultExtension = "PNG";
        break;
    }
    return request;
}

bool BrowseForFile(Hunk& hunk, Document& document, Platform& platform, Owner owner, StepSink& steps)
{
    std::string* file = NamedFile(hunk);
    if (!file)
        return false;
    std::optional<std::string> chosen = platform.OpenFileName(owner, BrowseRequest(hunk.kind()));
    if (!chosen)
        return false;
    // The setter captures nothing and finds the member again from the hunk it is given; its
    // unchecked dereference relies on the null test above.
    ChangeValue(steps, document, "Browse", hunk, *file, std::move(*chosen),
                [](Hunk& named, const std::string& name) { *NamedFile(named) = name; });
    return true;
}

std::filesystem::path StoredFilePath(std::string_view name)
{
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace zov
