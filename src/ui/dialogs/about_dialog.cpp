#include "ui/dialogs/about_dialog.h"

#include "editing/platform.h"
#include "ui/dialogs/dialog_units.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zov::ui {

QString VersionLine(int releaseNumber)
{
    return QStringLiteral("Version 3.00, Rel. ") + QString::number(releaseNumber);
}

AboutDialog::AboutDialog(QWidget* owner, int releaseNumber) : QDialog(owner)
{
    // The About box is laid out in the application's own font.
    const DialogUnits du = SetUpDialog(*this, QApplication::font(), 178, 83, true);
    setWindowTitle(QStringLiteral("About this Program"));

    // The program's icon, as the frame sets it for the application.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, this);
    MakeIcon(this, icon, du.Rect(8, 8, 20, 20))->setAccessibleName(QStringLiteral("Program icon"));

    QLabel* name = MakeText(this, QStringLiteral("Quorvane Source Editor"), Qt::AlignHCenter);
    du.Place(name, 32, 8, 114, 10);

    QLabel* version = MakeText(this, VersionLine(releaseNumber), Qt::AlignHCenter);
    Number(version, 101);
    du.Place(version, 32, 20, 114, 10);

    QLabel* copyright =
        MakeText(this, QStringLiteral("Copyright \u00A9\nthe ZOV Source Editor developers"),
                 Qt::AlignHCenter, true);
    du.Place(copyright, 8, 34, 162, 20);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    Number(ok, 1);
    ok->setDefault(true);
    du.Place(ok, 64, 62, 50, 14);
    connect(ok, &QPushButton::clicked, this, [this] { done(kEndOk); });
}

void AboutDialog::reject()
{
    done(kEndCancel);
}

} // namespace zov::ui
