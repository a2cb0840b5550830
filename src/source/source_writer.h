#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zov {

class Document;
class Hunk;
class LinkHunk;

// One member as an open window would store it: a text line, or one of the hunks that the hunk
// holds, with whether it starts a hint there.
struct UnstoredMember
{
    std::string text; // when `hunk` is null
    const Hunk* hunk = nullptr;
    bool startsHint = false;
    bool operator==(const UnstoredMember&) const = default;
};

// What open windows hold and have not stored, by hunk: the members that stand in for its own.
using UnstoredMembers = std::unordered_map<const Hunk*, std::vector<UnstoredMember>>;

// Writes hunks as source text: a header line per hunk, its payload and its members one level
// deeper, lines ending with CR LF. Link paths are counted from the document's root; a link
// whose target is not in that outline writes no path.
class SourceWriter
{
public:
    // With `unstored`, a hunk found there is written with those members in place of its own
    // (a hint's kind code and the link paths that lead through it follow them).
    SourceWriter(std::ostream& out, const Hunk* documentRoot,
                 const UnstoredMembers* unstored = nullptr);
    SourceWriter(const SourceWriter&) = delete;
    SourceWriter& operator=(const SourceWriter&) = delete;

    // The hunk and everything in it, its header at `level`; the walk needs no recursion.
    void SaveSource(const Hunk& hunk, std::size_t level);
    // Hands everything to the stream; throws SourceError when the stream failed.
    void Finish();

private:
    // Room for `bytes` more at the end of the buffer, which goes to the stream first when they
    // would not fit; the caller fills them and counts them with Used.
    char* Room(std::size_t bytes)
    {
        if (capacity_ - used_ < bytes)
            MakeRoom(bytes);
        return buffer_.get() + used_;
    }
    void Used(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void MakeRoom(std::size_t bytes);
    // A line of `level` indentation, then the text with a backquote before it when `escape`.
    void Line(std::size_t level, std::string_view text, bool escape);
    const std::vector<UnstoredMember>* StandIn(const Hunk& hunk) const;
    void Header(const Hunk& hunk, std::size_t level, bool startsHint,
                const std::vector<UnstoredMember>* standIn);
    bool Begin(const Hunk& hunk, std::size_t level, bool startsHint,
               const std::vector<UnstoredMember>* standIn);
    void Enter(const Hunk& hunk, std::size_t level, bool startsHint);
    bool PositionIn(const Hunk& hunk, std::size_t& position) const;
    void Fixed(std::string_view value, std::size_t level);
    void Path(const LinkHunk& link, std::size_t level);
    void Flush(bool toDevice);

    // A hunk whose members are being written: the next one is members[next], or standIn[next]
    // when an open window's members stand in for them.
    struct Frame
    {
        const Hunk* hunk;
        std::size_t level;
        std::size_t next;
        const std::vector<UnstoredMember>* standIn;
    };

    std::ostream& out_;
    const Hunk* root_;
    const UnstoredMembers* unstored_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Frame> frames_;
    std::vector<const Hunk*> chain_;
    std::vector<std::size_t> positions_;
};

// The document as Save writes it: the root with its whole outline at level 0, then the info
// hunk at level 0. Throws SourceError on a stream failure or when there is no outline.
void WriteDocument(const Document& document, std::ostream& out,
                   const UnstoredMembers* unstored = nullptr);

} // namespace zov
