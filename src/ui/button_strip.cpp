#include "ui/button_strip.h"

#include "editing/media_files.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"

#include <QLabel>
#include <QPushButton>

namespace zov::ui {

ButtonStrip::ButtonStrip(QWidget* window, const QString& what, std::string_view fileName)
    : QWidget(window), browse_(new QPushButton(QStringLiteral("&Browse..."), this)),
      fileName_(MakeWindowText(this, what))
{
    setObjectName(QStringLiteral("buttonStrip"));
    Number(browse_, 103);
    // The number 104 of the file name is also the overlay window's Target button's.
    fileName_->setObjectName(QStringLiteral("fileName"));
    fileName_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    browse_->setGeometry(0, 0, 75, kHeight);
    SetFileName(fileName);
}

void ButtonStrip::SetFileName(std::string_view fileName)
{
    SetWindowText(fileName_, ToQt(fileName));
}

void ButtonStrip::ShowFileOf(Hunk& hunk)
{
    if (const std::string* file = NamedFile(hunk))
        SetFileName(*file);
}

void ButtonStrip::ApplyFont(const QFont& font)
{
    fileName_->setFont(font);
    fileName_->update();
}

void ButtonStrip::PlaceIn(QSize clientSize)
{
    setGeometry(0, clientSize.height() - kHeight, clientSize.width(), kHeight);
}

void ButtonStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fileName_->setGeometry(85, 3, width() - 85, 22);
}

QLabel* MakeWindowText(QWidget* parent, const QString& what)
{
    QLabel* text = MakeText(parent, QString());
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setFocusPolicy(Qt::NoFocus);
    text->setAccessibleName(what);
    return text;
}

void SetWindowText(QLabel* text, const QString& shown)
{
    text->setText(shown);
    text->setAccessibleDescription(shown);
}

} // namespace zov::ui
