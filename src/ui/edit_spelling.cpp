/*
 * Adds spelling to one text edit: an EditSpelling lives as a child of the edit, watches its
 * context menu events and holds the underline that finds the misspelt words. eventFilter works out
 * the caret and the place, MakeMenu builds the menu for them, and the menu's entries either
 * replace the word in the edit or hand it to the Spelling shared through the reference. The
 * Spelling's signals in turn make the underline follow another checker or check a word again.
 * AttachSpelling is the way in, and SpellingOf finds the object again among the edit's children.
 */
#include "ui/edit_spelling.h"

#include "proofing/spell_checker.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/latin1.h"
#include "ui/spelling.h"
#include "ui/spelling_underline.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

#include <algorithm>

namespace zov::ui {
namespace {

// Replaces the word that begins at `start` with the suggestion, as one edit; nothing when the
// text there is another by now, or when the suggestion does not fit the edit's limit.
void Replace(Latin1TextEdit& edit, int start, const QString& word, const QString& suggestion)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(word.size()), QTextCursor::KeepAnchor);
    // The position was noted when the menu was made, so the text may have moved since; comparing
    // it keeps a stale entry from overwriting other words.
    if (cursor.selectedText() != word)
        return;
    // A limit of zero or less means no limit. At a limit of 10 with 10 characters, a 3-letter word
    // may give way to 3 letters (10 - 3 + 3 = 10) but not to 4.
    if (edit.limit() > 0 && edit.Length() - word.size() + suggestion.size() > edit.limit())
        return;
    cursor.beginEditBlock();
    // Inserting over a selection removes it first; the edit block makes both one step for Undo.
    cursor.insertText(suggestion);
    cursor.endEditBlock();
    edit.setTextCursor(cursor);
}

} // namespace

// The edit is the parent, so this object goes when the edit does, and the reference to the edit
// stays valid as long as it is used.
EditSpelling::EditSpelling(Latin1TextEdit& edit, LineForm form, Spelling& spelling)
    : QObject(&edit), edit_(edit), spelling_(spelling),
      underline_(new SpellingUnderline(edit, form, this))
{
    setObjectName(QStringLiteral("spelling"));
    // Both are watched because a mouse request arrives at the viewport and a keyboard request at
    // the edit itself.
    edit_.installEventFilter(this);
    edit_.viewport()->installEventFilter(this);
    connect(&spelling_, &Spelling::LanguageChanged, this,
            [this] { underline_->Follow(spelling_.Checker()); });
    connect(&spelling_, &Spelling::WordAccepted, underline_, &SpellingUnderline::Recheck);
    // The connection above covers later changes only, so the present checker is taken here.
    underline_->Follow(spelling_.Checker());
}

QMenu* EditSpelling::MakeMenu(const QTextCursor& caret, const QPoint& at)
{
    QMenu* menu = edit_.createStandardContextMenu(at);
    SpellChecker* checker = spelling_.Checker();
    if (!checker || caret.isNull())
        return menu;
    const QTextBlock block = caret.block();
    const QString line = block.text();
    // Counted from the start of the block, as the offsets of the words are.
    const auto inLine = static_cast<std::size_t>(caret.position() - block.position());
    std::vector<WordSpan> words;
    underline_->MisspeltWords(line, words);
    // Both ends count: a word at offset 4 of length 3 is hit from 4 to 7, so a caret just behind
    // its last letter still finds it.
    const auto hit = std::find_if(words.begin(), words.end(), [&](const WordSpan& word) {
        return word.offset <= inLine && inLine <= word.offset + word.length;
    });
    if (hit == words.end())
        return menu;
    const QString word =
        line.mid(static_cast<qsizetype>(hit->offset), static_cast<qsizetype>(hit->length));
    const std::string spelt = FromQt(word);
    const int start = block.position() + static_cast<int>(hit->offset);

    QList<QAction*> entries;
    // A read-only edit gets no suggestions, but its words can still be added or ignored.
    if (!edit_.isReadOnly()) {
        for (const std::string& suggestion : checker->Suggestions(spelt)) {
            const QString text = ToQt(suggestion);
            QString shown = text;
            // A menu takes a single ampersand as a mnemonic mark, so it is doubled in the label;
            // `text` keeps the plain form for the replacement.
            auto* entry = new QAction(shown.replace(QLatin1Char('&'), QStringLiteral("&&")), menu);
            QFont bold = entry->font();
            bold.setBold(true);
            entry->setFont(bold);
            connect(entry, &QAction::triggered, this,
                    [this, start, word, text] { Replace(edit_, start, word, text); });
            entries << entry;
        }
    }
    auto* add = new QAction(QStringLiteral("Add to Dictionary"), menu);
    connect(add, &QAction::triggered, this, [this, spelt] { spelling_.AddToWordList(spelt); });
    auto* ignore = new QAction(QStringLiteral("Ignore All"), menu);
    connect(ignore, &QAction::triggered, this, [this, spelt] { spelling_.Ignore(spelt); });
    // Everything is inserted before the edit's own first entry, in call order: suggestions,
    // separator, the two word list entries, separator. With an empty menu `first` is null and the
    // actions are appended.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    menu->insertActions(first, entries);
    if (!entries.isEmpty())
        menu->insertSeparator(first);
    menu->insertActions(first, {add, ignore});
    if (first)
        menu->insertSeparator(first);
    return menu;
}

bool EditSpelling::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    QTextCursor caret;
    QPoint at;
    if (watched == edit_.viewport()) {
        at = asked->pos();
        caret = edit_.cursorForPosition(at);
        // Below the last line the mouse is on no word.
        const QRect line = edit_.cursorRect(caret);
        if (at.y() < line.top() || at.y() > line.bottom())
            caret = QTextCursor();
    } else if (watched == &edit_ && asked->reason() == QContextMenuEvent::Keyboard) {
        caret = edit_.textCursor();
        at = edit_.cursorRect(caret).center();
    } else {
        return false;
    }
    QMenu* menu = MakeMenu(caret, at);
    // popup returns at once, so the menu must delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(edit_.viewport()->mapToGlobal(at));
    return true;
}

void AttachSpelling(Latin1TextEdit& edit, LineForm form, Spelling& spelling)
{
    if (!SpellingOf(edit))
        new EditSpelling(edit, form, spelling);
}

EditSpelling* SpellingOf(const Latin1TextEdit& edit)
{
    return edit.findChild<EditSpelling*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace zov::ui
