/*
 * Lays out a small text-entry dialog in one of four forms and turns the way it is closed into an
 * answer. The constructor builds the controls the form needs and puts the caller's text in the
 * answer; accept() then refills the answer from the controls, while reject() restores the starting
 * text. Both finish through done() with the code that the answer also carries. Controls that a
 * form lacks stay null, so accept() tests for them or for the form before it reads them.
 */
#include "ui/dialogs/input_dialog.h"

#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/dialogs/mnemonic_choice.h"
#include "ui/latin1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace zov::ui {

namespace {

// The template sizes of the four forms, in dialog units.
QSize FormSize(InputForm form)
{
    switch (form) {
    case InputForm::OneLine:
        return {180, 64};
    case InputForm::Plain:
        return {180, 84};
    case InputForm::Choice:
        return {180, 108};
    case InputForm::HotSpot:
        return {180, 156};
    }
    // Reached only by a value outside the four forms, which gets the size of the plain one.
    return {180, 84};
}

// The entry takes at most capacity - 1 characters: the capacity counts the terminating zero.
std::size_t MaxLength(std::size_t capacity)
{
    constexpr std::size_t kLineEditLimit = 32767;
    // Zero is tested first because 0 - 1 would wrap to a huge unsigned number and come out as
    // 32767. A capacity of 80 gives 79.
    return std::min(capacity == 0 ? 0 : capacity - 1, kLineEditLimit);
}

} // namespace

std::int16_t ReadHotSpotField(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    unsigned value = 0;
    for (const QChar c : digits) {
        // Only ASCII digits pass, so a sign or an inner blank makes the whole field 0: "-5" gives
        // 0, not 5.
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + static_cast<unsigned>(c.unicode() - u'0');
        // Tested after each digit, so value is at most 65535 before the next multiplication and
        // cannot overflow: "70000" stops at its fifth digit.
        if (value > std::numeric_limits<std::uint16_t>::max())
            return 0;
    }
    // Numbers above 32767 come out negative: 40000 is stored as -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

InputDialog::InputDialog(QWidget* owner, const InputRequest& request)
    : QDialog(owner), form_(request.form), maxLength_(MaxLength(request.capacity)),
      initialText_(request.text)
{
    answer_.text = initialText_;

    const QSize size = FormSize(form_);
    const DialogUnits du = SetUpDialog(*this, DialogFont(), size.width(), size.height(), false);
    setWindowTitle(ToQt(request.caption));

    const bool oneLine = form_ == InputForm::OneLine;

    // Controls are made in the order the Tab key visits them.
    const QString promptText = ToQt(request.prompt);
    QLabel* prompt = MakeText(this, promptText, Qt::AlignLeft, !oneLine);
    Number(prompt, 100);
    du.Place(prompt, 8, 6, 164, oneLine ? 10 : 20);

    entry_ = new QLineEdit(this);
    Number(entry_, 101);
    // The field cuts a longer request text to this length, but initialText_ keeps it whole for
    // Cancel.
    entry_->setMaxLength(static_cast<int>(maxLength_));
    AcceptLatin1Only(*entry_);
    entry_->setText(ToQt(request.text));
    // The entry opens with the focus and its text selected, so that typing replaces it.
    entry_->selectAll();
    entry_->setFocus();
    entry_->setAccessibleName(promptText);
    du.Place(entry_, 8, oneLine ? 20 : 30, 164, 13);

    if (form_ == InputForm::HotSpot) {
        QLabel* heading = MakeText(this, QStringLiteral("Enter coordinates for hot spot"));
        du.Place(heading, 8, 52, 164, 10);
        const QString labels[4] = {QStringLiteral("X1:"), QStringLiteral("Y1:"),
                                   QStringLiteral("X2:"), QStringLiteral("Y2:")};
        for (int i = 0; i < 4; ++i) {
            auto* field = new QLineEdit(this);
            Number(field, 102 + i);
            QLabel* label = MakeFieldLabel(this, labels[i], field);
            // Each pair takes 42 units: 12 for the label, 26 for the field, 4 of gap. The last
            // field ends at 20 + 126 + 26 = 172, level with the entry's right edge.
            du.Place(label, 8 + 42 * i, 66, 12, 13);
            du.Place(field, 20 + 42 * i, 66, 26, 13);
            hotSpotFields_[i] = field;
        }
    }

    // In the choice forms the group stands at the lower left, OK and Cancel one above the other
    // to its right; otherwise OK and Cancel stand side by side under the entry.
    const bool choice = form_ == InputForm::Choice || form_ == InputForm::HotSpot;
    const int groupTop = form_ == InputForm::HotSpot ? 96 : 50;
    if (choice) {
        auto* group = new QGroupBox(QStringLiteral("Create new as"), this);
        du.Place(group, 8, groupTop, 100, 52);
        // Radio buttons with the same parent exclude each other, so keeping sibling_ alone is
        // enough: when it is not checked, the child is.
        sibling_ = new MnemonicChoice<QRadioButton>(QStringLiteral("&Sibling"), group);
        Number(sibling_, 201);
        du.Place(sibling_, 10, 14, 80, 12);
        auto* child = new MnemonicChoice<QRadioButton>(QStringLiteral("&Child"), group);
        Number(child, 202);
        du.Place(child, 10, 32, 80, 12);
        (request.childPreselected ? child : sibling_)->setChecked(true);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    Number(ok, 1);
    // Enter in a text field therefore presses OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Number(cancel, 2);
    if (choice) {
        du.Place(ok, 122, groupTop + 6, 50, 14);
        du.Place(cancel, 122, groupTop + 28, 50, 14);
    } else {
        const int buttonTop = oneLine ? 42 : 60;
        du.Place(ok, 32, buttonTop, 50, 14);
        du.Place(cancel, 98, buttonTop, 50, 14);
    }

    connect(ok, &QPushButton::clicked, this, &InputDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &InputDialog::reject);
}

void InputDialog::accept()
{
    std::string text = FromQt(entry_->text());
    if (text.size() > maxLength_)
        text.resize(maxLength_);
    answer_.text = std::move(text);
    // Forms without coordinate fields report a default hot spot.
    answer_.hotSpot = HotSpot{};
    if (form_ == InputForm::OneLine)
        answer_.endCode = kEndOk;
    else if (sibling_ != nullptr && sibling_->isChecked())
        answer_.endCode = kEndSibling;
    else
        answer_.endCode = kEndChild;
    if (form_ == InputForm::HotSpot) {
        answer_.hotSpot.x1 = ReadHotSpotField(hotSpotFields_[0]->text());
        answer_.hotSpot.y1 = ReadHotSpotField(hotSpotFields_[1]->text());
        answer_.hotSpot.x2 = ReadHotSpotField(hotSpotFields_[2]->text());
        answer_.hotSpot.y2 = ReadHotSpotField(hotSpotFields_[3]->text());
    }
    // The base accept() would end with 1 in every form; this passes on the form's own code.
    done(answer_.endCode);
}

void InputDialog::reject()
{
    // Escape and the close box arrive here too.
    answer_ = InputAnswer{kEndCancel, initialText_, HotSpot{}};
    done(kEndCancel);
}

} // namespace zov::ui
