// Typing in a hint of 20,000 lines on the offscreen platform, with spelling on (Debian's en_US
// dictionary) and off (no dictionary found: nothing is checked or drawn), each in a frame of its
// own, both windows open at once. A keystroke is what the author waits for: the key event
// handled and the turn of the event loop that repaints the edit, in processor time. The keys
// type a blank and a misspelt word at the end of a line in the middle of the text that holds a
// misspelt word of its own, then take them back with Backspace; rounds of them alternate
// between the two edits, and the best round of each counts. Beside them: opening the window
// until it is drawn, and paging through the whole text with Page Down, each page's lines
// checked as they come into view (the first time the dictionary is asked about their words),
// in the mean and the longest page.
//
// A text this long is past the limit of what typing may bring in (16,383 characters): the edits
// are given no limit here, so that the keys reach the text as they do in a shorter one.

#include "frame_bench.h"

#include "model/document.h"
#include "model/hunk.h"
#include "proofing/hunspell_dictionary.h"
#include "source/line_reader.h"
#include "source/source_reader.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/edit_spelling.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"
#include "ui/spelling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace zov;

constexpr int kLines = 20000;
constexpr int kRounds = 9;

// Milliseconds of processor time.
double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string HintSource()
{
    static const char* const kWords[] = {
        "the",    "lamp",   "is",      "under",   "stairs", "you",   "should", "look",
        "behind", "barrel", "before",  "opening", "door",   "with",  "brass",  "key",
        "isn't",  "cellar", "north",   "then",    "east",   "LOOK",  "N",      "MAP.GIF",
        "room",   "12",     "careful", "troll",   "bridge", "water", "candle", "matches"};
    constexpr std::size_t kCount = sizeof kWords / sizeof kWords[0];
    std::string source = "[SUBJ] Quest\n  [HINT] Where is the lamp?\n";
    std::uint32_t seed = 20;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < kLines; ++i) {
        std::string line = "    `>> ";
        const std::size_t words = 6 + next() % 8;
        for (std::size_t w = 0; w < words; ++w) {
            line += kWords[(next() >> 8) % kCount];
            line += w + 1 == words ? "." : " ";
        }
        if (i % 50 == 0) { // a word of its own each time, so that the dictionary is asked
            std::string typo = " trol";
            for (int n = i / 50 + 1; n > 0; n /= 26)
                typo.push_back(static_cast<char>('a' + n % 26));
            line += typo;
        }
        source += line + '\n';
    }
    return source;
}

struct Typist
{
    const char* name;
    std::unique_ptr<bench::FrameBench> bench;
    ui::HintTextEdit* edit = nullptr;
    double openMs = 0;
    double pageMs = 0;
    double longestPageMs = 0;
    double bestKeyUs = 1e300;

    // Opens the hint's window and pages through it to the end, then back to the middle.
    void Open(const std::string& source)
    {
        bench = std::make_unique<bench::FrameBench>(900, 700);
        LineReader lines(source);
        ReadDocument(bench->document, lines);
        Hunk& hint = *bench->document.root->members().front().hunk();
        const double start = ProcessorMs();
        hint.OpenWindow(bench->frame);
        edit = dynamic_cast<ui::HintWindow&>(*hint.window()).text();
        edit->SetLimit(0);
        bench::Settle();
        openMs = ProcessorMs() - start;
        edit->moveCursor(QTextCursor::Start);
        bench::Settle();
        int pages = 0;
        const double pagingStart = ProcessorMs();
        for (int line = -1; line != edit->textCursor().blockNumber(); ++pages) {
            line = edit->textCursor().blockNumber();
            const double page = ProcessorMs();
            Press(edit, Qt::Key_PageDown, QString());
            longestPageMs = std::max(longestPageMs, ProcessorMs() - page);
        }
        pageMs = (ProcessorMs() - pagingStart) / pages;
        // The caret in the middle of the text, in view.
        QTextCursor caret(edit->document()->findBlockByNumber(kLines / 2));
        caret.movePosition(QTextCursor::EndOfBlock);
        edit->setTextCursor(caret);
        edit->ensureCursorVisible();
        bench::Settle();
    }

    static void Press(QWidget* to, Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
        QApplication::processEvents();
    }

    // One round: " wrod" typed, then taken back; the mean of its keystrokes.
    void Round()
    {
        const QString typed = QStringLiteral(" wrod");
        const double start = ProcessorMs();
        for (const QChar c : typed)
            Press(edit, c == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode()),
                  QString(c));
        for (qsizetype i = 0; i < typed.size(); ++i)
            Press(edit, Qt::Key_Backspace, QString());
        const double us = (ProcessorMs() - start) * 1e3 / static_cast<double>(2 * typed.size());
        bestKeyUs = std::min(bestKeyUs, us);
    }
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const std::string variable(kDictionaryPathVariable);
    const std::filesystem::path none =
        std::filesystem::temp_directory_path() / "zov-typing-bench-no-dictionary";
    std::filesystem::create_directories(none);
    const std::string source = HintSource();

    Typist off{"spelling off", {}};
    setenv(variable.c_str(), none.c_str(), 1);
    off.Open(source);
    unsetenv(variable.c_str());
    Typist on{"spelling on", {}};
    on.Open(source);
    std::filesystem::remove(none);
    if (!on.bench->frame.spelling().Checker() || off.bench->frame.spelling().Checker()) {
        std::fprintf(stderr,
                     "typing_bench: Debian's en_US dictionary is needed (hunspell-en-us)\n");
        return 2;
    }

    for (int round = 0; round < kRounds; ++round) {
        off.Round();
        on.Round();
    }
    const bool sameText = off.edit->document()->toRawText() == on.edit->document()->toRawText();

    std::printf("A hint of %d lines, %d characters; processor time, best of %d rounds each\n",
                kLines, on.edit->document()->characterCount(), kRounds);
    std::printf("%-14s %10s %14s %17s %14s\n", "", "open ms", "page down ms", "longest page ms",
                "keystroke us");
    for (const Typist* typist : {&off, &on})
        std::printf("%-14s %10.1f %14.2f %17.2f %14.1f\n", typist->name, typist->openMs,
                    typist->pageMs, typist->longestPageMs, typist->bestKeyUs);
    const double ratio = on.bestKeyUs / off.bestKeyUs;
    std::printf("keystroke with spelling on / off: %.2f (within 2: %s)%s\n", ratio,
                ratio <= 2.0 ? "yes" : "NO", sameText ? "" : "; the texts differ at the end");
    return ratio <= 2.0 && sameText ? 0 : 1;
}
