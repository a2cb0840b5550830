#include "publish/reader_view.h"

#include "model/hunks.h"

#include <algorithm>
#include <vector>

namespace zov {
namespace {

constexpr std::string_view kHintMark = ">> ";

// Before a hint or a picture is read, its view's vectors get room for as many items as the
// hunk has members; no piece, line or hint takes less than one member, so nothing they hold
// moves while it is read, and the spans into them stay valid.
void MakeRoom(ReaderView& view, std::size_t members, bool hints)
{
    view.lines.reserve(members);
    view.pieces.reserve(members);
    if (hints)
        view.hints.reserve(members);
}

// Appends a stored line to the last piece when that is a text at `from` or after, else as a new
// text piece. Returns whether it made a new piece.
bool AppendStored(ReaderView& view, std::string_view line, std::size_t from)
{
    view.lines.push_back(line);
    if (view.pieces.size() > from && !view.pieces.back().hunk) {
        std::span<const std::string_view>& stored = view.pieces.back().text.stored;
        stored = {stored.data(), stored.size() + 1};
        return false;
    }
    view.pieces.push_back({nullptr, {{&view.lines.back(), 1}, TextLayout::Wrapped}});
    return true;
}

// Whether a stored line holds anything but blanks, a backslash that ends it aside.
bool ShowsSomething(std::string_view stored)
{
    if (stored.ends_with('\\'))
        stored.remove_suffix(1);
    return stored.find_first_not_of(' ') != std::string_view::npos;
}

bool ShowsNothing(const ReaderHint& hint)
{
    for (const ReaderPiece& piece : hint.pieces) {
        if (piece.hunk)
            return false;
        for (std::string_view stored : piece.text.stored)
            if (ShowsSomething(stored))
                return false;
    }
    return true;
}

// A hint's members as a series: a typed line that begins with ">> " starts the next hint (the
// mark itself is not shown), and so does an embedded hunk that starts a hint. Whatever comes
// before the first start is a hint of its own.
void ReadHints(const Hunk& hint, ReaderView& view)
{
    std::size_t first = 0; // the current hint's first piece
    auto begin = [&] {
        first = view.pieces.size();
        view.hints.push_back({{view.pieces.data() + first, 0}});
    };
    auto grow = [&] {
        view.hints.back().pieces = {view.pieces.data() + first, view.pieces.size() - first};
    };
    bool continuing = false; // the last stored line went on into this one
    for (const Member& member : hint.members()) {
        if (const Hunk* embedded = member.hunk()) {
            if (embedded->startsHint || view.hints.empty())
                begin();
            view.pieces.push_back({embedded, {}});
            grow();
            continuing = false;
            continue;
        }
        std::string_view line = member.text();
        if (!continuing && line.starts_with(kHintMark)) {
            line.remove_prefix(kHintMark.size());
            begin();
        } else if (view.hints.empty()) {
            begin();
        }
        if (AppendStored(view, line, first))
            grow();
        continuing = !line.empty() && line.back() == '\\';
    }
    std::erase_if(view.hints, ShowsNothing);
}

void ReadPicture(const HyperPngHunk& picture, ReaderView& view)
{
    for (const Member& member : picture.members()) {
        const Hunk* child = member.hunk();
        if (!child) {
            AppendStored(view, member.text(), 0);
            continue;
        }
        view.pieces.push_back({child, {}});
        if (!child->hotSpot.IsZero()) {
            const HotSpot& spot = child->hotSpot;
            view.spots.push_back({child, std::min(spot.x1, spot.x2), std::min(spot.y1, spot.y2),
                                  std::max(spot.x1, spot.x2), std::max(spot.y1, spot.y2)});
        }
        if (const auto* overlay = hunk_cast<OverlayHunk>(child))
            view.overlays.push_back({overlay, overlay->targetX, overlay->targetY});
    }
}

} // namespace

TextLayout TextHunkLayout(std::uint8_t monospaced, std::uint8_t wordWrapped)
{
    if (monospaced)
        return wordWrapped ? TextLayout::PreformattedWrapped : TextLayout::Preformatted;
    return wordWrapped ? TextLayout::Wrapped : TextLayout::Unwrapped;
}

bool IsBlankLine(std::string_view line)
{
    return line.find_first_not_of(' ') == std::string_view::npos;
}

void ReadHunk(const Hunk& hunk, ReaderView& view)
{
    view.hunk = &hunk;
    view.title = hunk.title;
    view.file = {};
    view.text = {};
    view.lines.clear();
    view.pieces.clear();
    view.hints.clear();
    view.spots.clear();
    view.overlays.clear();
    view.placement = {};
    view.target = nullptr;

    switch (hunk.kind()) {
    case HunkKind::Subject:
        view.kind = ReaderKind::Subject;
        for (const Member& member : hunk.members())
            if (const Hunk* child = member.hunk())
                view.pieces.push_back({child, {}});
        break;
    case HunkKind::Hint:
        view.kind = ReaderKind::Question;
        MakeRoom(view, hunk.members().size(), true);
        ReadHints(hunk, view);
        break;
    case HunkKind::Comment:
    case HunkKind::Credit:
    case HunkKind::Version:
    case HunkKind::Text:
        view.kind = ReaderKind::Text;
        for (const Member& member : hunk.members())
            if (!member.IsHunk())
                view.lines.push_back(member.text());
        view.text.stored = view.lines;
        if (const auto* text = hunk_cast<TextHunk>(&hunk))
            view.text.layout = TextHunkLayout(text->monospaced, text->wordWrapped);
        break;
    case HunkKind::Gifa:
        view.kind = ReaderKind::Picture;
        view.file = static_cast<const GifaHunk&>(hunk).pictureFile;
        break;
    case HunkKind::HyperPng:
        view.kind = ReaderKind::HotPicture;
        view.file = static_cast<const HyperPngHunk&>(hunk).pictureFile;
        MakeRoom(view, hunk.members().size(), false);
        ReadPicture(static_cast<const HyperPngHunk&>(hunk), view);
        break;
    case HunkKind::Overlay: {
        const auto& overlay = static_cast<const OverlayHunk&>(hunk);
        view.kind = ReaderKind::Overlay;
        view.file = overlay.pictureFile;
        view.placement = {&overlay, overlay.targetX, overlay.targetY};
        break;
    }
    case HunkKind::Link:
        view.kind = ReaderKind::Link;
        view.target = static_cast<const LinkHunk&>(hunk).target;
        break;
    case HunkKind::Sound:
        view.kind = ReaderKind::Sound;
        view.file = static_cast<const SoundHunk&>(hunk).soundFile;
        break;
    case HunkKind::Blank:
    case HunkKind::Info: // never in an outline; its key lines are no reading
        view.kind = ReaderKind::Blank;
        break;
    }
}

} // namespace zov
