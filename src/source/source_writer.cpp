#include "source/source_writer.h"

#include "model/copy_text.h"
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

char* Put(char* at, std::string_view text)
{
    return CopyText(at, text);
}

char* Indent(char* at, std::size_t level)
{
    static constexpr std::string_view kBlanks = "                                                "
                                                "                ";
    if (2 * level <= kBlanks.size())
        return CopyText(at, kBlanks.substr(0, 2 * level));
    std::memset(at, ' ', 2 * level);
    return at + 2 * level;
}

char* EndLine(char* at)
{
    at[0] = '\r';
    at[1] = '\n';
    return at + 2;
}

// Room enough for any number the writer puts.
constexpr std::size_t kNumberRoom = 24;

char* Number(char* at, long value)
{
    return std::to_chars(at, at + kNumberRoom, value).ptr;
}

// The longest hot-spot suffix: " [(" X1 ", " Y1 "), (" X2 ", " Y2 ")]", each number at most six
// characters ("-32768").
constexpr std::size_t kSuffixRoom = 3 + 2 + 4 + 2 + 2 + 4 * 6;

char* Suffix(char* at, const HotSpot& spot)
{
    at = Put(at, " [(");
    at = Number(at, spot.x1);
    at = Put(at, ", ");
    at = Number(at, spot.y1);
    at = Put(at, "), (");
    at = Number(at, spot.x2);
    at = Put(at, ", ");
    at = Number(at, spot.y2);
    return Put(at, ")]");
}

} // namespace

SourceWriter::SourceWriter(std::ostream& out, const Hunk* documentRoot,
                           const UnstoredMembers* unstored)
    : out_(out), root_(documentRoot), unstored_(unstored),
      buffer_(std::make_unique_for_overwrite<char[]>(kFlushAt)), capacity_(kFlushAt)
{
}

void SourceWriter::MakeRoom(std::size_t bytes)
{
    Flush(false);
    if (bytes > capacity_) {
        // A line longer than the buffer (a title or a line of any length, from an edit).
        buffer_ = std::make_unique_for_overwrite<char[]>(bytes);
        capacity_ = bytes;
    }
}

void SourceWriter::Line(std::size_t level, std::string_view text, bool escape)
{
    char* at = Room(2 * level + 1 + text.size() + 2);
    at = Indent(at, level);
    if (escape)
        *at++ = '`';
    at = Put(at, text);
    Used(EndLine(at));
}

void SourceWriter::Flush(bool toDevice)
{
    errno = 0;
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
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
    char* at = Room(2 * level + 3 + 1 + 4 + 2 + hunk.title.size() + kSuffixRoom + 2);
    at = Indent(at, level);
    if (startsHint)
        at = Put(at, ">> ");
    *at++ = '[';
    if (standIn && hunk.kind() == HunkKind::Hint) {
        // A hint is nested while it embeds a hunk: the members written decide.
        const bool nested = std::ranges::any_of(
            *standIn, [](const UnstoredMember& member) { return member.hunk != nullptr; });
        at = Put(at, nested ? "NEST" : "HINT");
    } else {
        // KindCode: the first four letters of the name, in upper case.
        const std::string_view name = hunk.KindName();
        for (std::size_t i = 0; i < 4 && i < name.size(); ++i)
            *at++ =
                name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    }
    at = Put(at, "] ");
    at = Put(at, hunk.title);
    // A title that itself ends like a hot-spot suffix gets the hunk's own suffix behind it, so
    // that reading takes off only that one.
    if (!hunk.hotSpot.IsZero() || FindHotSpotSuffix(hunk.title))
        at = Suffix(at, hunk.hotSpot);
    Used(EndLine(at));
}

void SourceWriter::Fixed(std::string_view value, std::size_t level)
{
    Line(level + 1, value, NeedsEscape(value));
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
        char* at = Room(2 * (level + 1) + 2 * kNumberRoom + 3);
        at = Indent(at, level + 1);
        at = Number(at, text.monospaced);
        *at++ = ' ';
        at = Number(at, text.wordWrapped);
        Used(EndLine(at));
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
        char* at = Room(2 * (level + 1) + 2 * kNumberRoom + 3);
        at = Indent(at, level + 1);
        at = Number(at, overlay.targetX);
        *at++ = ' ';
        at = Number(at, overlay.targetY);
        Used(EndLine(at));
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
                Line(memberLevel, member.text, true);
            continue;
        }
        const Members& members = frame.hunk->members();
        if (frame.next == members.size()) {
            frames_.pop_back();
            continue;
        }
        const Member& member = members[frame.next++];
        if (const Hunk* child = member.hunk()) {
            FetchAhead(child);
            Enter(*child, memberLevel, child->startsHint);
        } else {
            FetchAhead(member.text().data());
            Line(memberLevel, member.text(), true);
        }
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
    // Unescaped, such a line would read as a blank, a comment or a line of another level.
    Line(level + 1, rootTitle,
         rootTitle.empty() || rootTitle.front() == ' ' || rootTitle.front() == '`' ||
             rootTitle.front() == ';');
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const std::string_view title = chain[i]->title;
        char* at = Room(2 * (level + 1) + kNumberRoom + 1 + title.size() + 2);
        at = Indent(at, level + 1);
        at = Number(at, static_cast<long>(positions[i]));
        *at++ = ' ';
        at = Put(at, title);
        Used(EndLine(at));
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
