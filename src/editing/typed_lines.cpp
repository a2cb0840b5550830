/*
 * Turns stored text members into the lines a window shows and a typed line back into stored
 * pieces. TypedLines carries an open line from member to member, while StoredPieces leaves the
 * cutting to WrapPiece.
 */
#include "editing/typed_lines.h"

#include "model/text_ops.h"

namespace zov {

bool HasTypedText(const Hunk& hunk)
{
    return hunk.kind() == HunkKind::Hint ||
           (hunk.facts().payload == Payload::Text && !hunk.facts().placeholder);
}

std::vector<TypedLine> TypedLines(const Members& members)
{
    std::vector<TypedLine> lines;
    bool open = false; // the last line goes on in the next text member
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].IsHunk()) {
            open = false;
            continue;
        }
        std::string_view text = members[i].text();
        if (!open)
            lines.push_back({i, 0, {}});
        // There is a last line here, since `open` is set only after one was pushed.
        TypedLine& line = lines.back();
        ++line.count;
        const bool continued = text.ends_with('\\');
        if (continued)
            text.remove_suffix(1);
        // Members `ab\` and `cd` become the one line `ab cd` with count 2; with a hunk between
        // them they stay `ab` and `cd`.
        line.text.append(text);
        // As BuildHintText and CommentText: the backslash becomes a blank unless a hunk follows.
        open = continued && (i + 1 == members.size() || !members[i + 1].IsHunk());
        if (open)
            line.text.push_back(' ');
    }
    return lines;
}

std::vector<std::string> StoredPieces(std::string_view typed, bool hint, bool last)
{
    std::vector<std::string> pieces;
    if (typed.empty()) {
        if (!hint && !last)
            pieces.emplace_back(" ");
        return pieces;
    }
    while (!typed.empty())
        pieces.push_back(WrapPiece(typed));
    return pieces;
}

} // namespace zov
