/*
 * Writes and parses the comment lines that open a recovery copy, and tells whether source text
 * holds an outline. Names are escaped on the way out and unescaped on the way in, so each stays on
 * one line and comes back byte for byte. The parser also gives the offset where the heading ends,
 * which lets a caller take the text after it by itself.
 */
#include "editing/recovery_heading.h"

#include "model/hunk_kind.h"

#include <algorithm>

namespace zov {
namespace {

constexpr std::string_view kSignature = "; ZOV Source Editor recovery copy";
constexpr std::string_view kFileKey = "; file=";
constexpr std::string_view kOutputKey = "; output=";
constexpr std::string_view kHeaderKey = "; header=";

std::string Escaped(std::string_view value)
{
    std::string escaped;
    for (char c : value) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::string Unescaped(std::string_view value)
{
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end stands for itself, as nothing follows it to be read.
        if (value[i] != '\\' || i + 1 == value.size()) {
            plain += value[i];
            continue;
        }
        const char next = value[++i];
        // Any character but r and n gives itself, which also turns a doubled backslash back into
        // one.
        plain += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return plain;
}

} // namespace

std::string RecoveryHeading(const RecoveryNote& note)
{
    std::string heading(kSignature);
    heading += "\r\n";
    heading += std::string(kFileKey) + Escaped(note.fileName) + "\r\n";
    heading += std::string(kOutputKey) + Escaped(note.outputName) + "\r\n";
    heading += std::string(kHeaderKey) + Escaped(note.headerName) + "\r\n";
    return heading;
}

std::optional<RecoveryNote> ReadRecoveryHeading(std::string_view text, std::size_t* outlineStart)
{
    std::size_t at = 0;
    std::string_view line;
    const auto next = [&] {
        if (at >= text.size())
            return false;
        const std::size_t end = std::min(text.find('\n', at), text.size());
        line = text.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Past the line break; after a last line without one this is text.size() + 1, hence the
        // clamps on start below.
        at = end + 1;
        return true;
    };
    if (!next() || line != kSignature)
        return std::nullopt;
    RecoveryNote note;
    std::size_t start = std::min(at, text.size());
    while (next() && line.starts_with("; ")) {
        if (line.starts_with(kFileKey))
            note.fileName = Unescaped(line.substr(kFileKey.size()));
        else if (line.starts_with(kOutputKey))
            note.outputName = Unescaped(line.substr(kOutputKey.size()));
        else if (line.starts_with(kHeaderKey))
            note.headerName = Unescaped(line.substr(kHeaderKey.size()));
        // Moves only past lines taken as heading, so the line that ends the loop is still left to
        // the outline.
        start = std::min(at, text.size());
    }
    if (outlineStart)
        *outlineStart = start;
    return note;
}

bool HoldsOutline(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The mark is dropped before the bracket is looked for, so ">> [" counts like "[".
        if (line.starts_with(">> "))
            line.remove_prefix(3);
        HunkKind kind{};
        if (line.starts_with('[') && MatchKindCode(line.substr(1), kind) && kind != HunkKind::Info)
            return true;
    }
    return false;
}

} // namespace zov
