#include "source/source_writer.h"

#include "model/document.h"
#include "model/hunks.h"
#include "model/text_ops.h"
#include "source/source_error.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace zov {
namespace {
constexpr std::size_t kFlushAt = 1 << 16;

// Values that would lose their first characters when read back at their fixed place.
bool NeedsEscape(std::string_view value)
{
    return !value.empty() && (value.front() == ' ' || value.front() == '`');
}
} // namespace

SourceWriter::SourceWriter(std::ostream& out, const Hunk* documentRoot,
                           const UnstoredMembers* unstored)
    : out_(out), root_(documentRoot), unstored_(unstored)
{
    buffer_.reserve(kFlushAt + 4096);
}

void SourceWriter::Indent(std::size_t level)
{
    buffer_.append(2 * level, ' ');
}

void SourceWriter::EndLine()
{
    buffer_ += "\r\n";
    FlushIfFull();
}

void SourceWriter::Number(long value)
{
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    buffer_.append(digits, end);
}

void SourceWriter::Escaped(std::string_view text, bool escape)
{
    if (escape)
        buffer_ += '`';
    buffer_ += text;
}

void SourceWriter::FlushIfFull()
{
    if (buffer_.size() >= kFlushAt)
        Flush(false);
}

void SourceWriter::Flush(bool toDevice)
{
    errno = 0;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    if (toDevice)
        out_.flush();
    if (!out_)
        throw SourceError(errno != 0 ? std::strerror(errno) : "write error");
}

void SourceWriter::Finish()
{
    Flush(true);
}

const std::vector<UnstoredMember>* SourceWriter::StandIn(const Hunk& hunk) const
{
    if (!unstored_ || unstored_->empty())
        return nullptr;
    const auto found = unstored_->find(&hunk);
    return found == unstored_->end() ? nullptr : &found->second;
}

void SourceWriter::Header(const Hunk& hunk, std::size_t level, bool startsHint,
                          const std::vector<UnstoredMember>* standIn)
{
    Indent(level);
    if (startsHint)
        buffer_ += ">> ";
    buffer_ += '[';
    if (standIn && hunk.kind() == HunkKind::Hint) {
        // A hint is nested while it embeds a hunk: the members written decide.
        const bool nested = std::ranges::any_of(
            *standIn, [](const UnstoredMember& member) { return member.hunk != nullptr; });
        buffer_ += nested ? "NEST" : "HINT";
    } else {
        buffer_ += hunk.KindCode();
    }
    buffer_ += "] ";
    buffer_ += hunk.title;
    // A title that itself ends like a hot-spot suffix gets the hunk's own suffix behind it, so
    // that reading takes off only that one.
    if (!hunk.hotSpot.IsZero() || FindHotSpotSuffix(hunk.title))
        buffer_ += HotSpotSuffix(hunk.hotSpot);
    EndLine();
}

void SourceWriter::Fixed(std::string_view value, std::size_t level)
{
    Indent(level + 1);
    Escaped(value, NeedsEscape(value));
    EndLine();
}

// The header and the payload lines before the members: first the lines with a fixed place, then
// the link's path. True when the members follow: the placeholder kinds keep theirs out of the
// file.
bool SourceWriter::Begin(const Hunk& hunk, std::size_t level, bool startsHint,
                         const std::vector<UnstoredMember>* standIn)
{
    Header(hunk, level, startsHint, standIn);
    switch (hunk.kind()) {
    case HunkKind::HyperPng:
        Fixed(static_cast<const HyperPngHunk&>(hunk).pictureFile, level);
        break;
    case HunkKind::Text: {
        const auto& text = static_cast<const TextHunk&>(hunk);
        Indent(level + 1);
        Number(text.monospaced);
        buffer_ += ' ';
        Number(text.wordWrapped);
        EndLine();
        break;
    }
    case HunkKind::Gifa:
        Fixed(static_cast<const GifaHunk&>(hunk).pictureFile, level);
        break;
    case HunkKind::Sound:
        Fixed(static_cast<const SoundHunk&>(hunk).soundFile, level);
        break;
    case HunkKind::Overlay: {
        const auto& overlay = static_cast<const OverlayHunk&>(hunk);
        Indent(level + 1);
        Number(overlay.targetX);
        buffer_ += ' ';
        Number(overlay.targetY);
        EndLine();
        Fixed(overlay.pictureFile, level);
        break;
    }
    default:
        break;
    }
    const KindFacts& facts = hunk.facts();
    if (facts.payload == Payload::Path)
        Path(static_cast<const LinkHunk&>(hunk), level);
    return !facts.placeholder && facts.payload != Payload::Path;
}

