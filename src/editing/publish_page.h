#pragma once

// The web page of the outline as it stands in the editor: what Save would write now, the text
// typed into open windows and not stored yet included. Nothing is stored, and the document is
// left as it was, modified or not.

#include <string>
#include <vector>

namespace zov {

class Document;

struct PublishResult
{
    // The pictures the page does not show, as `zovsrc html` lists them (FILE:LINE: picture
    // "NAME" not found), LINE counted in the text Save would write.
    std::vector<std::string> problems;
    bool anyMissing = false;
};

// Writes the page to `path` as a safe file, every hint open for a review copy when `openAll`.
// The pictures are looked up under the source file's folder, or the current folder while the
// outline has no file. Throws SourceError when the page cannot be written, std::bad_alloc when
// there is no room for the copy of the outline it is written from.
PublishResult PublishPage(const Document& document, const std::string& path, bool openAll);

// The page's name beside the source file: its extension replaced by ".html" (added when it has
// none); "Untitled.html" in the current folder while the outline has no file.
std::string DefaultPageName(const Document& document);

} // namespace zov
