/*
 * Underlines misspelt words along two paths, so that no check of a long text holds up the editor.
 * Qt calls highlightBlock for the lines an edit touches; it checks a line there and then, or
 * leaves it as it was when a pass is still to reach it. Changed runs before that and sets what the
 * choice rests on: the live range and next_, the line where the waiting part begins. The pass
 * itself goes through Slice, one timer shot at a time, until next_ is kDone.
 */
#include "ui/spelling_highlighter.h"

#include "proofing/misspellings.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace zov::ui {

SpellingHighlighter::SpellingHighlighter(QPlainTextEdit& edit, LineForm form, QObject* parent)
    : QSyntaxHighlighter(parent), edit_(edit), form_(form), slices_(new QTimer(this))
{
    underline_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    underline_.setUnderlineColor(Qt::red);
    slices_->setSingleShot(true);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &SpellingHighlighter::Slice);
    edit_.installEventFilter(this);
}

void SpellingHighlighter::Follow(SpellChecker* checker)
{
    QTextDocument* text = edit_.document();
    if (!checker) {
        checker_ = nullptr;
        next_ = kDone;
        slices_->stop();
        disconnect(text, &QTextDocument::contentsChange, this, &SpellingHighlighter::Changed);
        setDocument(nullptr);
        return;
    }
    if (!document()) {
        // Ahead of the highlighter's own connection, so that a change is sized up before the
        // lines it touches are highlighted.
        connect(text, &QTextDocument::contentsChange, this, &SpellingHighlighter::Changed);
        checker_ = checker;
        lines_ = text->blockCount();
        setDocument(text);
    }
    checker_ = checker;
    Start(0);
}

void SpellingHighlighter::RecheckWord(const QString& word)
{
    if (!checker_)
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (block.text().contains(word, Qt::CaseInsensitive))
            Check(block);
}

void SpellingHighlighter::MisspeltWords(const QString& line, std::vector<WordSpan>& words)
{
    words.clear();
    if (!checker_)
        return;
    // The edit holds Latin-1 only, one character for one byte.
    line_.resize(static_cast<std::size_t>(line.size()));
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line.at(i).unicode();
        // A character outside Latin-1 still becomes one byte, so the offsets found in line_ are
        // also positions in the QString, as setFormat needs them.
        line_[static_cast<std::size_t>(i)] = static_cast<char>(c <= 0xFF ? c : '?');
    }
    FindMisspeltWords(line_, form_, *checker_, words);
}

void SpellingHighlighter::highlightBlock(const QString& text)
{
    if (!checker_)
        return;
    if (!checking_ && next_ != kDone) {
        const QTextBlock block = currentBlock();
        // A block starting right at liveTo_ counts too: Enter typed at position 50 gives the range
        // 50 to 51, and the new line starting at 51 is checked at once.
        const bool live =
            block.position() <= liveTo_ && block.position() + block.length() > liveFrom_;
        // Qt drops the formats that highlightBlock does not set again, so returning alone would
        // wipe the old underlines.
        if (!live && block.blockNumber() >= next_) {
            // Until the pass comes to it, the line keeps what it showed.
            for (const QTextLayout::FormatRange& range : block.layout()->formats())
                setFormat(range.start, range.length, range.format);
            return;
        }
    }
    MisspeltWords(text, words_);
    for (const WordSpan& word : words_)
        setFormat(static_cast<int>(word.offset), static_cast<int>(word.length), underline_);
}

void SpellingHighlighter::Changed(int from, int, int added)
{
    // A line checked again changes its look, which the text reports as a change too.
    if (checking_ || !checker_)
        return;
    QTextDocument* text = document();
    const int block = text->findBlock(from).blockNumber();
    const int lines = text->blockCount();
    if (next_ != kDone && block < next_)
        next_ = std::max(block, next_ + lines - lines_); // the lines the pass has not reached moved
    lines_ = lines;
    if (added > kLiveChange) {
        // No block ends as low as -1 or starts there, so no line is live and the long change waits
        // for the pass.
        liveFrom_ = liveTo_ = -1;
        Start(block);
    } else {
        liveFrom_ = from;
        liveTo_ = from + added;
    }
}

void SpellingHighlighter::Start(int block)
{
    next_ = std::min(next_, block);
    inView_ = true;
    slices_->start();
}

void SpellingHighlighter::Check(const QTextBlock& block)
{
    checking_ = true;
    rehighlightBlock(block);
    checking_ = false;
}

void SpellingHighlighter::Slice()
{
    if (!checker_ || next_ == kDone || !edit_.isVisible())
        return; // shown again, the edit brings the pass back
    QElapsedTimer clock;
    clock.start();
    if (inView_) {
        inView_ = false;
        const QTextBlock last =
            edit_.cursorForPosition(edit_.viewport()->rect().bottomRight()).block();
        for (QTextBlock block = edit_.cursorForPosition(QPoint(0, 0)).block(); block.isValid();
             block = block.next()) {
            Check(block);
            if (block == last)
                break;
        }
    }
    QTextBlock block = document()->findBlockByNumber(next_);
    for (int done = 0; block.isValid(); block = block.next()) {
        Check(block);
        // The clock is read after every 32nd line, so a slice gets through at least 32 lines or to
        // the end, however slow they are. The time spent on the lines in view counts too.
        if (++done % 32 == 0 && clock.elapsed() >= kSlice.count())
            break;
    }
    if (block.isValid() && block.next().isValid()) {
        next_ = block.next().blockNumber();
        slices_->start();
    } else {
        next_ = kDone;
    }
}

bool SpellingHighlighter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &edit_ && event->type() == QEvent::Show && next_ != kDone)
        slices_->start();
    return QSyntaxHighlighter::eventFilter(watched, event);
}

} // namespace zov::ui
