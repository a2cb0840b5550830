#pragma once

#include "proofing/prose_words.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

class QPlainTextEdit;
class QTimer;

namespace zov {
class SpellChecker;
}

namespace zov::ui {

// The misspelt words of a text edit underlined, its lines split as `form` says. A change of a
// few lines is checked within the keystroke that makes it; a pass over the whole text (a new
// text, a long paste, another language) runs in slices between the events, the lines in view
// first, so that neither opening a window on a hint of 20,000 lines nor typing in it waits for
// the pass. While the edit is hidden the pass waits.
class SpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // A change that brings in at most this many characters is checked at once.
    static constexpr int kLiveChange = 2000;
    // How long one slice of a pass may keep the events waiting.
    static constexpr std::chrono::milliseconds kSlice{5};

    SpellingHighlighter(QPlainTextEdit& edit, LineForm form, QObject* parent);

    // Underlines with the checker's answers from now on, every line checked again; null takes
    // every underline away (spelling is off).
    void Follow(SpellChecker* checker);
    // Checks the lines again that hold the word, in any letter case.
    void RecheckWord(const QString& word);
    // Whether a pass is under way.
    bool Passing() const { return next_ != kDone; }

    // The misspelt words of a line of the edit, as they are underlined.
    void MisspeltWords(const QString& line, std::vector<WordSpan>& words);

protected:
    void highlightBlock(const QString& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kDone = INT_MAX;

    void Changed(int from, int removed, int added);
    // A pass from the line `block` on (or on from where the pass under way stands, if earlier).
    void Start(int block);
    void Slice();
    void Check(const QTextBlock& block);

    QPlainTextEdit& edit_;
    const LineForm form_;
    SpellChecker* checker_ = nullptr;
    QTimer* slices_;
    QTextCharFormat underline_;
    int next_ = kDone;      // the first line the pass has not reached: those from it on wait
    int lines_ = 0;         // how many lines the text had when last seen
    int liveFrom_ = -1;     // the positions that the last small change brought in
    int liveTo_ = -1;       //
    bool inView_ = false;   // the pass takes the lines in view first
    bool checking_ = false; // this highlighter checks a line of its own accord
    std::string line_;
    std::vector<WordSpan> words_;
};

} // namespace zov::ui
