/*
 * Writes what a reader meets of a hunk into a QTextDocument, paragraph by paragraph, through one
 * cursor. WriteMet picks the paragraph by the view's kind; WriteQuestion hands a QuestionWriter to
 * WalkRevealed, which calls back for each step, hint and text, and the writer turns these into
 * calls on ReaderDocument. They share the indent, which has to be set before the paragraph it
 * applies to. A choice first gets its number from ReaderChoices, so that the N in its "go:N"
 * anchor is an index into hunks.
 */
#include "ui/reader_document.h"

#include "model/document.h"
#include "model/hunk.h"
#include "publish/reader_reveal.h"
#include "ui/latin1.h"
#include "ui/reader_pictures.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace zov::ui {

QString ShownTitle(std::string_view title)
{
    return IsBlankLine(title) ? QStringLiteral("(untitled)") : ToQt(title);
}

ReaderDocument::ReaderDocument(QTextDocument& document, ReaderPictures& pictures, int width)
    : document_(document), pictures_(pictures), cursor_(&document), width_(width)
{
    const QPalette palette = QGuiApplication::palette();
    mono_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    muted_.setForeground(palette.color(QPalette::PlaceholderText));
    muted_.setFontItalic(true);
}

QTextBlockFormat ReaderDocument::Indented() const
{
    QTextBlockFormat format;
    format.setIndent(indent_);
    format.setTopMargin(4);
    format.setBottomMargin(4);
    return format;
}

QTextCursor& ReaderDocument::Block(const QTextBlockFormat& format)
{
    // Inserting a block here the first time would leave an empty paragraph above the text.
    if (first_) {
        cursor_.setBlockFormat(format);
        first_ = false;
    } else {
        cursor_.insertBlock(format);
    }
    return cursor_;
}

void ReaderDocument::Text(const ReaderText& text)
{
    if (text.empty())
        return;
    if (text.layout == TextLayout::Wrapped) {
        // Lines stay lines; blank lines part the paragraphs.
        bool open = false;
        // `open` says whether a paragraph has begun that the next line may join. Lines "a", "b",
        // "", "c" give two paragraphs: "a" and "b" with a line separator between them, then "c".
        // Blank lines at the start, or several in a row, add nothing, because only a line with
        // text starts a block.
        ForEachTypedLine(text, [&](std::string_view line) {
            if (IsBlankLine(line)) {
                open = false;
                return;
            }
            if (open)
                cursor_.insertText(QString(QChar::LineSeparator), plain_);
            else
                Block(Indented());
            open = true;
            cursor_.insertText(ToQt(line), plain_);
        });
        return;
    }
    // The other layouts are one block, blank lines included, so that the spacing of the typed text
    // is kept. Only PreformattedWrapped lets a long line break at the edge, and only Unwrapped
    // keeps the default font; the rest use the fixed one.
    QTextBlockFormat format = Indented();
    format.setNonBreakableLines(text.layout != TextLayout::PreformattedWrapped);
    const QTextCharFormat& characters = text.layout == TextLayout::Unwrapped ? plain_ : mono_;
    Block(format);
    bool firstLine = true;
    ForEachTypedLine(text, [&](std::string_view line) {
        if (!firstLine)
            cursor_.insertText(QString(QChar::LineSeparator), characters);
        firstLine = false;
        cursor_.insertText(ToQt(line), characters);
    });
}

void ReaderDocument::Note(const QString& note, const QString& anchor)
{
    Block(Indented());
    // Works on a copy: an anchor set on muted_ itself would pass to every later note.
    QTextCharFormat format = muted_;
    if (!anchor.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorNames({anchor});
    }
    cursor_.insertText(note, format);
}

void ReaderDocument::Strong(const QString& text)
{
    Block(Indented());
    QTextCharFormat format = plain_;
    format.setFontWeight(QFont::Bold);
    cursor_.insertText(text, format);
}

void ReaderDocument::Choice(const QString& title, int number)
{
    Block(Indented());
    QTextCharFormat format = plain_;
    format.setAnchor(true);
    format.setAnchorHref(QStringLiteral("go:%1").arg(number));
    format.setForeground(QGuiApplication::palette().color(QPalette::Link));
    format.setFontUnderline(true);
    cursor_.insertText(title, format);
}

