/*
 * Checks finding and replacing over a small outline of hunks, from the search itself to the undo
 * step a replacement leaves. SetUp loads one outline into document_ for each test, and several
 * tests load another over it. A query goes to FindInOutline for its hits, or to ReplaceAll and
 * ReplaceOne, which change the hunks and record the step in host_. The tests then compare stored
 * lines, members, refusals and the written document with what they expect. Hunks fetched with At
 * belong to the outline loaded at that time, so the tests fetch them again after a Load.
 */
#include "edit_fixture.h"
#include "editing/find.h"
#include "editing/hint_listing.h"
#include "editing/replace.h"
#include "editing/typed_lines.h"
#include "model/hunks.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

using test::Write;

// The comment's first typed line is cut after "old", the hint's first piece ends before an
// embedded hunk, and the comment's last line is a piece that WrapPiece would not have cut.
constexpr const char* kOutline =
    "[SUBJ] Quest\n"
    "  [SUBJ] The Cellar\n"
    "    [COMM] Note\n"
    "      `The door to the cellar is locked; you will need the old\\\n"
    "      `lamp from the attic to see anything down there at all.\n"
    "      `Mind the\\\n"
    "      `step.\n"
    "    [HINT] Where is the old lamp?\n"
    "      `>> Look under the old\\\n"
    "      [GIFA] Lamp\n"
    "        lamp.gif\n"
    "      `lamp stand. The old lamp is there.\n"
    "  [TEXT] Walkthrough\n"
    "    0 1\n"
    "    `Take the OLD LAMP.\n"
    "  [LINK] See the cellar\n"
    "    Quest\n"
    "    0 The Cellar\n"
    "[INFO] -\n"
    "  `author=The old lamp maker\n";

class FindReplace : public test::EditFixture
{
protected:
    void SetUp() override { Load(kOutline); }
    // "member@offset [excerpt with the hit in brackets]", title hits as "title@offset ...".
    static std::string Where(const FindHit& hit)
    {
        std::string excerpt = hit.excerpt;
        // The closing bracket goes in first, because inserting the opening one would shift the end
        // of the hit by one. For "Mind the step." with excerptAt 5 and length 8, the brackets go
        // in at 13 and then at 5.
        excerpt.insert(hit.excerptAt + hit.length, "]");
        excerpt.insert(hit.excerptAt, "[");
        // Unless it is the title mark, member is an index that counts embedded hunks too: the text
        // after the picture in the hint is member 2, not 1.
        return (hit.member == FindHit::kTitle ? "title" : std::to_string(hit.member)) + "@" +
               std::to_string(hit.offset) + " " + excerpt;
    }
    std::vector<std::string> Hits(const FindQuery& query)
    {
        std::vector<std::string> hits;
        for (const FindHit& hit : FindInOutline(*document_.root, query))
            hits.push_back(hit.hunk->title + ": " + Where(hit));
        return hits;
    }
    std::vector<std::string> Lines(const Hunk& hunk) { return StoredLinesOf(hunk); }
};

