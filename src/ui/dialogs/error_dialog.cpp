#include "ui/dialogs/error_dialog.h"

#include "editing/platform.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zov::ui {

ErrorDialog::ErrorDialog(QWidget* owner, const std::string& title, const std::string& explanation)
    : QDialog(owner)
{
    const DialogUnits du = SetUpDialog(*this, DialogFont(), 219, 118, true);
    setWindowTitle(QStringLiteral("Compilation Error!"));

    QIcon icon = QIcon::fromTheme(QStringLiteral("dialog-error"));
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
    MakeIcon(this, icon, du.Rect(8, 8, 20, 20))->setAccessibleName(QStringLiteral("Error"));

    QLabel* heading = MakeText(this,
                               QStringLiteral("The following error was detected during "
                                              "compilation of your file.  Please correct it and "
                                              "recompile."),
                               Qt::AlignLeft, true);
    du.Place(heading, 36, 8, 175, 28);

    QLabel* hunkTitle = MakeText(this, ToQt(title), Qt::AlignHCenter);
    Number(hunkTitle, 101);
    du.Place(hunkTitle, 8, 42, 203, 10);

    // Up to four lines.
    QLabel* text = MakeText(this, ToQt(explanation), Qt::AlignLeft, true);
    Number(text, 102);
    du.Place(text, 8, 56, 203, 34);

    auto* show = new QPushButton(QStringLiteral("Show it to me now!"), this);
    Number(show, 1);
    show->setDefault(true);
    du.Place(show, 24, 96, 80, 14);
    auto* later = new QPushButton(QStringLiteral("I'll find it later"), this);
    Number(later, 2);
    du.Place(later, 115, 96, 80, 14);

    connect(show, &QPushButton::clicked, this, [this] { done(kEndOk); });
    connect(later, &QPushButton::clicked, this, &ErrorDialog::reject);
}

void ErrorDialog::reject()
{
    done(kEndCancel);
}

} // namespace zov::ui
