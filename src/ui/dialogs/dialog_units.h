#pragma once

// Dialog layouts are written in dialog units, so that a dialog grows with its font: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an eighth of its
// height.

#include <QFont>
#include <QRect>
#include <QSize>

#include <QString>

class QDialog;
class QIcon;
class QLabel;
class QWidget;

namespace zov::ui {

class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);

    // The font's average character width and height in pixels.
    int BaseWidth() const { return baseWidth_; }
    int BaseHeight() const { return baseHeight_; }

    int X(int units) const;
    int Y(int units) const;
    QSize Size(int width, int height) const;
    QRect Rect(int x, int y, int width, int height) const;

    // Puts a control at a place given in dialog units, relative to its parent.
    void Place(QWidget* control, int x, int y, int width, int height) const;

private:
    int baseWidth_;
    int baseHeight_;
};

// The 8-point face of the dialog layouts; the info dialog uses it at 9 points.
QFont DialogFont(int pointSize = 8);

// Gives a dialog its font and its fixed size in dialog units, and the title bar of a modal
// dialog: a close box or none, never a help button, no minimise or maximise box.
DialogUnits SetUpDialog(QDialog& dialog, const QFont& font, int width, int height, bool closeBox);

// Gives a control its number, by which the dialog's code and the tests find it.
void Number(QWidget* control, int number);

// A static text that shows its text as it is: no markup, and "&" only as a mnemonic when the
// label names a field (buddy).
QLabel* MakeText(QWidget* parent, const QString& text, Qt::Alignment alignment = Qt::AlignLeft,
                 bool wrap = false);
// A label for a field: its mnemonic moves the focus to the field, and the field is read by a
// screen reader under the label's words.
QLabel* MakeFieldLabel(QWidget* parent, const QString& text, QWidget* field);

// A picture at the upper left of a dialog: the icon, as large as the place allows.
QLabel* MakeIcon(QWidget* parent, const QIcon& icon, const QRect& place);

// A text as a screen reader should say it: the mnemonic marks removed, "&&" read as "&".
QString WithoutMnemonics(const QString& text);

} // namespace zov::ui