TEST_F(FindReplace, HitsAreFoundInTheTypedLinesAsTheWindowsShowThem)
{
    struct Case
    {
        const char* name;
        // The fields are the text sought, whether letter case must match, the one kind of hunk to
        // search or {} for no such limit, and whether titles are searched as well.
        FindQuery query;
        // Listed in outline order, a hunk's title before its lines. The offset counts within the
        // stored piece where the hit starts: "the step" starts at 5 in member 2, "Mind the\", and
        // ends in member 3.
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"a phrase across the cut of a long line, the blank at the cut included; every hit of a "
         "line; a piece before an embedded hunk ends its line",
         {"old lamp", false, {}, false},
         {"Note: 0@52 ...is locked; you will need the [old lamp] from the attic to see anything "
          "down there at...",
          "Where is the old lamp?: 2@16 lamp stand. The [old lamp] is there.",
          "Walkthrough: 0@9 Take the [OLD LAMP]."}},
        {"matching case", {"OLD LAMP", true, {}, false}, {"Walkthrough: 0@9 Take the [OLD LAMP]."}},
        {"titles only when asked for; link paths, file names and the info hunk never",
         {"old lamp", true, {}, true},
         {"Note: 0@52 ...is locked; you will need the [old lamp] from the attic to see anything "
          "down there at...",
          "Where is the old lamp?: title@13 Where is the [old lamp]?",
          "Where is the old lamp?: 2@16 lamp stand. The [old lamp] is there."}},
        {"the cut of a piece that WrapPiece would not have made",
         {"the step", false, HunkKind::Comment, false},
         {"Note: 2@5 Mind [the step]."}},
        {"no hit runs into the next hit or line",
         {"lamp.", false, {}, false},
         {"Walkthrough: 0@13 Take the OLD [LAMP.]"}},
        {"reference lines are no text", {"HUNK", true, {}, false}, {}},
        {"file names and link paths",
         {"cellar", false, HunkKind::Link, true},
         {"See the cellar: title@8 See the [cellar]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hits(c.query), c.hits);
    }
    // The hit's place in the comment's window: the typed line runs on across its pieces.
    const FindHit hit = FindInOutline(*document_.root, {"old lamp", false, {}, false}).front();
    // The path holds the titles from the root down to the hunk with the hit, its own title
    // included.
    EXPECT_EQ(hit.path, "Quest / The Cellar / Note");
}

TEST_F(FindReplace, AChangedLineIsStoredAsItsWindowWouldStoreItAndNoOtherLineChanges)
{
    // Each number picks a member one level further down from the root: {0, 0} is the first member
    // of "The Cellar", and {0, 1} the hint after it.
    Hunk& note = At({0, 0});
    Hunk& hint = At({0, 1});
    const ReplaceOutcome outcome =
        ReplaceAll(document_, {"old lamp", false, {}, false}, "brass lantern", host_);
    // One hit each in the note, the hint and the walkthrough. The hint's title also holds the
    // phrase, but this query leaves titles out, so it must read the same afterwards.
    EXPECT_EQ(outcome.replaced, 3u);
    EXPECT_TRUE(outcome.refused.empty());
    // The typed line again as the window stores it: cut anew by WrapPiece.
    EXPECT_EQ(Lines(note),
              (std::vector<std::string>{
                  "The door to the cellar is locked; you will need the brass lantern from the\\",
                  "attic to see anything down there at all.", "Mind the\\", "step."}));
    // Kept in a variable because the two iterators below must come from one vector; two calls of
    // Lines would give iterators into different ones. The first two stored lines together are the
    // first typed line.
    const std::vector<std::string> lines = Lines(note);
    EXPECT_EQ(StoredPieces("The door to the cellar is locked; you will need the brass lantern "
                           "from the attic to see anything down there at all.",
                           false, false),
              std::vector<std::string>(lines.begin(), lines.begin() + 2));
    // In the hint, the piece before the picture and the picture keep their places.
    ASSERT_EQ(hint.members().size(), 3u);
    // This piece was not changed, so it keeps its backslash and is not cut anew. Its "old" and the
    // "lamp" that opens member 2 are no hit, since the picture stands between them.
    EXPECT_EQ(hint.members()[0].text(), ">> Look under the old\\");
    EXPECT_EQ(hint.members()[1].hunk()->title, "Lamp");
    EXPECT_EQ(hint.members()[2].text(), "lamp stand. The brass lantern is there.");
    // The replacement goes in as given, whatever the letter case of the hit: "OLD LAMP" becomes
    // "brass lantern".
    EXPECT_EQ(StoredLinesOf(At({1})), std::vector<std::string>{"Take the brass lantern."});
    EXPECT_EQ(hint.title, "Where is the old lamp?");
    EXPECT_EQ(document_.infoHunk->members().front().text(), "author=The old lamp maker");

    // A line emptied in a comment stays as one blank, and in a hint goes, as the windows store
    // them.
    Load("[SUBJ] Q\n  [COMM] C\n    `x\n    `y\n  [HINT] H\n    `>> a\n    `x\n");
    EXPECT_EQ(ReplaceAll(document_, {"x", false, {}, false}, "", host_).replaced, 2u);
    EXPECT_EQ(Lines(At({0})), (std::vector<std::string>{" ", "y"}));
    ASSERT_EQ(At({1}).members().size(), 1u);
    EXPECT_EQ(At({1}).members()[0].text(), ">> a");
}

TEST_F(FindReplace, AReplacementThatWouldBreakARuleOfTheCheckIsRefusedForThatHitAlone)
{
    // The string has 72 characters, whatever its name says. With "lamp" a title has 76, and with
    // "lantern" 79, one more than the 78 allowed.
    const std::string long76(72, 'x');
    // These are nine lines. With the long line put before them the comment has ten, so one more
    // piece is the eleventh. "lamps" brings the long line from 77 to 78 characters, which would be
    // stored in two pieces, so that hit is refused.
    const std::string ten = "    `lamp\n    `lamp\n    `lamp\n    `lamp\n    `lamp\n"
                            "    `lamp\n    `lamp\n    `lamp\n    `lamp\n";
    struct Case
    {
        const char* name;
        std::string outline;
        FindQuery query;
        std::string replacement;
        // Counts the hits replaced, not the lines or hunks changed. In the case with the long
        // lines there are ten hits in the comment and ten in the hint; one is refused, which
        // leaves 19.
        std::size_t replaced;
        // One reason for each refused hit, in outline order. In the case with "l\xE4mp" these are
        // the comment's line, the text's line and the hint's title, while the hint's own line
        // takes the replacement.
        std::vector<Refusal> refused;
    };
    // Two cases turn on what is left of a line. "lamp lamp" may lose both hits, as the blank
    // between them remains. "HUNT for it" may become "HUNK for it", as only a whole line "HUNK" or
    // ">> HUNK" is a reference; ">> HUNT" is therefore refused.
    const Case cases[] = {
        {"a title past 78 characters",
         "[SUBJ] Q\n  [COMM] " + long76 + "lamp\n    `a\n  [COMM] lamp\n    `a\n",
         {"lamp", false, {}, true},
         "lantern",
         1,
         {Refusal::TitleTooLong}},
        {"an empty title",
         "[SUBJ] Q\n  [COMM] lamp\n    `a\n  [COMM] old lamp\n    `a\n",
         {"lamp", false, {}, true},
         "",
         1,
         {Refusal::NoTitle}},
        {"a title, a comment and a text take plain ASCII only; a hint takes Latin-1",
         "[SUBJ] Q\n  [COMM] C\n    `lamp\n  [TEXT] T\n    0 0\n    `lamp\n"
         "  [HINT] lamp\n    `>> lamp\n",
         {"lamp", false, {}, true},
         "l\xE4mp",
         1,
         {Refusal::TextNotAscii, Refusal::TextNotAscii, Refusal::TitleNotAscii}},
        {"an eleventh stored line in a comment, the other hits of the comment replaced; a hint "
         "has no such limit",
         "[SUBJ] Q\n  [COMM] C\n    `" + long76 + " lamp\n" + ten + "  [HINT] H\n    `>> " +
             long76 + " lamp\n" + ten,
         {"lamp", false, {}, false},
         "lamps",
         19,
         {Refusal::TooManyLines}},
        {"a comment left empty",
         "[SUBJ] Q\n  [COMM] C\n    `lamp\n  [COMM] D\n    `lamp lamp\n",
         {"lamp", false, {}, false},
         "",
         2,
         {Refusal::Empty}},
        {"a hint's line that would read as an embedded hunk",
         "[SUBJ] Q\n  [HINT] H\n    `>> HUNT\n    `HUNT for it\n",
         {"HUNT", true, {}, false},
         "HUNK",
         1,
         {Refusal::ReferenceLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.outline);
        const std::string before = Write(document_);
        const ReplaceOutcome outcome = ReplaceAll(document_, c.query, c.replacement, host_);
        EXPECT_EQ(outcome.replaced, c.replaced);
        std::vector<Refusal> reasons;
        for (const RefusedHit& refused : outcome.refused) {
            reasons.push_back(refused.reason);
            // The refused hit is still there, where the outcome says.
            const std::vector<FindHit> now = FindInOutline(*document_.root, c.query);
            // The place is looked up in a new search of the changed outline, so the refused hit
            // has to give its hunk, member and offset as they are after the other replacements.
            EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](const FindHit& hit) {
                return hit.hunk == refused.hit.hunk && hit.member == refused.hit.member &&
                       hit.offset == refused.hit.offset;
            })) << refused.hit.path;
            // The comparison is letter for letter even where the query ignores case, which works
            // because these outlines write their hits just as the query does.
            EXPECT_EQ(refused.hit.excerpt.substr(refused.hit.excerptAt, refused.hit.length),
                      c.query.text);
        }
        EXPECT_EQ(reasons, c.refused);
        // Nothing else changed: taken back, the file is as it was.
        if (c.replaced > 0) {
            // One Undo has to take back the whole run, up to 19 replacements in several hunks.
            ASSERT_TRUE(host_.undo.Undo());
            EXPECT_EQ(Write(document_), before);
        }
    }
}

