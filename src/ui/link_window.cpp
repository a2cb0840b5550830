/*
 * Shows a link's target as text, with a button to change it. Construction, Reload and a successful
 * edit all end in ShowTarget, which reads the description from the hunk again.
 */
#include "ui/link_window.h"

#include "editing/link_edit.h"
#include "model/link_hunk.h"
#include "ui/button_strip.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QPushButton>

namespace zov::ui {

LinkWindow::LinkWindow(LinkHunk& link, MainWindow& frame)
    : LeafWindow(link, frame), targetText_(MakeWindowText(this, QStringLiteral("Link target"))),
      edit_(new QPushButton(QStringLiteral("&Edit Link..."), this))
{
    Number(targetText_, 1);
    targetText_->setWordWrap(true);
    Number(edit_, 103);
    connect(edit_, &QPushButton::clicked, this, &LinkWindow::EditLink);
    // Focus given to the window, as AddHunkWindow does last, lands on the button.
    setFocusProxy(edit_);
    ShowTarget();
}

void LinkWindow::ApplyFont(const QFont& font)
{
    targetText_->setFont(font);
    targetText_->update();
}

void LinkWindow::resizeEvent(QResizeEvent* event)
{
    LeafWindow::resizeEvent(event);
    // At height 200 the text ends at 155, ten pixels above the button, which starts at 165.
    targetText_->setGeometry(10, 10, width() - 10, height() - 55);
    edit_->setGeometry((width() - 90) / 2, height() - 35, 90, 25);
}

void LinkWindow::Reload()
{
    ShowTarget();
}

// The description separates its lines by carriage returns alone.
void LinkWindow::ShowTarget()
{
    const auto* link = hunk_cast<LinkHunk>(hunk());
    if (!link)
        return;
    QString text = ToQt(TargetDescription(*link));
    // Pairs go first: were lone returns replaced before them, each "\r\n" would become two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    SetWindowText(targetText_, text);
}

void LinkWindow::EditLink()
{
    auto* link = hunk_cast<LinkHunk>(hunk());
    if (link &&
        EditLinkTarget(*link, frame().document(), frame().platform(), Owner::Of(this), frame()))
        ShowTarget();
}

} // namespace zov::ui
