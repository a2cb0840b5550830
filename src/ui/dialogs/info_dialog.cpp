#include "ui/dialogs/info_dialog.h"

#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/latin1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string_view>

namespace zov::ui {

namespace {

// A text longer than its buffer is shown as the buffer would hold it.
QString Shown(const std::string& text, std::size_t capacity)
{
    return ToQt(std::string_view(text).substr(0, capacity - 1));
}

std::string Taken(const QString& text, std::size_t count)
{
    std::string bytes = FromQt(text);
    if (bytes.size() > count)
        bytes.resize(count);
    return bytes;
}

} // namespace

InfoDialog::InfoDialog(QWidget* owner, const InfoTexts& texts)
    : QDialog(owner), given_(texts), texts_(texts)
{
    const DialogUnits du = SetUpDialog(*this, DialogFont(9), 196, 222, true);
    setWindowTitle(QStringLiteral("[Info] Hunk Data"));

    QLabel* heading = MakeText(this, QStringLiteral("Enter the parameters for the [info] hunk:"));
    du.Place(heading, 8, 6, 180, 10);

    // Labels in a column at the left, the fields to their right, in the Tab order.
    const auto line = [&](int number, const QString& label, const std::string& text, int top) {
        auto* field = new QLineEdit(this);
        Number(field, number);
        // The field does not limit typing: OK cuts the text.
        field->setMaxLength(32767);
        AcceptLatin1Only(*field);
        field->setText(Shown(text, kLineCapacity));
        field->setCursorPosition(0);
        du.Place(MakeFieldLabel(this, label, field), 8, top + 1, 44, 10);
        du.Place(field, 54, top, 134, 12);
        return field;
    };
    const auto text = [&](int number, const QString& label, const std::string& value, int top) {
        auto* field = new Latin1TextEdit(this);
        Number(field, number);
        field->setTabChangesFocus(true);
        field->setPlainText(Shown(value, kTextCapacity));
        du.Place(MakeFieldLabel(this, label, field), 8, top + 1, 44, 10);
        du.Place(field, 54, top, 134, 32);
        return field;
    };
    author_ = line(101, QStringLiteral("Author:"), texts.author, 20);
    publisher_ = line(102, QStringLiteral("Publisher:"), texts.publisher, 35);
    notes_[0] = text(103, QStringLiteral("Copyright:"), texts.copyright, 51);
    notes_[1] = text(104, QStringLiteral("Comments:"), texts.notice, 86);
    notes_[2] = text(105, QStringLiteral("Auth. Info:"), texts.authorNote, 121);
    notes_[3] = text(106, QStringLiteral("Game Info:"), texts.gameNote, 156);

    // The only button, and not the default: Enter in a field does not end the dialog (and a
    // dialog would otherwise make its first button the default when it is shown).
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    Number(ok, 1);
    ok->setAutoDefault(false);
    du.Place(ok, 73, 200, 50, 14);
    connect(ok, &QPushButton::clicked, this, &InfoDialog::accept);
}

void InfoDialog::accept()
{
    texts_.author = Taken(author_->text(), kLineTaken);
    texts_.publisher = Taken(publisher_->text(), kLineTaken);
    texts_.copyright = Taken(notes_[0]->toPlainText(), kTextTaken);
    texts_.notice = Taken(notes_[1]->toPlainText(), kTextTaken);
    texts_.authorNote = Taken(notes_[2]->toPlainText(), kTextTaken);
    texts_.gameNote = Taken(notes_[3]->toPlainText(), kTextTaken);
    done(kEndOk);
}

void InfoDialog::reject()
{
    texts_ = given_;
    done(kEndCancel);
}

} // namespace zov::ui
