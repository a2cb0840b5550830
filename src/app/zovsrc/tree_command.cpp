#include "commands.h"
#include "load.h"

#include "model/hunks.h"
#include "model/outline_walk.h"
#include "model/text_ops.h"

namespace zov::cli {
namespace {

// One line per hunk, indented two blanks per level, in document order; a link's line names
// the titles down to its target. The lines are built in one buffer and written in large pieces,
// and the walk needs no recursion however deep the outline.
void PrintOutline(Hunk& root, std::ostream& out)
{
    std::string buffer;
    std::vector<const Hunk*> chain;
    auto flush = [&] {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    };
    ForEachHunk(root, [&](const Hunk& hunk, std::size_t depth) {
        buffer.append(2 * depth, ' ');
        if (hunk.startsHint)
            buffer += ">> ";
        AppendDisplayLine(buffer, hunk);
        if (const auto* link = hunk_cast<LinkHunk>(&hunk); link && link->target) {
            chain.clear();
            for (const Hunk* step = link->target; step; step = step->parent())
                chain.push_back(step);
            buffer += " -> ";
            for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
                if (step != chain.rbegin())
                    buffer += " / ";
                buffer += (*step)->title;
            }
        }
        buffer += '\n';
        if (buffer.size() >= (1 << 16))
            flush();
    });
    flush();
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
    PrintOutline(*document.root, out);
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
