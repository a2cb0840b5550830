#pragma once

// The About box: the program's name, its version with the release number, and the copyright.

#include <QDialog>

namespace zov::ui {

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget* owner, int releaseNumber);

    void reject() override;
};

// The version line: "Version 3.00, Rel. " and the release number in decimal.
QString VersionLine(int releaseNumber);

} // namespace zov::ui
