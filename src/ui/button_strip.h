#pragma once

#include <QWidget>

#include <string_view>

class QLabel;
class QPushButton;

namespace zov {
class Hunk;
}

namespace zov::ui {

// The strip along the bottom of the windows that name a file: "&Browse..." (control 103) and,
// beside it, the file name. The window connects the button and places the strip.
class ButtonStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 25;

    // `what` says what the file is ("Picture file"): the text's name for a screen reader.
    ButtonStrip(QWidget* window, const QString& what, std::string_view fileName);

    QPushButton* browseButton() const { return browse_; }
    QLabel* fileNameText() const { return fileName_; }

    void SetFileName(std::string_view fileName);
    // Shows the name of the file that the hunk names.
    void ShowFileOf(Hunk& hunk);
    // The file-name text takes the font; the button keeps the platform's.
    void ApplyFont(const QFont& font);
    // Along the bottom of a client area `clientSize` large.
    void PlaceIn(QSize clientSize);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* browse_;
    QLabel* fileName_;
};

// A read-only text of a hunk window: plain text, out of the tab order, read by a screen reader
// as `what` followed by the text.
QLabel* MakeWindowText(QWidget* parent, const QString& what);
void SetWindowText(QLabel* text, const QString& shown);

} // namespace zov::ui
