#pragma once

#include "proofing/prose_words.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QPlainTextEdit;
class QRect;
class QTextBlock;

namespace zov {
class SpellChecker;
}

namespace zov::ui {

// The misspelt words of a text edit underlined with a red wave, its lines split as `form` says.
// The wave is drawn over the edit's own painting, for the lines being painted only, and each
// line's words are checked again only when its text or the checker's answers changed. So the
// cost of a keystroke does not grow with the text, and a hint of 20,000 lines costs no pass over
// all its lines when its window opens: a line is checked when it first comes into view. (Formats
// on the text's layout would cost every keystroke a second layout of its line.)
class SpellingUnderline : public QObject
{
    Q_OBJECT

public:
    SpellingUnderline(QPlainTextEdit& edit, LineForm form, QObject* parent);

    // Underlines with the checker's answers from now on; null: none (spelling is off).
    void Follow(SpellChecker* checker);
    // The answers may be others now (a word was accepted): every line is checked again as it is
    // painted.
    void Recheck();

    // The misspelt words of a line of the edit, as they are underlined; none while spelling is
    // off.
    const std::vector<WordSpan>& MisspeltIn(const QTextBlock& block);
    void MisspeltWords(const QString& line, std::vector<WordSpan>& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(const QRect& area);
    void Wave(QPainter& painter, const QTextBlock& block, const WordSpan& word);

    QPlainTextEdit& edit_;
    const LineForm form_;
    SpellChecker* checker_ = nullptr;
    std::uint64_t answers_ = 1; // which answers a line's words were found with
    bool painting_ = false;
    std::string line_;
    std::vector<WordSpan> none_;
};

} // namespace zov::ui
