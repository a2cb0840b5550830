/*
 * Publishes an outline as an HTML page, on `out` or in the file given with -o. WritePage returns a
 * report on the page's pictures, which is printed once the page is written and decides between
 * status 0 and 1.
 */
#include "commands.h"
#include "load.h"

#include "publish/html_page.h"
#include "source/safe_file.h"
#include "source/source_error.h"

#include <filesystem>

namespace zov::cli {
namespace {

void ReportPictures(const std::string& file, const PageReport& report, std::ostream& err)
{
    for (const PictureProblem& problem : report.problems)
        err << PictureProblemText(file, problem) << '\n';
}

} // namespace

// zovsrc html FILE [-o OUT.html] [--open-all]
int RunHtml(const Args& args, std::ostream& out, std::ostream& err)
{
    std::string file, output;
    PageOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o") {
            if (i + 1 >= args.size())
                return Fail(err, "html: -o needs a file name");
            output = args[++i];
        } else if (arg == "--open-all") {
            options.openAll = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return Fail(err, "html: unknown option '" + arg + "'");
        } else if (file.empty()) {
            file = arg;
        } else {
            return Fail(err, "html: only one FILE, '" + arg + "' is one too many");
        }
    }
    if (file.empty())
        return Fail(err, "html: no FILE given");

    CommandDocument owned;
    Document& document = *owned;
    if (!LoadDocument(document, file, err))
        return 2;
    // The folder comes from FILE, not from the output: "docs/a.txt" gives "docs", and a bare file
    // name gives an empty path.
    options.folder = std::filesystem::path(file).parent_path();
    // Declared outside the try block because the lambda below fills it by reference and it is read
    // after the writing.
    PageReport report;
    try {
        if (output.empty())
            report = WritePage(document, out, options);
        else
            WriteFileSafely(
                output, [&](std::ostream& page) { report = WritePage(document, page, options); });
    } catch (const SourceError& error) {
        return Fail(err, error.what());
    }
    // Reached only when the page was written; a SourceError returns 2 before any picture is
    // mentioned.
    ReportPictures(file, report, err);
    // The page stays in place even when the status is 1.
    return report.AnyMissing() ? 1 : 0;
}

} // namespace zov::cli
