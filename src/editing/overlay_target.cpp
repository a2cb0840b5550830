/*
 * Changes an overlay's target point, either from two typed coordinates or from a drag.
 * ChangeTarget asks for both through AskCoordinate, which accepts what ParseCoordinate can read.
 * For a drag, DraggedTarget only computes the bounded point and MoveTarget stores it. Both ways
 * end in PlaceTarget, which treats X and Y as one value, so a single step covers the pair.
 */
#include "editing/overlay_target.h"

#include "model/document.h"
#include "model/picture_hunks.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zov {
namespace {

constexpr std::string_view kCaption = "Change Target";
constexpr std::size_t kEntryCapacity = 7; // six characters: "-32768" fits

std::string_view WithoutBlanks(std::string_view text)
{
    // Only spaces and tabs count as blanks. A text of nothing else becomes empty, which
    // ParseCoordinate refuses.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

struct Typed
{
    std::int16_t value;
    std::string text; // as entered
};

// The typed coordinate; nothing when cancelled, or after telling the user it is not one.
std::optional<Typed> AskCoordinate(Platform& platform, const char* prompt, std::string text)
{
    InputRequest request;
    request.form = InputForm::OneLine;
    request.caption = kCaption;
    request.prompt = prompt;
    request.text = std::move(text);
    request.capacity = kEntryCapacity;
    InputAnswer answer = platform.Input(Owner::Frame(), request);
    if (answer.endCode != kEndOk)
        return std::nullopt;
    const std::optional<std::int16_t> value = ParseCoordinate(answer.text);
    if (!value) {
        platform.MessageBox(Owner::Frame(), "The coordinate must be a whole number.",
                            std::string(kCaption), Buttons::Ok, Icon::Stop);
        return std::nullopt;
    }
    return Typed{*value, std::move(answer.text)};
}

using Point = std::pair<std::int16_t, std::int16_t>;

void PutTarget(Hunk& hunk, const Point& point)
{
    // The cast is unchecked; it holds because PlaceTarget, the one user of this setter, passes an
    // OverlayHunk.
    auto& overlay = static_cast<OverlayHunk&>(hunk);
    overlay.targetX = point.first;
    overlay.targetY = point.second;
}

// Both ways of changing the target make the same step.
void PlaceTarget(OverlayHunk& overlay, const Point& after, Document& document, StepSink& steps,
                 std::string text)
{
    // The point to go back to is read from the overlay here, so the target must not be changed
    // before this call.
    ChangeValue(steps, document, std::move(text), overlay, Point{overlay.targetX, overlay.targetY},
                after, PutTarget);
}

// Clamps before narrowing, since a bare cast would wrap: 40000 becomes 32767 and not -25536.
std::int16_t InSixteenBits(long value)
{
    return static_cast<std::int16_t>(std::clamp<long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace

std::string TargetPointText(const OverlayHunk& overlay)
{
    return "(" + std::to_string(overlay.targetX) + "," + std::to_string(overlay.targetY) + ")";
}

std::string ChangedTargetPointText(const OverlayHunk& overlay)
{
    return "(" + std::to_string(overlay.targetX) + ", " + std::to_string(overlay.targetY) + ")";
}

std::optional<std::int16_t> ParseCoordinate(std::string_view text)
{
    // Blanks are removed once, before the minus, so "- 5" fails at the blank in the loop. A lone
    // "-" is empty after the minus is taken off and is refused as well.
    text = WithoutBlanks(text);
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // The magnitude of the most negative value is one more than the largest positive one.
    const long limit = negative ? -long{std::numeric_limits<std::int16_t>::min()}
                                : long{std::numeric_limits<std::int16_t>::max()};
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the value small however long the text is: it is at most
        // 32768 before the next digit, so it never passes 327689. "32768" is refused here, while
        // "-32768" gets through.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

bool ChangeTarget(OverlayHunk& overlay, Document& document, Platform& platform, StepSink& steps)
{
    const auto x = AskCoordinate(platform, "Enter the X coordinate of the target.",
                                 std::to_string(overlay.targetX));
    if (!x)
        return false;
    // Nothing is stored until both answers are in, so cancelling at Y drops the X just typed too.
    const auto y = AskCoordinate(platform, "Enter the Y coordinate of the target.", x->text);
    if (!y)
        return false;
    PlaceTarget(overlay, {x->value, y->value}, document, steps, std::string(kCaption));
    return true;
}

std::pair<std::int16_t, std::int16_t> DraggedTarget(const OverlayHunk& overlay, int dx, int dy,
                                                    int width, int height)
{
    long x = long{overlay.targetX} + dx;
    long y = long{overlay.targetY} + dy;
    // A size of 0 would make the range 0 to -1, which std::clamp does not allow, hence the test.
    // In a picture 100 wide, a target at 90 dragged by 20 stops at 99.
    if (width > 0 && height > 0) {
        x = std::clamp<long>(x, 0, width - 1);
        y = std::clamp<long>(y, 0, height - 1);
    }
    // Still needed after the bounds above, as a picture can be wider or higher than 16 bits reach.
    return {InSixteenBits(x), InSixteenBits(y)};
}

bool MoveTarget(OverlayHunk& overlay, std::int16_t x, std::int16_t y, Document& document,
                StepSink& steps)
{
    // A drag that ends where it began leaves no step. ChangeTarget makes no such comparison and
    // passes even unchanged coordinates on to PlaceTarget.
    const Point before{overlay.targetX, overlay.targetY};
    if (before == Point{x, y})
        return false;
    PlaceTarget(overlay, {x, y}, document, steps, "Move Target");
    return true;
}

} // namespace zov
