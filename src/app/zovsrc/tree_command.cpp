#include "commands.h"
#include "load.h"

#include "model/copy_text.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "model/text_ops.h"

#include <cstring>
#include <memory>

namespace zov::cli {
namespace {

// Text put together in a buffer and written out in large pieces.
class Output
{
public:
    explicit Output(std::ostream& out)
        : out_(out), buffer_(std::make_unique_for_overwrite<char[]>(kSize))
    {
    }

    // Room for `bytes` more characters; the caller fills them and says where it stopped.
    char* Room(std::size_t bytes)
    {
        if (size_ - used_ < bytes)
            MakeRoom(bytes);
        return buffer_.get() + used_;
    }
    void Used(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void Put(std::string_view text) { Used(CopyText(Room(text.size()), text)); }
    void Flush()
    {
        out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

private:
    static constexpr std::size_t kSize = 1 << 16;

    void MakeRoom(std::size_t bytes)
    {
        Flush();
        if (bytes > size_) {
            buffer_ = std::make_unique_for_overwrite<char[]>(bytes); // a title of any length
            size_ = bytes;
        }
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = kSize;
    std::size_t used_ = 0;
};

// One line per hunk, indented two blanks per level, in document order; a link's line names
// the titles down to its target. The walk needs no recursion however deep the outline.
void PrintOutline(Hunk& root, std::ostream& out)
{
    Output output(out);
    std::vector<const Hunk*> chain;
    ForEachHunk(root, [&](const Hunk& hunk, std::size_t depth) {
        char* at = output.Room(2 * depth + 3 + DisplayLineRoom(hunk) + 1);
        std::memset(at, ' ', 2 * depth);
        at += 2 * depth;
        if (hunk.startsHint) {
            std::memcpy(at, ">> ", 3);
            at += 3;
        }
        at = WriteDisplayLine(at, hunk);
        const auto* link = hunk_cast<LinkHunk>(&hunk);
        if (!link || !link->target) {
            *at++ = '\n';
            output.Used(at);
            return;
        }
        output.Used(at);
        chain.clear();
        for (const Hunk* step = link->target; step; step = step->parent())
            chain.push_back(step);
        output.Put(" -> ");
        for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
            if (step != chain.rbegin())
                output.Put(" / ");
            output.Put((*step)->title);
        }
        output.Put("\n");
    });
    output.Flush();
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
