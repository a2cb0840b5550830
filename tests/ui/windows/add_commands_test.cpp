/*
 * Runs the Add commands through the whole editor, from list windows and from comment windows, and
 * checks the outline, the dialogs and the open windows afterwards. A table drives the test: each
 * row gets a fresh editor with kOutline loaded, opens its window, scripts the dialog answers,
 * sends one key or menu command, and compares the outcome with its expected fields. Find() and
 * Where() reduce the new hunk to a short string that a row can hold. The end of the test repeats
 * two commands with no outline loaded.
 */
#include "editor_fixture.h"

#include "ui/dialogs/latin1_entry.h"

#include <functional>

namespace zov::ui {
namespace {

using zov::test::Typed;

class AddCommands : public test::EditorFixture
{
};

// First and Second take positions 0 and 1 in Topic; the text line and Embedded take 0 and 1 in
// Hint. A hunk added at the end of either therefore lands at position 2.
const char* const kOutline = "[SUBJ] Root\n"
                             "  [SUBJ] Topic\n"
                             "    [COMM] First\n"
                             "      `one\n"
                             "    [COMM] Second\n"
                             "      `two\n"
                             "  [HINT] Hint\n"
                             "    `>> a\n"
                             "    [COMM] Embedded\n"
                             "      `e\n";

// Where a hunk stands: its parent's title, its place among the parent's members, its kind code
// and its title.
std::string Where(const Hunk& hunk)
{
    std::size_t position = 0;
    // A hunk without a place yields "nowhere", which no row expects, so it cannot pass for the ""
    // of a row that creates nothing.
    if (!hunk.parent() || !hunk.PositionInParent(position))
        return "nowhere";
    return hunk.parent()->title + "[" + std::to_string(position) + "] " + hunk.KindCode() + " '" +
           hunk.title + "'";
}

// Searches depth first, a parent before its children, and returns the first match. A row's new
// title must therefore not occur in kOutline: a link titled "Topic" would find the subject
// instead.
const Hunk* Find(const Hunk& top, const std::string& title)
{
    if (top.title == title)
        return &top;
    // Text members have no hunk and are skipped.
    for (const Member& member : top.members())
        if (const Hunk* child = member.hunk())
            if (const Hunk* found = Find(*child, title))
                return found;
    return nullptr;
}

// Each Add command from a subject's window, from a comment's window and from the window of a
// comment inside a hint whose window is closed: what was asked, where the hunk landed, which
// windows are open and whether the document is modified.
TEST_F(AddCommands, FromTheWindowsOfEachPlace)
{
    struct Row
    {
        const char* name;
        // Member indices from the root down. {0, 0} is First; {1, 1} is Embedded, because the
        // hint's text line counts as member 0.
        std::vector<std::size_t> window; // the window the command comes from
        // Used only when key is Qt::Key_unknown; the other rows press their key with Ctrl and
        // ignore this value.
        int command;
        Qt::Key key; // Qt::Key_unknown: through the menu
        std::vector<InputAnswer> titles;
        // The number is an index into the entries of the destination dialog: 0 picks Root and 1
        // picks Topic.
        std::vector<HunkAnswer> destinations;
        // What the title dialog was asked, when it was.
        const char* caption;
        std::string prompt;
        const char* initialTitle;
        const char* newTitle;
        const char* landed; // "" when nothing was created
        std::vector<std::string> windows;
        bool modified;
    };
    const std::string prompt = "Enter a title for the [";
    // Joined around a kind name, the halves give: Enter a title for the [subject] hunk to be
    // placed inside "Topic". The GIFa row spells out its own ending because its hunk goes into
    // Hint.
    const std::string inTopic = "] hunk to be placed inside \"Topic\"";
    // clang-format off
    const Row rows[] = {
        {"subject window, Ctrl+S", {0}, kAddSubject, Qt::Key_S, {Typed("Sub")}, {},
         "Create Subject", prompt + "subject" + inTopic, "New Subject",
         "Sub", "Topic[2] SUBJ 'Sub'", {"Root", "Topic", "Sub"}, true},
        {"subject window, Add Link", {0}, kAddLink, Qt::Key_unknown, {Typed("To topic")},
         {{kEndOk, 1}},
         "Create Link", prompt + "link" + inTopic, "Topic",
         "To topic", "Topic[2] LINK 'To topic'", {"Root", "Topic"}, true},
        {"subject window, Ctrl+B", {0}, kAddBlank, Qt::Key_B, {}, {},
         nullptr, "", nullptr,
         "-", "Topic[2] BLAN '-'", {"Root", "Topic"}, true},
        {"subject window, Ctrl+E does nothing", {0}, kAddOverlay, Qt::Key_E, {}, {},
         nullptr, "", nullptr,
         "New Overlay", "", {"Root", "Topic"}, false},
        {"subject window, cancelled", {0}, kAddHint, Qt::Key_N, {{kEndCancel, "", {}}}, {},
         "Create Hint", prompt + "hint" + inTopic, "New Hint",
         "New Hint", "", {"Root", "Topic"}, false},
        {"comment window, Ctrl+O", {0, 0}, kAddComment, Qt::Key_O, {Typed("Third")}, {},
         "Create Comment", prompt + "comment" + inTopic, "New Comment",
         "Third", "Topic[2] COMM 'Third'", {"Root", "Third"}, true},
        {"comment window, Ctrl+Y", {0, 0}, kAddHyperPng, Qt::Key_Y, {Typed("Picture")}, {},
         "Create HyperPNG", prompt + "hyperPNG" + inTopic, "New HyperPNG",
         "Picture", "Topic[2] HYPE 'Picture'", {"Root", "Picture"}, true},
        {"comment window, Add Blank", {0, 0}, kAddBlank, Qt::Key_unknown, {}, {},
         nullptr, "", nullptr,
         "-", "Topic[2] BLAN '-'", {"Root"}, true},
        {"comment window, Ctrl+L", {0, 0}, kAddLink, Qt::Key_L, {Typed("Back")}, {{kEndOk, 0}},
         "Create Link", prompt + "link" + inTopic, "Root",
         "Back", "Topic[2] LINK 'Back'", {"Root"}, true},
        {"comment window, Ctrl+E does nothing", {0, 0}, kAddOverlay, Qt::Key_E, {}, {},
         nullptr, "", nullptr,
         "New Overlay", "", {"Root", "First"}, false},
        {"comment in a closed hint, Ctrl+G", {1, 1}, kAddGifa, Qt::Key_G, {Typed("Map")}, {},
         "Create GIFa", prompt + "GIFa] hunk to be placed inside \"Hint\"", "New GIFa",
         "Map", "Hint[2] GIFA 'Map'", {"Root", "Map"}, true},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start();
        Load(kOutline);
        Hunk* shown = document().root.get();
        for (std::size_t index : row.window)
            shown = shown->members()[index].hunk();
        // Used again only for list windows, since a comment's window may be destroyed by the time
        // the results are checked.
        HunkWindow* origin = &Open(*shown);
        const bool fromList = shown->IsContainer();
        if (fromList) {
            Click(*shown, 0); // the selection plays no part
        } else {
            Type(QStringLiteral("!")); // typed text is stored before the window closes
        }
        // Null in the comment rows: opening First does not open Topic's window. The link row from
        // a comment thus expects a destination dialog whose owner has no window.
        HunkWindow* topicWindow = At({0}).window();
        // The answers go in after Start(), which replaces the platform and would drop them.
        platform_.inputs.assign(row.titles.begin(), row.titles.end());
        platform_.hunks.assign(row.destinations.begin(), row.destinations.end());

        if (row.key == Qt::Key_unknown)
            Trigger(row.command);
        else
            Key(row.key, Qt::ControlModifier);

        // A null caption marks a row without a title dialog. Its initialTitle is null too, so the
        // text comparisons must stay inside this branch.
        if (row.caption) {
            ASSERT_EQ(platform_.inputRequests.size(), 1u);
            const InputRequest& asked = platform_.inputRequests.front();
            EXPECT_EQ(asked.form, InputForm::Plain);
            EXPECT_EQ(asked.caption, row.caption);
            EXPECT_EQ(asked.prompt, row.prompt);
            EXPECT_EQ(asked.text, row.initialTitle);
            EXPECT_EQ(asked.capacity, 79u);
            EXPECT_FALSE(asked.childPreselected);
            // The title dialog is the last one shown. For a link the destination dialog comes
            // before it, because the chosen hunk's title becomes the suggested title: answer 1
            // suggests "Topic".
            EXPECT_EQ(platform_.owners.back().kind, Owner::Kind::Frame);
        } else {
            EXPECT_TRUE(platform_.inputRequests.empty());
        }
        if (!row.destinations.empty()) {
            ASSERT_EQ(platform_.hunkRequests.size(), 1u);
            // The list holds hunks only, in outline order, indented four spaces for each level;
            // the text lines do not appear and so do not shift the indices.
            EXPECT_EQ(platform_.hunkRequests.front().entries,
                      (std::vector<std::string>{"Root", "    Topic", "        First",
                                                "        Second", "    Hint", "        Embedded"}));
            EXPECT_EQ(platform_.hunkRequests.front().initialSelection, -1);
            // The destination dialog belongs to the container's window.
            EXPECT_EQ(platform_.owners.front().window, topicWindow);
        }
        const Hunk* created = Find(*document().root, row.newTitle);
        EXPECT_EQ(created ? Where(*created) : "", row.landed);
        // Objects passed to deleteLater() go only when these events are delivered, so this comes
        // before the window list is read.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(OpenWindows(), row.windows);
        EXPECT_EQ(document().modified, row.modified);
        if (fromList) {
            // First was selected, yet the new hunk went to the end; the selection must still be on
            // First.
            EXPECT_EQ(origin->SelectedEntry(), 0);
        } else if (*row.landed) {
            EXPECT_EQ(std::string(shown->members().front().text()).find('!'), 1u);
        }
        EXPECT_EQ(At({1}).window(), nullptr); // the hint's window stays closed
    }

    // With no hunk window active the Add commands do nothing.
    Start();
    Trigger(kAddSubject);
    // Key() requires a focused control, which is not a given without a hunk window, so the key
    // goes straight to the frame.
    QTest::keyClick(&frame(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(platform_.log.empty());
    EXPECT_EQ(document().root, nullptr);
}

} // namespace
} // namespace zov::ui
