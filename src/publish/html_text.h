#pragma once

// Text of the outline put into HTML: escaped, and from the single-byte characters of source
// files to UTF-8.

#include <string>
#include <string_view>

namespace zov {

// Appends the text as UTF-8 that shows exactly what was typed, both in element content and in
// a double- or single-quoted attribute value: "&", "<", ">", '"' and "'" as character
// references; bytes 160 to 255 as the Latin-1 characters they are, 128 to 159 as the Windows
// characters they are in files written on Windows (quotes, dashes, the euro sign), which
// HTML does not allow as control codes; control characters other than blanks, and the five
// bytes that Windows leaves unassigned, as U+FFFD, the replacement character.
void AppendHtml(std::string& out, std::string_view text);

// Appends the bytes in base64 (RFC 4648, with padding).
void AppendBase64(std::string& out, std::string_view bytes);

} // namespace zov
