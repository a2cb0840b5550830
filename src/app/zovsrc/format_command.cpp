/*
 * Reads an outline and writes it out again through the source writer. The text goes to `out` by
 * default, to another file with -o, or back to FILE with -i; the arguments are checked in full
 * before anything is read.
 */
#include "commands.h"
#include "load.h"

#include "source/save.h"
#include "source/source_error.h"
#include "source/source_writer.h"

namespace zov::cli {

// zovsrc format [-o OUT | -i] FILE
int RunFormat(const Args& args, std::ostream& out, std::ostream& err)
{
    std::string file, output;
    bool inPlace = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o") {
            // Whatever follows -o is its value, even if it looks like an option: "-o -i" names a
            // file "-i".
            if (i + 1 >= args.size())
                return Fail(err, "format: -o needs a file name");
            output = args[++i];
        } else if (arg == "-i") {
            inPlace = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return Fail(err, "format: unknown option '" + arg + "'");
        } else if (file.empty()) {
            file = arg;
        } else {
            return Fail(err, "format: only one FILE, '" + arg + "' is one too many");
        }
    }
    if (file.empty())
        return Fail(err, "format: no FILE given");
    // Tested after the loop, so the order of the two options does not matter.
    if (inPlace && !output.empty())
        return Fail(err, "format: -i and -o do not go together");

    CommandDocument owned;
    Document& document = *owned;
    if (!LoadDocument(document, file, err))
        return 2;
    try {
        // SaveDocument is given no path: LoadDocument has set the document's fileName to FILE.
        if (inPlace)
            SaveDocument(document);
        else if (!output.empty())
            WriteDocumentFile(document, output);
        else
            WriteDocument(document, out);
    } catch (const SourceError& error) {
        return Fail(err, error.what());
    }
    return 0;
}

} // namespace zov::cli