TEST_F(FindReplace, ReplaceAllIsOneStepThatTypingInAnOpenWindowPrecedes)
{
    Hunk& note = At({0, 0});
    WindowOf(note).edited = true; // typed in, not stored
    const std::string before = Write(document_);
    const ReplaceOutcome outcome =
        ReplaceAll(document_, {"old lamp", false, {}, true}, "brass lantern", host_);
    // The three hits in the text and, since this query searches titles, the one in the hint's
    // title.
    EXPECT_EQ(outcome.replaced, 4u);
    const std::string after = Write(document_);
    // The typing was stored first; then the window shows the replaced text.
    const auto& log = host_.log;
    const auto commit = std::find(log.begin(), log.end(), "commit Note");
    ASSERT_NE(commit, log.end());
    // The search starts at the commit, so a reload logged before it would not count. In the other
    // order, the window's typing would be stored over the replaced text.
    EXPECT_NE(std::find(commit, log.end(), "reload Note"), log.end());
    ASSERT_EQ(host_.undo.index(), 1u);
    EXPECT_EQ(host_.undo.ToUndo()->Text(), "Replace All");
    EXPECT_TRUE(document_.modified);

    ASSERT_TRUE(host_.undo.Undo());
    EXPECT_EQ(Write(document_), before);
    ASSERT_TRUE(host_.undo.Redo());
    EXPECT_EQ(Write(document_), after);

    // One hit alone, found again first; one that is no longer there replaces nothing.
    const FindQuery query{"brass lantern", false, {}, false};
    // The hint's title now holds "brass lantern" too, but titles are left out again. That leaves
    // three hits, and hits[1] is the one in the hint's last line.
    const std::vector<FindHit> hits = FindInOutline(*document_.root, query);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(ReplaceOne(document_, query, hits[1], "lamp", host_).replaced, 1u);
    EXPECT_EQ(At({0, 1}).members()[2].text(), "lamp stand. The lamp is there.");
    EXPECT_EQ(host_.undo.index(), 2u);
    EXPECT_EQ(host_.undo.ToUndo()->Text(), "Replace");
    // The same hit is passed again although its text has become "lamp". It must be reported as not
    // found, and no empty step may be added: the index stays at 2.
    const ReplaceOutcome gone = ReplaceOne(document_, query, hits[1], "lamp", host_);
    EXPECT_FALSE(gone.found);
    EXPECT_EQ(host_.undo.index(), 2u);
}

