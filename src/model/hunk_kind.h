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

// The facts that depend on the kind alone; one row per kind in hunk_kind.cpp.
struct KindFacts
{
    HunkKind kind;
    std::string_view name;      // KindName (a hint's depends on its content, see HintHunk)
    std::string_view className; // KindCode + "_ICON": window class and icon resource
    bool hasIcon;               // an icon resource of that name exists
    bool hasWindow;             // OpenWindow shows a window of its own, else the "Oops" box
    bool hasPlaceholder;        // holds the line "Dummy" from construction on
};

const KindFacts& FactsOf(HunkKind kind);

// The codes the reader recognises, in table order: finds the kind whose four-letter code the
// header text begins with, in any letter case (NEST gives Hint, INFO gives Info).
// False when no code matches.
bool MatchKindCode(std::string_view text, HunkKind& kind);

} // namespace zov
