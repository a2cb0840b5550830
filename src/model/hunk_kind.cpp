/*
 * Answers two questions about a hunk kind: which fixed facts belong to it, and which kind a
 * four-letter header code stands for. FactsOf indexes a constexpr table by the enum's value, so
 * the table's order is checked when the program is built. MatchKindCode does not read the table;
 * it compares the first four characters, as one 32-bit number, with codes packed the same way. A
 * new kind therefore needs a row and, if it is to be read by its code, a case as well.
 */
#include "model/hunk_kind.h"

#include <array>
#include <bit>
#include <cstring>

namespace zov {
namespace {

using enum WindowKind;
using P = Payload;

// A field left out of a row keeps its default from KindFacts, so Blank and Info, which name no
// window, have WindowKind::None.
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
    // A missing row fails here too: the array fills its last place with a zero kind, which is
    // Subject and matches only index 0.
    for (std::size_t i = 0; i < kFacts.size(); ++i)
        if (static_cast<std::size_t>(kFacts[i].kind) != i)
            return false;
    return true;
}
static_assert(InEnumOrder());

// Four letters as one number, the first in the highest byte.
constexpr std::uint32_t Packed(std::string_view code)
{
    std::uint32_t packed = 0;
    // Needs at least four characters. Where char is signed, the cast keeps a byte of 0x80 or more
    // from being sign-extended over the letters already packed. HINT gives 0x48494E54.
    for (std::size_t i = 0; i < 4; ++i)
        packed = packed << 8 | static_cast<unsigned char>(code[i]);
    return packed;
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
    // Every code is four letters: clearing the bit that tells a lower-case letter from its upper
    // case makes only the letters of either case match them. NEST reads as a hint.
    std::uint32_t packed;
    // Four bytes copied on a little-endian machine leave the first character lowest; the swap
    // brings it to the top, as in Packed.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&packed, text.data(), sizeof packed);
        packed = __builtin_bswap32(packed);
    } else {
        packed = Packed(text);
    }
    // The text "hint" arrives as 0x68696E74 and is masked to 0x48494E54, the number of HINT.
    switch (packed & 0xDFDFDFDFu) {
    case Packed("SUBJ"):
        kind = HunkKind::Subject;
        return true;
    case Packed("COMM"):
        kind = HunkKind::Comment;
        return true;
    case Packed("CRED"):
        kind = HunkKind::Credit;
        return true;
    case Packed("HINT"):
    case Packed("NEST"):
        kind = HunkKind::Hint;
        return true;
    case Packed("GIFA"):
        kind = HunkKind::Gifa;
        return true;
    case Packed("BLAN"):
        kind = HunkKind::Blank;
        return true;
    case Packed("HYPE"):
        kind = HunkKind::HyperPng;
        return true;
    case Packed("LINK"):
        kind = HunkKind::Link;
        return true;
    case Packed("OVER"):
        kind = HunkKind::Overlay;
        return true;
    case Packed("SOUN"):
        kind = HunkKind::Sound;
        return true;
    case Packed("TEXT"):
        kind = HunkKind::Text;
        return true;
    case Packed("INFO"):
        kind = HunkKind::Info;
        return true;
    // Version has no case, so text beginning with VERS ends here, with `kind` left as it was.
    default:
        return false;
    }
}

} // namespace zov