TEST_F(FindReplace, LinkPathsFileNamesAndInfoAreNeverTouched)
{
    Load("[SUBJ] Cellar Quest\n"
         "  [SUBJ] The Cellar\n"
         "    [GIFA] Cellar map\n"
         "      cellar.gif\n"
         "    [SOUN] Cellar door\n"
         "      cellar.wav\n"
         "  [LINK] Back to the cellar\n"
         "    Cellar Quest\n"
         "    0 The Cellar\n"
         "[INFO] -\n"
         "  `author=Cellar Games\n");
    auto* link = hunk_cast<LinkHunk>(&At({1}));
    // Kept as a pointer to show that the link holds on to the hunk itself, whatever its title
    // becomes.
    Hunk* cellar = &At({0});
    ASSERT_EQ(link->target, cellar);
    const ReplaceOutcome outcome =
        ReplaceAll(document_, {"cellar", false, {}, true}, "Vault", host_);
    EXPECT_EQ(outcome.replaced, 5u); // the five titles
    EXPECT_EQ(link->target, cellar);
    // The link's path lines read "Vault" although only five titles were replaced: they are written
    // from the present titles on the way to the target. The file names and the author line keep
    // their text.
    EXPECT_EQ(Write(document_), test::Crlf("[SUBJ] Vault Quest\n"
                                           "  [SUBJ] The Vault\n"
                                           "    [GIFA] Vault map\n"
                                           "      cellar.gif\n"
                                           "    [SOUN] Vault door\n"
                                           "      cellar.wav\n"
                                           "  [LINK] Back to the Vault\n"
                                           "    Vault Quest\n"
                                           "    0 The Vault\n"
                                           "[INFO] -\n"
                                           "  `author=Cellar Games\n"));
    ASSERT_TRUE(host_.undo.Undo());
    EXPECT_EQ(link->target, cellar);
    EXPECT_EQ(At({0}).title, "The Cellar");
}

