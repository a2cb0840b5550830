#pragma once

// The first lines of a recovery copy, comments that the reader skips:
//   ; ZOV Source Editor recovery copy
//   ; file=PATH      the document's file name, empty for an outline never saved
//   ; output=PATH    its output name
//   ; header=PATH    its 88a header
// with "\", CR and LF in the values written as "\\", "\r" and "\n".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zov {

// The names a recovery copy gives back with the outline.
struct RecoveryNote
{
    std::string fileName;
    std::string outputName;
    std::string headerName;
    bool operator==(const RecoveryNote&) const = default;
};

// The first lines of a recovery copy, the names as they are given.
std::string RecoveryHeading(const RecoveryNote& note);
// The note of a copy's text, and where the outline after it begins; none when the text is no
// recovery copy.
std::optional<RecoveryNote> ReadRecoveryHeading(std::string_view text,
                                                std::size_t* outlineStart = nullptr);
// Whether source text holds a hunk of an outline at its top level (an info hunk alone is none).
bool HoldsOutline(std::string_view text);

} // namespace zov
