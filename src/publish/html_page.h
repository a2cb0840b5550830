#pragma once

// The whole outline as one self-contained HTML5 page for readers: subjects as nested sections
// under a table of contents, each question with its first hint shown and every further hint
// revealed one at a time (details elements: no script needed, and none is in the page), the
// pictures embedded, hot spots as an image map, links as anchors, the info fields as the
// front matter. Everything from the file is escaped; the page allows no script at all.

#include "publish/page_pictures.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Document;
class Hunk;

struct PageOptions
{
    // Every hint open, for proofreading (a review copy).
    bool openAll = false;
    // Where the pictures are looked up: the source file's folder.
    std::filesystem::path folder;
};

// A picture that the page names instead of showing it.
struct PictureProblem
{
    const Hunk* hunk = nullptr;
    std::string name;       // as stored
    std::uint32_t line = 0; // the line of the file name in the source file; 0 when unknown
    PagePicture::Status status = PagePicture::Status::Missing; // Missing or Refused
    std::string reason;                                        // for Refused
};

struct PageReport
{
    std::vector<PictureProblem> problems; // in document order
    bool AnyMissing() const;
};

// Writes the page of the document's outline to `out`. Throws what the stream throws; the
// caller checks the stream's state.
PageReport WritePage(const Document& document, std::ostream& out, const PageOptions& options);

// What is said of a picture the page does not show, `file` being the source file's name:
// FILE:LINE: picture "NAME" not found, or for one found but refused, why it is not shown.
std::string PictureProblemText(std::string_view file, const PictureProblem& problem);

// The line that names the hunk's picture in the source file it was read from: the header's
// next line, for an overlay the one after its target line; 0 for a hunk not read from a file.
std::uint32_t PictureLine(const Hunk& hunk);

} // namespace zov
