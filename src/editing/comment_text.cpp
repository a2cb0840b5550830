#include "editing/comment_text.h"

#include "model/text_ops.h"

namespace zov {

std::string CommentText(const Members& members)
{
    std::string text;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string_view line = members[i].text();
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
        while (!rest.empty())
            stored.push_back(WrapPiece(rest));
    }
    return stored;
}

} // namespace zov
