#pragma once

#include <cstdint>
#include <string_view>

namespace zov {

// Every kind of hunk the outline knows.
enum class HunkKind : std::uint8_t
{
    Subject,
    Comment,
    Credit,
    Version,
    Hint,
    Gifa,
    Blank,
    HyperPng,
    Link,
    Overlay,
    Sound,
    Text,
    Info,
};

inline constexpr std::size_t kKindCount = 13;

// The window that opening a hunk of the kind shows.
enum class WindowKind : std::uint8_t
{
    None,     // no window: the "Oops" box
    List,     // the list of the children
    TextEdit, // the word-wrapped text of a comment or credit
    Hint,
    HyperPng,
    Gifa,
    Link,
    Overlay,
    Sound,
    Text,
};

// What follows a hunk's header line in a source file, beside its fixed lines.
enum class Payload : std::uint8_t
{
    Children, // the header lines one level deeper (subjects)
    Text,     // text lines
    Embedded, // text lines and embedded hunks in one sequence (hints, HyperPNG pictures)
    Path,     // the positions from the root down to the link's target
    None,     // nothing beyond the fixed lines
};

// The facts that depend on the kind alone; one row per kind in hunk_kind.cpp, and the only place
// that says them.
struct KindFacts
{
    HunkKind kind;
    std::string_view name; // KindName (a hint's depends on its content, see HintHunk)
    WindowKind window = WindowKind::None; // what OpenWindow shows
    bool container = false;               // holds child hunks: subject, hint, HyperPNG
    bool placeholder = false; // holds the line "Dummy" from construction on, never written
    bool mayBeEmpty = false;  // the check's emptiness rule does not apply
    bool lineLimit = false;   // the check allows at most ten stored lines
    bool plainText = false;   // the check wants every stored line plain ASCII
    Payload payload = Payload::None;
};
const KindFacts& FactsOf(HunkKind kind);

// The codes the reader recognises, in table order: finds the kind whose four-letter code the
// header text begins with, in any letter case (NEST gives Hint, INFO gives Info).
// False when no code matches.
bool MatchKindCode(std::string_view text, HunkKind& kind);

} // namespace zov
