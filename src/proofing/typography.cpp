/*
 * Replaces typographic characters by plain ones and words the result for the user.
 * MakeTypographyPlain passes over the text once, asks PlainForm about each UTF-16 unit, and
 * appends either the unit or its replacement while counting by kind. PlainCountsText turns those
 * counts into a sentence.
 */
#include "proofing/typography.h"

#include <vector>

namespace zov {
namespace {

enum class Kind
{
    None,
    Quote,
    Dash,
    Ellipsis,
    Space
};

struct Plain
{
    Kind kind;
    std::u16string_view text;
};

// Maps one unit to its kind and replacement; the views point at literals, so they outlive the
// call. Halves of surrogate pairs match no case and come back as None, which keeps such pairs
// whole.
Plain PlainForm(char16_t c)
{
    switch (c) {
    case u'\u2018': // left and right single quotation marks
    case u'\u2019':
    case u'\u201A': // single low-9 and high-reversed-9 quotation marks
    case u'\u201B':
        return {Kind::Quote, u"'"};
    case u'\u201C':
    case u'\u201D':
    case u'\u201E':
    case u'\u201F':
        return {Kind::Quote, u"\""};
    case u'\u2010': // hyphen, non-breaking hyphen, figure dash, en dash
    case u'\u2011':
    case u'\u2012':
    case u'\u2013':
        return {Kind::Dash, u"-"};
    case u'\u2014': // em dash, horizontal bar
    case u'\u2015':
        return {Kind::Dash, u"--"};
    case u'\u2026':
        return {Kind::Ellipsis, u"..."};
    case u'\u202F': // narrow no-break space
        return {Kind::Space, u" "};
    default:
        if (c >= u'\u2000' && c <= u'\u200A') // the quads and the spaces of fixed widths
            return {Kind::Space, u" "};
        return {Kind::None, {}};
    }
}

std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

PlainText MakeTypographyPlain(std::u16string_view text)
{
    PlainText plain;
    // A first guess only: an em dash becomes two units and an ellipsis three, so the text can
    // outgrow it.
    plain.text.reserve(text.size());
    for (const char16_t c : text) {
        const Plain form = PlainForm(c);
        switch (form.kind) {
        case Kind::None:
            plain.text.push_back(c);
            // Goes on with the next character of the loop, past the append below that serves the
            // replaced ones.
            continue;
        case Kind::Quote:
            // Counts characters replaced, not units written: one ellipsis counts once though it
            // adds three dots.
            ++plain.counts.quotes;
            break;
        case Kind::Dash:
            ++plain.counts.dashes;
            break;
        case Kind::Ellipsis:
            ++plain.counts.ellipses;
            break;
        case Kind::Space:
            ++plain.counts.spaces;
            break;
        }
        plain.text += form.text;
    }
    return plain;
}

std::string PlainCountsText(const PlainCounts& counts)
{
    std::vector<std::string> parts;
    // A kind that was not met is left out altogether, rather than named with a zero.
    if (counts.quotes)
        parts.push_back(Counted(counts.quotes, "quote", "quotes"));
    if (counts.dashes)
        parts.push_back(Counted(counts.dashes, "dash", "dashes"));
    if (counts.ellipses)
        parts.push_back(Counted(counts.ellipses, "ellipsis", "ellipses"));
    if (counts.spaces)
        parts.push_back(Counted(counts.spaces, "space", "spaces"));
    if (parts.empty())
        return {};
    std::string text = parts.front();
    // The last part gets " and ", the ones before it a comma: counts of 2, 1, 0 and 3 give "2
    // quotes, 1 dash and 3 spaces made plain".
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text + " made plain";
}

} // namespace zov
