/*
 * Turns typographic characters in pasted text into plain ones and words a status line from the
 * counts of what was replaced. Each case runs both steps, so the text and the message are checked
 * against the same input.
 */
#include "proofing/typography.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

TEST(Typography, MadePlainAndNamed)
{
    struct Case
    {
        std::u16string_view pasted;
        std::u16string_view plain;
        const char* status;
    };
    // An em dash becomes two hyphens and an en dash one, yet either counts as one dash. Two en
    // dashes in a row therefore also give "--", but are counted as 2.
    const std::vector<Case> cases = {
        {u"It\u2019s \u201Cfine\u201D\u2014or \u2018not\u2019\u2026", u"It's \"fine\"--or 'not'...",
         "5 quotes, 1 dash and 1 ellipsis made plain"},
        {u"\u201Eso\u201C \u2013 yes", u"\"so\" - yes", "2 quotes and 1 dash made plain"},
        {u"1\u2013\u20132\u202F3\u20094", u"1--2 3 4", "2 dashes and 2 spaces made plain"},
        {u"\u2026\u2026", u"......", "2 ellipses made plain"},
        {u"\u201Bx\u201F", u"'x\"", "2 quotes made plain"},
        {u"a\u2009b", u"a b", "1 space made plain"},
        {u"\u2019 \u2014 \u2026 \u2009", u"' -- ...  ",
         "1 quote, 1 dash, 1 ellipsis and 1 space made plain"},
        // Latin-1 stays, and what it cannot hold is for the edit to refuse.
        {u"caf\u00E9\u00A0\u00AB\u20AC\u00BB", u"caf\u00E9\u00A0\u00AB\u20AC\u00BB", ""},
    };
    for (const Case& each : cases) {
        const PlainText plain = MakeTypographyPlain(each.pasted);
        EXPECT_EQ(plain.text, each.plain) << each.status;
        EXPECT_EQ(PlainCountsText(plain.counts), each.status);
    }
}

} // namespace
} // namespace zov
