#pragma once

// What the user sees of each kind of hunk: its Add command, the title dialog that command shows,
// its name in Find and whether it has an icon. One row per kind, in the order of the enum, and
// the only place that says them; the model's facts of a kind are in model/hunk_kind.cpp.

#include "model/hunk_kind.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zov {

struct KindFace
{
    HunkKind kind;
    // The Add command: its number (0: none, the user never adds the kind), its text in the
    // "&Add" popup, which lists the commands in the order of this table, and its key.
    int command = 0;
    std::string_view menuText = {};
    std::string_view key = {};
    // Its key under Standard Keys: Ctrl+Shift+ the same letter, so that Ctrl+S, Ctrl+O and Ctrl+N
    // can be Save, Open and New.
    std::string_view standardKey = {};
    bool startsGroup = false; // a separator stands before it in the popup
    // Set for a kind that only the window of a container of that kind adds, into its own hunk:
    // in every other window the command does nothing.
    std::optional<HunkKind> onlyInside = std::nullopt;
    // The title dialog: the word in its prompt, its caption and the title it offers. A link
    // offers its destination's title; a blank asks nothing.
    std::string_view promptWord = {};
    std::string_view caption = {};
    std::string_view initialTitle = {};
    std::string_view findLabel = {}; // the kind in the Find dialog's list
    bool icon = false; // an icon named by the hunk's class name exists (SUBJ_ICON; NEST_ICON too)
};

inline constexpr std::array<KindFace, kKindCount> kKindFaces{{
    {.kind = HunkKind::Subject,
     .command = 201,
     .menuText = "&Subject...",
     .key = "Ctrl+S",
     .standardKey = "Ctrl+Shift+S",
     .promptWord = "subject",
     .caption = "Create Subject",
     .initialTitle = "New Subject",
     .findLabel = "Subject",
     .icon = true},
    {.kind = HunkKind::Comment,
     .command = 202,
     .menuText = "C&omment...",
     .key = "Ctrl+O",
     .standardKey = "Ctrl+Shift+O",
     .promptWord = "comment",
     .caption = "Create Comment",
     .initialTitle = "New Comment",
     .findLabel = "Comment",
     .icon = true},
    {.kind = HunkKind::Credit,
     .command = 203,
     .menuText = "C&redit...",
     .key = "Ctrl+R",
     .standardKey = "Ctrl+Shift+R",
     .promptWord = "credit",
     .caption = "Create Credit",
     .initialTitle = "New Credit",
     .findLabel = "Credit",
     .icon = true},
    {.kind = HunkKind::Version},
    {.kind = HunkKind::Hint,
     .command = 204,
     .menuText = "Hi&nt...",
     .key = "Ctrl+N",
     .standardKey = "Ctrl+Shift+N",
     .promptWord = "hint",
     .caption = "Create Hint",
     .initialTitle = "New Hint",
     .findLabel = "Hint",
     .icon = true},
    {.kind = HunkKind::Gifa,
     .command = 205,
     .menuText = "&GIFa...",
     .key = "Ctrl+G",
     .standardKey = "Ctrl+Shift+G",
     .promptWord = "GIFa",
     .caption = "Create GIFa",
     .initialTitle = "New GIFa",
     .findLabel = "GIFa",
     .icon = true},
    {.kind = HunkKind::Blank,
     .command = 206,
     .menuText = "&Blank...",
     .key = "Ctrl+B",
     .standardKey = "Ctrl+Shift+B",
     .startsGroup = true,
     .findLabel = "Blank"},
    {.kind = HunkKind::HyperPng,
     .command = 207,
     .menuText = "H&yperPNG...",
     .key = "Ctrl+Y",
     .standardKey = "Ctrl+Shift+Y",
     .promptWord = "hyperPNG",
     .caption = "Create HyperPNG",
     .initialTitle = "New HyperPNG",
     .findLabel = "HyperPNG",
     .icon = true},
    {.kind = HunkKind::Link,
     .command = 208,
     .menuText = "&Link...",
     .key = "Ctrl+L",
     .standardKey = "Ctrl+Shift+L",
     .promptWord = "link",
     .caption = "Create Link",
     .findLabel = "Link",
     .icon = true},
    {.kind = HunkKind::Overlay,
     .command = 209,
     .menuText = "Ov&erlay...",
     .key = "Ctrl+E",
     .standardKey = "Ctrl+Shift+E",
     .onlyInside = HunkKind::HyperPng,
     .promptWord = "overlay",
     .caption = "Create Overlay",
     .initialTitle = "New Overlay",
     .findLabel = "Overlay"},
    // There is no command 210.
    {.kind = HunkKind::Sound,
     .command = 211,
     .menuText = "Soun&d...",
     .key = "Ctrl+D",
     .standardKey = "Ctrl+Shift+D",
     .promptWord = "sound",
     .caption = "Create Sound",
     .initialTitle = "New Sound",
     .findLabel = "Sound"},
    {.kind = HunkKind::Text,
     .command = 212,
     .menuText = "&Text...",
     .key = "Ctrl+T",
     .standardKey = "Ctrl+Shift+T",
     .promptWord = "text",
     .caption = "Create Text",
     .initialTitle = "New Text",
     .findLabel = "Text",
     .icon = true},
    {.kind = HunkKind::Info},
}};

constexpr const KindFace& FaceOf(HunkKind kind)
{
    return kKindFaces[static_cast<std::size_t>(kind)];
}

// Whether a container of the kind takes a child of the other, as the Add commands place them:
// every kind the user adds, an overlay only in a HyperPNG picture. Moving hunks in the outline
// follows the same rule.
inline bool AddAllowsIn(HunkKind container, HunkKind child)
{
    const KindFace& face = FaceOf(child);
    return FactsOf(container).container && face.command != 0 &&
           (!face.onlyInside || *face.onlyInside == container);
}

// The row whose Add command has the number; null for any other number.
constexpr const KindFace* FaceOfCommand(int command)
{
    if (command == 0)
        return nullptr;
    for (const KindFace& face : kKindFaces)
        if (face.command == command)
            return &face;
    return nullptr;
}

namespace kind_faces_detail {

// Every row in its place, so that a kind without one fails to compile; a kind with an Add
// command has its texts and both its keys, and no two commands share a number or a key.
constexpr bool Complete()
{
    for (std::size_t i = 0; i < kKindFaces.size(); ++i) {
        const KindFace& face = kKindFaces[i];
        if (static_cast<std::size_t>(face.kind) != i)
            return false;
        if (face.command == 0) {
            if (!face.menuText.empty() || !face.key.empty() || !face.standardKey.empty() ||
                !face.findLabel.empty())
                return false;
            continue;
        }
        if (face.menuText.empty() || face.key.empty() || face.findLabel.empty())
            return false;
        if (!face.key.starts_with("Ctrl+") || !face.standardKey.starts_with("Ctrl+Shift+") ||
            face.standardKey.substr(11) != face.key.substr(5))
            return false;
        // A blank is made without a question; a link offers its destination's title.
        const bool asks = face.kind != HunkKind::Blank;
        if (asks == (face.promptWord.empty() || face.caption.empty()))
            return false;
        if ((asks && face.kind != HunkKind::Link) == face.initialTitle.empty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kKindFaces[j].command == face.command || kKindFaces[j].key == face.key ||
                kKindFaces[j].standardKey == face.standardKey)
                return false;
    }
    return true;
}
static_assert(Complete(), "every kind has its row, in the order of the enum, with its texts and a "
                          "number and keys of its own, Ctrl+Shift+ its letter the standard one");

} // namespace kind_faces_detail

} // namespace zov
