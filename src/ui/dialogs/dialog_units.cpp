#include "ui/dialogs/dialog_units.h"

#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace zov::ui {

namespace {

// The average width is taken over the 52 letters and rounded, which keeps it stable for fonts
// whose wide punctuation or digits would pull a plain average up.
int AverageLetterWidth(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(letters);
    return (total / 26 + 1) / 2;
}

int Scale(int units, int base, int divisor)
{
    // Rounded to the nearest pixel, halves away from zero.
    const int product = units * base;
    return product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor);
}

} // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    baseWidth_ = std::max(1, AverageLetterWidth(metrics));
    baseHeight_ = std::max(1, metrics.height());
}

int DialogUnits::X(int units) const
{
    return Scale(units, baseWidth_, 4);
}

int DialogUnits::Y(int units) const
{
    return Scale(units, baseHeight_, 8);
}

QSize DialogUnits::Size(int width, int height) const
{
    return {X(width), Y(height)};
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    // Both edges are converted, so that neighbouring controls meet exactly as in units.
    const int left = X(x);
    const int top = Y(y);
    return {left, top, X(x + width) - left, Y(y + height) - top};
}

void DialogUnits::Place(QWidget* control, int x, int y, int width, int height) const
{
    control->setGeometry(Rect(x, y, width, height));
}

QFont DialogFont(int pointSize)
{
    QFont font(QStringLiteral("Helvetica"), pointSize);
    font.setStyleHint(QFont::Helvetica);
    return font;
}

DialogUnits SetUpDialog(QDialog& dialog, const QFont& font, int width, int height, bool closeBox)
{
    dialog.setFont(font);
    dialog.setModal(true);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
    const DialogUnits units(font);
    dialog.setFixedSize(units.Size(width, height));
    return units;
}

void Number(QWidget* control, int number)
{
    control->setObjectName(QStringLiteral("control_") + QString::number(number));
}

QLabel* MakeText(QWidget* parent, const QString& text, Qt::Alignment alignment, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(wrap);
    label->setAccessibleName(text);
    return label;
}

QLabel* MakeFieldLabel(QWidget* parent, const QString& text, QWidget* field)
{
    QLabel* label = MakeText(parent, text);
    label->setBuddy(field);
    label->setAccessibleName(WithoutMnemonics(text));
    field->setAccessibleName(WithoutMnemonics(text));
    return label;
}

QLabel* MakeIcon(QWidget* parent, const QIcon& icon, const QRect& place)
{
    auto* label = new QLabel(parent);
    const int side = std::min(place.width(), place.height());
    label->setPixmap(icon.pixmap(side, side));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QString WithoutMnemonics(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace zov::ui
