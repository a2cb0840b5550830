#pragma once

// Text entries for single-byte text. A character that Latin-1 cannot hold is refused where it is
// typed, pasted or dropped, so that it is never stored as '?'; only the typography that word
// processors and web pages bring (curly quotes, dashes, the ellipsis character, spaces of other
// widths) goes in made plain, and the frame's status bar says so ("2 quotes and 1 dash made
// plain"), as long as the edit's own undo step takes back the plain form with the typing.

#include "proofing/typography.h"

#include <QPlainTextEdit>
#include <QValidator>

class QLineEdit;

namespace zov::ui {

// How long the frame's status bar says what was made plain.
inline constexpr int kMadePlainShownMs = 4000;

// What of a text may go into an edit.
struct Admission
{
    QString text;
    PlainCounts madePlain; // in what went in
    bool whole = false;    // every character went in, as it stands or made plain
    bool foreign = false;  // a character that Latin-1 cannot hold and that is no typography
};

// The text with its typography made plain and the other characters that Latin-1 cannot hold left
// out, as far as `room` characters allow: a plain form goes in whole or not at all, so that an
// ellipsis never becomes "..".
Admission AdmitLatin1(const QString& text, int room);

// "2 quotes and 1 dash made plain", for a while, in the status bar of the frame that the edit
// stands in or that its dialog belongs to; nothing when nothing was made plain.
void ShowMadePlain(QWidget& edit, const PlainCounts& madePlain);

// Accepts a text exactly when Latin-1 holds every character of it.
class Latin1Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Gives a one-line field the validator: an edit that would bring in such a character is refused
// whole. Typography that is typed, pasted or dropped goes in made plain first, unless it comes
// with such a character; a key's text goes in whole or not at all, a paste as far as it fits.
void AcceptLatin1Only(QLineEdit& field);

// True when Latin-1 holds the character.
inline bool IsLatin1(QChar c)
{
    return c.unicode() <= 0xff;
}

// A multi-line edit for single-byte text. What is typed, pasted or dropped goes in with its
// typography made plain, without the other characters that Latin-1 cannot hold and only as far
// as the limit allows; text set by the program is never cut. Shift+Enter breaks the line as Enter
// does (instead of inserting a line separator, which Latin-1 cannot hold).
class Latin1TextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Latin1TextEdit(QWidget* parent = nullptr);

    // At most this many characters in all, a line break counting as one; 0: no limit.
    void SetLimit(int characters) { limit_ = characters; }
    int limit() const { return limit_; }
    // The characters of the text, line breaks included.
    int Length() const;
    // The text with its hard line breaks as "\n" and every other character as it stands (a
    // no-break space stays one, as plain text would not keep it).
    QString RawText() const;

    // Inserts the text at the caret, in place of the selection, as far as it fits, its typography
    // made plain and without the other characters Latin-1 cannot hold. False when not all of it
    // went in.
    bool InsertTyped(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // After Enter has broken the line at the caret.
    virtual void LineBreakTyped() {}

private:
    // How many characters may still go in, in place of the selection.
    int Room() const;
    // The part of a text that may go in.
    Admission Admitted(const QString& text) const;

    int limit_ = 0;
};

} // namespace zov::ui
