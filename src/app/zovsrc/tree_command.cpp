#include "commands.h"
#include "load.h"

#include "model/hunks.h"
#include "model/text_ops.h"

namespace zov::cli {
namespace {

void PrintHunk(const Hunk& hunk, std::size_t depth, std::ostream& out)
{
    out << std::string(2 * depth, ' ') << (hunk.startsHint ? ">> " : "") << DisplayLine(hunk);
    if (const auto* link = hunk_cast<LinkHunk>(&hunk); link && link->target) {
        out << " -> ";
        const char* separator = "";
        for (const Hunk* step : TargetChain(*link)) {
            out << separator << step->title;
            separator = " / ";
        }
    }
    out << '\n';
    for (const Member& member : hunk.members())
        if (const Hunk* child = member.hunk())
            PrintHunk(*child, depth + 1, out);
}

} // namespace

// zovsrc tree FILE
int RunTree(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1 || (args[0].size() > 1 && args[0].front() == '-'))
        return Fail(err, "tree: give exactly one FILE");
    CommandDocument owned;
    Document& document = *owned;
    if (!LoadDocument(document, args[0], err))
        return 2;
    PrintHunk(*document.root, 0, out);
    const InfoHunk& info = *document.infoHunk;
    out << "author: " << info.author << '\n'
        << "publisher: " << info.publisher << '\n'
        << "copyright: " << info.copyright << '\n'
        << "notice: " << info.notice << '\n'
        << "game-note: " << info.gameNote << '\n'
        << "author-note: " << info.authorNote << '\n';
    return 0;
}

} // namespace zov::cli