void ReaderDocument::Picture(std::string_view file, PictureFormat format)
{
    const ReaderPicture picture = pictures_.Get(file, format);
    if (picture.image.isNull()) {
        Note(picture.problem);
        return;
    }
    // Set only once a picture is there to draw. A note in its place wraps by itself and needs no
    // new scaling when the width changes.
    hasPictures_ = true;
    // As wide as the room allows: a larger picture shrinks to it, a smaller one grows by whole
    // multiples, as in the GIFa window, so that its pixels stay sharp.
    const int room = std::max(16, width_ - indent_ * static_cast<int>(document_.indentWidth()));
    const QImage& image = picture.image;
    QImage shown;
    // With a room of 320, an image 400 wide shrinks to 320, one 100 wide is drawn three times as
    // large, at 300, and one 200 wide stays as it is, since 320 / 200 is 1. The division is sound
    // because a null image has returned above, so the width is at least 1.
    if (image.width() > room)
        shown = image.scaledToWidth(room, Qt::SmoothTransformation);
    else if (const int factor = room / image.width(); factor > 1)
        shown = image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    else
        shown = image;
    // The document finds an image by its name, so each needs one of its own: picture:0, picture:1
    // and so on. The same file drawn twice is added twice.
    const QUrl name(QStringLiteral("picture:%1").arg(images_++));
    document_.addResource(QTextDocument::ImageResource, name, shown);
    QTextImageFormat drawn;
    drawn.setName(name.toString());
    drawn.setWidth(shown.width());
    drawn.setHeight(shown.height());
    Block(Indented());
    cursor_.insertImage(drawn);
}

int ReaderChoices::Add(const Hunk* hunk)
{
    // Refused before it is stored, so that a link that leads nowhere uses up no number and the
    // next choice still matches its index.
    if (!hunk || !document.InOutline(*hunk))
        return -1;
    hunks.push_back(hunk);
    return static_cast<int>(hunks.size() - 1);
}

void WriteMet(ReaderDocument& out, const ReaderView& view, ReaderChoices& choices)
{
    const QString title = ShownTitle(view.title);
    // The title is that of the hunk met, also when `to` is another one: a link shows its own title
    // and leads to its target.
    const auto choice = [&](const Hunk* to) {
        if (const int number = choices.Add(to); number >= 0)
            out.Choice(title, number);
        else
            out.Note(title + QStringLiteral(" (leads nowhere)"));
    };
    switch (view.kind) {
    case ReaderKind::Text:
        out.Text(view.text);
        break;
    case ReaderKind::Picture:
        out.Picture(view.file, PictureFormat::Gif);
        break;
    case ReaderKind::Overlay:
        out.Picture(view.file, PictureFormat::Png);
        break;
    case ReaderKind::Link:
        choice(view.target);
        break;
    case ReaderKind::Sound:
        out.Note(QStringLiteral("Sound: ") + title);
        break;
    case ReaderKind::Blank:
        out.Note(title);
        break;
    case ReaderKind::Subject:
    case ReaderKind::Question:
    case ReaderKind::HotPicture:
        choice(view.hunk);
        break;
    }
}

namespace {

// Turns the walk over a question into paragraphs. It keeps the anchor of the step begun until a
// hint uses it, and moves the document's indent in and out with the nested questions.
class QuestionWriter : public RevealVisitor
{
public:
    QuestionWriter(ReaderDocument& out, ReaderChoices& choices) : out_(out), choices_(choices) {}

    void Enter(const ReaderView& view, const ReaderPlace& place) override
    {
        if (place.depth == 0)
            return; // the title heads the preview
        // A nested question is not a choice to follow: its hints come in the calls after this one,
        // one level further in, until its Leave.
        if (view.kind == ReaderKind::Question) {
            out_.Strong(ShownTitle(view.title));
            out_.SetIndent(out_.indent() + 1);
            return;
        }
        WriteMet(out_, view, choices_);
    }
    void BeginStep(std::size_t step) override { anchor_ = QStringLiteral("step%1").arg(step); }
    void BeginHint(const ReaderView&, std::size_t index) override
    {
        // The index counts from 0, so index 0 reads "Hint 1". Only the first hint after BeginStep
        // carries the step's anchor; it is cleared then, so that the name stands at one place.
        out_.Note(QStringLiteral("Hint %1").arg(index + 1), anchor_);
        anchor_.clear();
    }
    void Text(const ReaderText& text, const ReaderPlace&) override { out_.Text(text); }
    void Leave(const ReaderView& view, const ReaderPlace& place) override
    {
        // The same test as in Enter, so that each level added is taken back and the outermost
        // question, which added none, takes none.
        if (place.depth > 0 && view.kind == ReaderKind::Question)
            out_.SetIndent(out_.indent() - 1);
    }

private:
    ReaderDocument& out_;
    ReaderChoices& choices_;
    QString anchor_;
};

} // namespace

std::size_t WriteQuestion(ReaderDocument& out, const Hunk& question, std::size_t revealed,
                          ReaderChoices& choices)
{
    QuestionWriter writer(out, choices);
    return WalkRevealed(question, revealed, writer);
}

} // namespace zov::ui
