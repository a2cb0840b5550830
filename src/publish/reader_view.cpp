#include "publish/reader_view.h"

#include "model/hunks.h"

#include <algorithm>

namespace zov {
namespace {

constexpr std::string_view kHintMark = ">> ";

// Appends a stored line to the last piece when that is a text, else as a new text piece.
void AppendStored(std::vector<ReaderPiece>& pieces, std::string_view line)
{
    if (pieces.empty() || pieces.back().hunk)
        pieces.emplace_back();
    pieces.back().text.stored.push_back(line);
}

bool ShowsNothing(const ReaderHint& hint)
{
    for (const ReaderPiece& piece : hint.pieces) {
        if (piece.hunk)
            return false;
        bool blank = true;
        ForEachTypedLine(piece.text, [&](std::string_view line) { blank &= IsBlankLine(line); });
        if (!blank)
            return false;
    }
    return true;
}

// A hint's members as a series: a typed line that begins with ">> " starts the next hint (the
// mark itself is not shown), and so does an embedded hunk that starts a hint. Whatever comes
// before the first start is a hint of its own.
void ReadHints(const Hunk& hint, std::vector<ReaderHint>& hints)
{
    hints.clear();
    bool continuing = false; // the last stored line went on into this one
    for (const Member& member : hint.members()) {
        if (const Hunk* embedded = member.hunk()) {
            if (embedded->startsHint || hints.empty())
                hints.emplace_back();
            hints.back().pieces.push_back({embedded, {}});
            continuing = false;
            continue;
        }
        std::string_view line = member.text();
        if (!continuing && line.starts_with(kHintMark)) {
            line.remove_prefix(kHintMark.size());
            hints.emplace_back();
        } else if (hints.empty()) {
            hints.emplace_back();
        }
        AppendStored(hints.back().pieces, line);
        continuing = !line.empty() && line.back() == '\\';
    }
    hints.erase(std::remove_if(hints.begin(), hints.end(), ShowsNothing), hints.end());
}

void ReadPicture(const HyperPngHunk& picture, ReaderView& view)
{
    for (const Member& member : picture.members()) {
        const Hunk* child = member.hunk();
        if (!child) {
            AppendStored(view.pieces, member.text());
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
    view.text.stored.clear();
    view.text.layout = TextLayout::Wrapped;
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
        ReadHints(hunk, view.hints);
        break;
    case HunkKind::Comment:
    case HunkKind::Credit:
    case HunkKind::Version:
    case HunkKind::Text:
        view.kind = ReaderKind::Text;
        for (const Member& member : hunk.members())
            if (!member.IsHunk())
                view.text.stored.push_back(member.text());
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
