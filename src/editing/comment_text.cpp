/*
 * Joins a comment's stored lines into one editable text, maps a place in a stored line to its
 * place in that text, and cuts edited lines back into stored ones.
 */
#include "editing/comment_text.h"

#include "model/text_ops.h"

namespace zov {

std::string CommentText(const Members& members)
{
    std::string text;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string_view line = members[i].text();
        // "ab\" followed by "cd" becomes "ab cd".
        if (line.ends_with('\\')) {
            text.append(line.substr(0, line.size() - 1));
            text.push_back(' ');
            continue;
        }
        text.append(line);
        if (i + 1 < members.size())
            text.push_back('\n');
    }
    return text;
}

std::size_t CommentTextPosition(const Members& members, std::size_t member, std::size_t offset)
{
    // A continued line keeps its length, a blank in the backslash's place; every other line is
    // followed by its line break.
    std::size_t position = 0;
    // Must count just as CommentText joins: for "ab\" and "cd", member 1 at offset 1 gives 3 + 0 +
    // 1 = 4, the "d" of "ab cd".
    for (std::size_t i = 0; i < member && i < members.size(); ++i)
        position += members[i].text().size() + (members[i].text().ends_with('\\') ? 0 : 1);
    return position + offset;
}

std::vector<std::string> StoredLines(const std::vector<std::string>& hardLines)
{
    std::vector<std::string> stored;
    for (std::size_t i = 0; i < hardLines.size(); ++i) {
        std::string_view rest = hardLines[i];
        if (rest.empty()) {
            if (i + 1 < hardLines.size())
                stored.emplace_back(" ");
            continue;
        }
        // Ends only because WrapPiece shortens the rest it is given.
        while (!rest.empty())
            stored.push_back(WrapPiece(rest));
    }
    return stored;
}

} // namespace zov