TEST_F(FindReplace, AHintEditedInItsWindowKeepsItsListingAndTheHunksItHoldsBack)
{
    Load("[SUBJ] Q\n"
         "  [HINT] H\n"
         "    `>> The lamp is here.\n"
         "    [COMM] A\n"
         "      `a\n"
         "    [COMM] B\n"
         "      `b\n");
    auto& hint = static_cast<HintHunk&>(At({0}));
    // Both hunks are fetched while they are still members. After the Store below, B has no place
    // among the members and could not be reached by an index.
    Hunk* a = hint.members()[1].hunk();
    Hunk* b = hint.members()[2].hunk();
    HintListing listing(hint, document_, host_); // as the hint's window holds it
    // The one reference line takes the first listed hunk, A. The members are then a text line, A
    // and another text line, while B is only listed.
    listing.Store(">> The lamp is here.\nHUNK\n>> Bring the lamp."); // B held back
    ASSERT_EQ(hint.members().size(), 3u);
    const auto text = [&] { return BuildHintText(hint.members()).text; };
    const std::string stored = text();

    EXPECT_EQ(ReplaceAll(document_, {"lamp", false, {}, false}, "lantern", host_).replaced, 2u);
    EXPECT_EQ(text(), ">> The lantern is here.\nHUNK\n>> Bring the lantern.");
    // Replacing rebuilds the hint's lines while the session is open. B must come through that
    // still listed, in second place and with the hint as its parent, or the window could no longer
    // place it.
    EXPECT_EQ(hint.ListedCount(), 2u);
    EXPECT_EQ(hint.ListedAt(0), a);
    EXPECT_EQ(hint.ListedAt(1), b);
    EXPECT_EQ(b->parent(), &hint);
    ASSERT_TRUE(host_.undo.Undo());
    EXPECT_EQ(text(), stored);
    EXPECT_EQ(hint.ListedAt(1), b);
    listing.End();
}

} // namespace
} // namespace zov
