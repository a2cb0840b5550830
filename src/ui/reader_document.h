#pragma once

#include "publish/page_pictures.h"
#include "publish/reader_view.h"

#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstddef>
#include <string_view>
#include <vector>

class QTextDocument;

namespace zov {
class Document;
class Hunk;
} // namespace zov

namespace zov::ui {

class ReaderPictures;

// What the reader's preview shows below a hunk's title, written into a text document as the
// reader meets it: texts in the layout their hunk asks for, pictures scaled to the width, notes,
// and choices, which are anchors "go:N" that the preview follows. Everything goes in as text,
// never as markup: a title full of tags shows its tags.
class ReaderDocument
{
public:
    // `width` is what the pictures may take at indent 0.
    ReaderDocument(QTextDocument& document, ReaderPictures& pictures, int width);

    void SetIndent(int indent) { indent_ = indent; }
    int indent() const { return indent_; }

    void Text(const ReaderText& text);
    // A muted line: a sound, a blank, a picture not shown, "Hint 2"; `anchor` names a place to
    // scroll to.
    void Note(const QString& note, const QString& anchor = {});
    // A line in bold: the title of a question met in a hint.
    void Strong(const QString& text);
    void Choice(const QString& title, int number);
    void Picture(std::string_view file, PictureFormat format);
    // Whether a picture was drawn, whose size follows the width.
    bool HasPictures() const { return hasPictures_; }

private:
    // Starts a paragraph (the document's first block is there already).
    QTextCursor& Block(const QTextBlockFormat& format);
    QTextBlockFormat Indented() const;

    QTextDocument& document_;
    ReaderPictures& pictures_;
    QTextCursor cursor_;
    int width_;
    int indent_ = 0;
    bool first_ = true;
    bool hasPictures_ = false;
    int images_ = 0;
    QTextCharFormat plain_;
    QTextCharFormat mono_;
    QTextCharFormat muted_;
};

// "(untitled)" for a title that shows nothing, as the page says it.
QString ShownTitle(std::string_view title);

// Where the choices of a hunk shown lead: choice N goes to hunks[N]. A link's target counts only
// while it is in the outline.
struct ReaderChoices
{
    explicit ReaderChoices(const Document& outline) : document(outline) {}
    // The number of a choice that goes to `hunk`; -1 when it goes nowhere (null, or out of the
    // outline).
    int Add(const Hunk* hunk);

    const Document& document;
    std::vector<const Hunk*> hunks;
};

// Writes what the reader sees of a hunk met in a question, or shown by itself: a text, a
// picture, a link as a choice of its target, a sound or a blank by its title, and a subject or
// a HyperPNG picture as a choice that goes there.
void WriteMet(ReaderDocument& out, const ReaderView& view, ReaderChoices& choices);

// Writes a question's hints as far as `revealed` steps show them (see WalkRevealed), each step
// with an anchor "stepN"; a question met in one of them under its title in bold, one level in.
// Returns the number of steps.
std::size_t WriteQuestion(ReaderDocument& out, const Hunk& question, std::size_t revealed,
                          ReaderChoices& choices);

} // namespace zov::ui
