#include "model/hunk_kind.h"

#include <array>

namespace zov {
namespace {

using enum WindowKind;
using P = Payload;

constexpr std::array<KindFacts, kKindCount> kFacts{{
    {.kind = HunkKind::Subject,
     .name = "subject",
     .window = List,
     .container = true,
     .payload = P::Children},
    {.kind = HunkKind::Comment,
     .name = "comment",
     .window = TextEdit,
     .lineLimit = true,
     .plainText = true,
     .payload = P::Text},
    {.kind = HunkKind::Credit,
     .name = "credit",
     .window = TextEdit,
     .lineLimit = true,
     .plainText = true,
     .payload = P::Text},
    {.kind = HunkKind::Version,
     .name = "version",
     .window = TextEdit,
     .lineLimit = true,
     .plainText = true,
     .payload = P::Text},
    {.kind = HunkKind::Hint,
     .name = "hint",
     .window = Hint,
     .container = true,
     .payload = P::Embedded},
    {.kind = HunkKind::Gifa, .name = "gifa", .window = Gifa, .placeholder = true},
    {.kind = HunkKind::Blank, .name = "blank", .placeholder = true},
    {.kind = HunkKind::HyperPng,
     .name = "hyperpng",
     .window = HyperPng,
     .container = true,
     .mayBeEmpty = true,
     .payload = P::Embedded},
    {.kind = HunkKind::Link,
     .name = "link",
     .window = Link,
     .placeholder = true,
     .payload = P::Path},
    {.kind = HunkKind::Overlay, .name = "overlay", .window = Overlay, .placeholder = true},
    {.kind = HunkKind::Sound, .name = "sound", .window = Sound, .placeholder = true},
    {.kind = HunkKind::Text, .name = "text", .window = Text, .plainText = true, .payload = P::Text},
    {.kind = HunkKind::Info, .name = "info", .payload = P::Text},
}};

// The table is in the order of the enum.
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < kFacts.size(); ++i)
        if (static_cast<std::size_t>(kFacts[i].kind) != i)
            return false;
    return true;
}
static_assert(InEnumOrder());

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
