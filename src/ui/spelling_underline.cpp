#include "ui/spelling_underline.h"

#include "proofing/misspellings.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygonF>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace zov::ui {
namespace {

// What a line's words were found to be, kept with the line until its text or the answers change.
class CheckedLine : public QTextBlockUserData
{
public:
    QString text;
    std::uint64_t answers = 0;
    std::vector<WordSpan> misspelt;
};

} // namespace

SpellingUnderline::SpellingUnderline(QPlainTextEdit& edit, LineForm form, QObject* parent)
    : QObject(parent), edit_(edit), form_(form)
{
    edit_.viewport()->installEventFilter(this);
}

void SpellingUnderline::Follow(SpellChecker* checker)
{
    checker_ = checker;
    Recheck();
}

void SpellingUnderline::Recheck()
{
    ++answers_;
    edit_.viewport()->update();
}

void SpellingUnderline::MisspeltWords(const QString& line, std::vector<WordSpan>& words)
{
    words.clear();
    if (!checker_)
        return;
    // The edit holds Latin-1 only, one character for one byte.
    line_.resize(static_cast<std::size_t>(line.size()));
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line.at(i).unicode();
        line_[static_cast<std::size_t>(i)] = static_cast<char>(c <= 0xFF ? c : '?');
    }
    FindMisspeltWords(line_, form_, *checker_, words);
}

const std::vector<WordSpan>& SpellingUnderline::MisspeltIn(const QTextBlock& block)
{
    if (!checker_ || !block.isValid())
        return none_;
    QTextBlock line = block;
    auto* checked = dynamic_cast<CheckedLine*>(line.userData());
    if (!checked) {
        checked = new CheckedLine;
        line.setUserData(checked); // the line owns it
    }
    QString text = line.text();
    if (checked->answers != answers_ || checked->text != text) {
        MisspeltWords(text, checked->misspelt);
        checked->text = std::move(text);
        checked->answers = answers_;
    }
    return checked->misspelt;
}

bool SpellingUnderline::eventFilter(QObject* watched, QEvent* event)
{
    // Only the event's type may be asked first: while the edit goes, its viewport hears of it.
    if (event->type() != QEvent::Paint || !checker_ || painting_ || watched != edit_.viewport())
        return false;
    // The edit paints its text first, then the waves go over it.
    painting_ = true;
    QCoreApplication::sendEvent(watched, event);
    painting_ = false;
    Paint(static_cast<QPaintEvent*>(event)->rect());
    return true;
}

void SpellingUnderline::Paint(const QRect& area)
{
    QPainter painter(edit_.viewport());
    painter.setPen(QPen(QColor(Qt::red), 1));
    for (QTextBlock block = edit_.cursorForPosition(area.topLeft()).block(); block.isValid();
         block = block.next()) {
        if (edit_.cursorRect(QTextCursor(block)).top() > area.bottom())
            break;
        for (const WordSpan& word : MisspeltIn(block))
            Wave(painter, block, word);
    }
}

// Under the word, on each row of the line it takes, in the viewport's coordinates as the edit
// places its caret.
void SpellingUnderline::Wave(QPainter& painter, const QTextBlock& block, const WordSpan& word)
{
    const QTextLayout* layout = block.layout();
    int from = static_cast<int>(word.offset);
    const int to = static_cast<int>(word.offset + word.length);
    while (from < to) {
        const QTextLine row = layout->lineForTextPosition(from);
        if (!row.isValid())
            return;
        const int end = std::min(to, row.textStart() + row.textLength());
        if (end <= from)
            return;
        QTextCursor at(block);
        at.setPosition(block.position() + from);
        const QRect caret = edit_.cursorRect(at);
        const qreal left = caret.left();
        const qreal right = left + row.cursorToX(end) - row.cursorToX(from);
        const qreal base = caret.top() + row.ascent() + 1;
        QPolygonF wave;
        for (int step = 0; left + 2 * step <= right; ++step)
            wave << QPointF(left + 2 * step, base + (step % 2 ? 2 : 0));
        painter.drawPolyline(wave);
        from = end;
    }
}

} // namespace zov::ui
