#pragma once

// A comment's stored lines as the one text its window edits, and back.

#include "model/hunk.h"

#include <string>
#include <vector>

namespace zov {

// The stored lines as one text: a line that ends with a backslash goes on with a blank in the
// backslash's place and no line break; every other line but the last ends with "\n".
std::string CommentText(const Members& members);

// Where character `offset` of stored line `member` stands in CommentText of the members.
std::size_t CommentTextPosition(const Members& members, std::size_t member, std::size_t offset);

// The text's hard lines (those the user broke, not those the window wraps) as they are stored:
// each line cut into pieces by WrapPiece, an empty line stored as " ", an empty last line not
// stored at all.
std::vector<std::string> StoredLines(const std::vector<std::string>& hardLines);

} // namespace zov
