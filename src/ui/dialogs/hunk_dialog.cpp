#include "ui/dialogs/hunk_dialog.h"

#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <limits>

namespace zov::ui {

HunkDialog::HunkDialog(QWidget* owner, const HunkRequest& request) : QDialog(owner)
{
    const DialogUnits du = SetUpDialog(*this, DialogFont(), 225, 141, true);
    setWindowTitle(ToQt(request.caption));

    const QString promptText = ToQt(request.prompt);
    QLabel* prompt = MakeText(this, promptText, Qt::AlignLeft, true);
    Number(prompt, 101);
    du.Place(prompt, 8, 6, 209, 20);

    list_ = new QListWidget(this);
    Number(list_, 102);
    list_->setAccessibleName(promptText);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The entries are indented titles: keep their blanks and show them as they are.
    list_->setTextElideMode(Qt::ElideNone);
    for (const std::string& entry : request.entries)
        list_->addItem(ToQt(entry));
    du.Place(list_, 8, 30, 209, 84);
    if (request.initialSelection >= 0 && request.initialSelection < list_->count()) {
        QListWidgetItem* item = list_->item(request.initialSelection);
        list_->setCurrentItem(item);
        list_->scrollToItem(item);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    Number(ok, 1);
    ok->setDefault(true);
    du.Place(ok, 52, 120, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Number(cancel, 2);
    du.Place(cancel, 123, 120, 50, 14);

    connect(ok, &QPushButton::clicked, this, &HunkDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &HunkDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &HunkDialog::accept);
}

void HunkDialog::accept()
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    const int row = selected.isEmpty() ? -1 : list_->row(selected.front());
    // The result holds 16 bits; an entry beyond their range cannot be named.
    answer_.selection = row <= std::numeric_limits<std::int16_t>::max()
                            ? static_cast<std::int16_t>(row)
                            : std::int16_t{-1};
    answer_.endCode = kEndOk;
    done(kEndOk);
}

void HunkDialog::reject()
{
    answer_ = HunkAnswer{};
    done(kEndCancel);
}

} // namespace zov::ui