// A hunk begins; its members are written next, when it has any in the file.
void SourceWriter::Enter(const Hunk& hunk, std::size_t level, bool startsHint)
{
    const std::vector<UnstoredMember>* standIn = StandIn(hunk);
    if (Begin(hunk, level, startsHint, standIn))
        frames_.push_back({&hunk, level, 0, standIn});
}

void SourceWriter::TextMember(std::string_view text, std::size_t level)
{
    Indent(level);
    buffer_ += '`';
    buffer_ += text;
    EndLine();
}

// Depth first through an explicit stack, so that the depth of the outline costs no call stack:
// each member hunk is written by the same frame one level deeper, text lines with a backquote.
void SourceWriter::SaveSource(const Hunk& hunk, std::size_t level)
{
    frames_.clear();
    Enter(hunk, level, hunk.startsHint);
    while (!frames_.empty()) {
        Frame& frame = frames_.back();
        const std::size_t memberLevel = frame.level + 1;
        if (const std::vector<UnstoredMember>* standIn = frame.standIn) {
            if (frame.next == standIn->size()) {
                frames_.pop_back();
                continue;
            }
            const UnstoredMember& member = (*standIn)[frame.next++];
            if (member.hunk)
                Enter(*member.hunk, memberLevel, member.startsHint);
            else
                TextMember(member.text, memberLevel);
            continue;
        }
        const Members& members = frame.hunk->members();
        if (frame.next == members.size()) {
            frames_.pop_back();
            continue;
        }
        const Member& member = members[frame.next++];
        if (const Hunk* child = member.hunk())
            Enter(*child, memberLevel, child->startsHint);
        else
            TextMember(member.text(), memberLevel);
    }
}

// Where the hunk stands among the members written for its parent; false when it is not among
// them (taken out of the outline, or left out by the window that edits the parent).
bool SourceWriter::PositionIn(const Hunk& hunk, std::size_t& position) const
{
    if (const std::vector<UnstoredMember>* standIn =
            hunk.parent() ? StandIn(*hunk.parent()) : nullptr) {
        const auto found = std::ranges::find(*standIn, &hunk, &UnstoredMember::hunk);
        if (found == standIn->end())
            return false;
        position = static_cast<std::size_t>(found - standIn->begin());
        return true;
    }
    return hunk.PositionInParent(position);
}

// One line per hunk from the root down to the target: the root's title, then position and
// title of each further hunk.
void SourceWriter::Path(const LinkHunk& link, std::size_t level)
{
    // The chain from the target up to the root, with each step's position, in buffers that the
    // writer keeps: a file with many links asks for no memory per link.
    std::vector<const Hunk*>& chain = chain_;
    std::vector<std::size_t>& positions = positions_;
    chain.clear();
    positions.clear();
    for (const Hunk* at = link.target; at; at = at->parent()) {
        chain.push_back(at);
        positions.push_back(0);
        if (at->parent() && !PositionIn(*at, positions.back()))
            return; // taken out of the outline: no path
    }
    if (chain.empty() || chain.back() != root_)
        return;
    std::reverse(chain.begin(), chain.end());
    std::reverse(positions.begin(), positions.end());
    const std::string_view rootTitle = chain.front()->title;
    Indent(level + 1);
    // Unescaped, such a line would read as a blank, a comment or a line of another level.
    Escaped(rootTitle, rootTitle.empty() || rootTitle.front() == ' ' || rootTitle.front() == '`' ||
                           rootTitle.front() == ';');
    EndLine();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        Indent(level + 1);
        Number(static_cast<long>(positions[i]));
        buffer_ += ' ';
        buffer_ += chain[i]->title;
        EndLine();
    }
}

void WriteDocument(const Document& document, std::ostream& out, const UnstoredMembers* unstored)
{
    if (!document.root)
        throw SourceError("there is no outline to write");
    SourceWriter writer(out, document.root.get(), unstored);
    writer.SaveSource(*document.root, 0);
    writer.SaveSource(*document.infoHunk, 0);
    writer.Finish();
}

} // namespace zov
