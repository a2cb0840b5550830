#include "editing/publish_page.h"

#include "editing/unstored_members.h"
#include "model/document.h"
#include "publish/html_page.h"
#include "source/line_reader.h"
#include "source/safe_file.h"
#include "source/source_reader.h"
#include "source/source_writer.h"

#include <filesystem>
#include <sstream>

namespace zov {

PublishResult PublishPage(const Document& document, const std::string& path, bool openAll)
{
    // The page is made from the text Save would write, read back as Open reads it: the windows'
    // typing stands where storing would put it, and the lines named for missing pictures are
    // those of that text, the file as it will be once saved.
    std::string text;
    {
        const UnstoredMembers unstored = CollectUnstoredMembers(document);
        std::ostringstream out;
        WriteDocument(document, out, &unstored);
        text = std::move(out).str();
    }
    Document copy;
    LineReader lines(text);
    ReadDocument(copy, lines);
    text = {};

    PageOptions options;
    options.openAll = openAll;
    options.folder = std::filesystem::path(document.fileName).parent_path();
    PageReport report;
    WriteFileSafely(path, [&](std::ostream& page) { report = WritePage(copy, page, options); });

    PublishResult result;
    const std::string file = document.fileName.empty() ? "Untitled" : document.fileName;
    for (const PictureProblem& problem : report.problems)
        result.problems.push_back(PictureProblemText(file, problem));
    result.anyMissing = report.AnyMissing();
    return result;
}

std::string DefaultPageName(const Document& document)
{
    const std::string& source = document.fileName;
    if (source.empty())
        return "Untitled.html";
    const std::size_t slash = source.find_last_of("\\/");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = source.rfind('.');
    std::string page = source;
    if (dot != std::string::npos && dot > nameStart)
        page.resize(dot);
    return page + ".html";
}

} // namespace zov
