/*
 * Dispatches the command line: the first argument is either answered here, with the help or
 * version text, or looked up in a table of runners. The chosen runner gets the remaining arguments
 * and both streams, and its return value becomes the result unchanged. Errors found before a
 * runner is reached go through Fail, which the commands use too, so their messages share one form.
 */
#include "commands.h"

#include "model/comment_hunk.h"

#include <map>

namespace zov::cli {
namespace {

// Nothing ties this text to the table in RunZovsrc: a command added there stays unlisted here
// until a line is written for it, and the exit statuses promised at the end are produced by the
// runners' own return values.
constexpr const char* kUsage =
    "usage: zovsrc COMMAND [OPTIONS] FILE...\n"
    "Reads, rewrites and checks the source files of ZOV hint files (.95a, .96a, .91a).\n"
    "\n"
    "commands:\n"
    "  format [-o OUT | -i] FILE  write FILE as the editor saves it: to standard output,\n"
    "                             to OUT, or in place (-i) keeping the old file as .BAK\n"
    "  tree FILE                  print the outline and the info fields\n"
    "  check [--all] FILE         run the error check; --all reports every hunk's findings,\n"
    "                             and every link that leads nowhere or whose path's\n"
    "                             written titles are not those of the hunks it reaches\n"
    "  gif2bmp IN.gif OUT.bmp     decode a GIF87a picture into a BMP file; a picture that\n"
    "                             cannot be opened exits 1 with the message\n"
    "                             \"The specified file does not exist.\"\n"
    "  spell [--lang LANG] [--words FILE] FILE\n"
    "                             print each misspelt word: FILE:LINE: \"WORD\" (SUGGESTIONS)\n"
    "                             and exit 1 when there is one; LANG is a dictionary\n"
    "                             (default: the editor's choice, else en_US), --words a word\n"
    "                             list to accept (default: the editor's ZOV-WORDS.dic)\n"
    "  stats FILE                 print the figures of the outline as KEY: VALUE lines\n"
    "  html FILE [-o OUT] [--open-all]\n"
    "                             write the outline as one self-contained web page, to\n"
    "                             standard output or to OUT; --open-all shows every hint\n"
    "                             (a review copy). Pictures are looked up under FILE's\n"
    "                             folder; one not found is listed on standard error as\n"
    "                             FILE:LINE: picture \"NAME\" not found, and exits 1\n"
    "\n"
    "  --help                     show this text\n"
    "  --version                  show the version\n"
    "\n"
    "Files are written whole or not at all: a failure leaves the old file (and its .BAK)\n"
    "as it was.\n"
    "\n"
    "exit status: 0 done, 1 errors found (check) or picture refused (gif2bmp),\n"
    "2 bad arguments, a file that cannot be read or written, or out of memory\n";

} // namespace

// Hands the status back so that a caller can report and leave in one statement. The prefix and the
// line break are added here, so messages come without them: "tree: give exactly one FILE" is
// written as "zovsrc: tree: give exactly one FILE".
int Fail(std::ostream& err, const std::string& message, int status)
{
    err << "zovsrc: " << message << '\n';
    return status;
}

int RunZovsrc(const Args& args, std::ostream& out, std::ostream& err)
{
    // Must come before front(), which is undefined on an empty list.
    if (args.empty())
        return Fail(err, "no command given (try 'zovsrc --help')");
    const std::string& command = args.front();
    // Recognised in first place only: "tree --help" goes to RunTree, which refuses it as an
    // option.
    if (command == "--help" || command == "-h") {
        out << kUsage;
        return 0;
    }
    if (command == "--version") {
        out << "zovsrc 3.00 rel. " << kReleaseNumber << '\n';
        return 0;
    }
    using Runner = int (*)(const Args&, std::ostream&, std::ostream&);
    // Built once, on the first call that gets this far. Names must match whole and in case, so
    // "Tree" is unknown.
    static const std::map<std::string, Runner> commands = {
        {"format", RunFormat},
        {"tree", RunTree},
        {"check", RunCheck},
        {"gif2bmp", RunGif2Bmp},
        // spelling and the figures of the outline
        {"spell", RunSpell},
        {"stats", RunStats},
        // the outline as a web page
        {"html", RunHtml},
    };
    auto found = commands.find(command);
    if (found == commands.end())
        return Fail(err, "unknown command '" + command + "' (try 'zovsrc --help')");
    // The command's name is dropped, so for "tree a.95a" the runner sees one argument, the file,
    // which is the count that RunTree and RunStats test for.
    const Args rest(args.begin() + 1, args.end());
    return found->second(rest, out, err);
}

} // namespace zov::cli
