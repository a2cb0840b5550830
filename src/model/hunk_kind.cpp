#include "model/hunk_kind.h"

#include <array>

namespace zov {
namespace {

constexpr std::array<KindFacts, 13> kFacts{{
    {HunkKind::Subject, "subject", "SUBJ_ICON", true, true, false},
    {HunkKind::Comment, "comment", "COMM_ICON", true, true, false},
    {HunkKind::Credit, "credit", "CRED_ICON", true, true, false},
    {HunkKind::Version, "version", "VERS_ICON", false, true, false},
    {HunkKind::Hint, "hint", "HINT_ICON", true, true, false},
    {HunkKind::Gifa, "gifa", "GIFA_ICON", true, true, true},
    {HunkKind::Blank, "blank", "BLAN_ICON", false, false, true},
    {HunkKind::HyperPng, "hyperpng", "HYPE_ICON", true, true, false},
    {HunkKind::Link, "link", "LINK_ICON", true, true, true},
    {HunkKind::Overlay, "overlay", "OVER_ICON", false, true, true},
    {HunkKind::Sound, "sound", "SOUN_ICON", false, true, true},
    {HunkKind::Text, "text", "TEXT_ICON", true, true, false},
    {HunkKind::Info, "info", "INFO_ICON", false, false, false},
}};

struct CodeEntry
{
    std::string_view code;
    HunkKind kind;
};

// The reader's table: "----" at index 0 never matches, NEST reads as a hint.
constexpr std::array<CodeEntry, 13> kCodes{{
    {"SUBJ", HunkKind::Subject},
    {"COMM", HunkKind::Comment},
    {"CRED", HunkKind::Credit},
    {"HINT", HunkKind::Hint},
    {"GIFA", HunkKind::Gifa},
    {"BLAN", HunkKind::Blank},
    {"HYPE", HunkKind::HyperPng},
    {"LINK", HunkKind::Link},
    {"OVER", HunkKind::Overlay},
    {"NEST", HunkKind::Hint},
    {"SOUN", HunkKind::Sound},
    {"TEXT", HunkKind::Text},
    {"INFO", HunkKind::Info},
}};

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

const KindFacts& FactsOf(HunkKind kind)
{
    return kFacts[static_cast<std::size_t>(kind)];
}

bool MatchKindCode(std::string_view text, HunkKind& kind)
{
    if (text.size() < 4)
        return false;
    for (const CodeEntry& entry : kCodes) {
        bool same = true;
        for (std::size_t i = 0; i < 4 && same; ++i)
            same = Upper(text[i]) == entry.code[i];
        if (same) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

} // namespace zov
