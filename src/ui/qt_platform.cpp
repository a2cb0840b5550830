/*
 * Answers the program's requests for message boxes, dialogs, file names, fonts and the pointer
 * with Qt widgets. Requests that show something name an Owner, which Parent turns into the widget
 * the dialog stands over, and they return only when the user has ended the dialog. Both message
 * box calls meet in ShowBox and both file name calls in FileName. Qt's results are turned into the
 * program's own values on the way out.
 */
#include "ui/qt_platform.h"

#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/error_dialog.h"
#include "ui/dialogs/hunk_dialog.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/display_font.h"
#include "ui/hunk_window.h"
#include "ui/latin1.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

namespace zov::ui {

QWidget* QtPlatform::Parent(Owner owner) const
{
    switch (owner.kind) {
    case Owner::Kind::None:
        return nullptr;
    case Owner::Kind::Window:
        // A window without a widget falls back to the frame, so the dialog still has a parent.
        if (QWidget* window = WidgetOf(owner.window))
            return window;
        return frame_;
    case Owner::Kind::Frame:
        return frame_;
    }
    // Reached by a kind that no case names.
    return frame_;
}

Button QtPlatform::MessageBox(Owner owner, const std::string& text, const std::string& caption,
                              Buttons buttons, Icon icon)
{
    return ShowBox(owner, text, caption, buttons, icon, std::nullopt);
}

Button QtPlatform::MessageBoxWithDefault(Owner owner, const std::string& text,
                                         const std::string& caption, Buttons buttons, Icon icon,
                                         Button defaultButton)
{
    return ShowBox(owner, text, caption, buttons, icon, defaultButton);
}

Button QtPlatform::ShowBox(Owner owner, const std::string& text, const std::string& caption,
                           Buttons buttons, Icon icon, std::optional<Button> defaultButton)
{
    QMessageBox box(Parent(owner));
    box.setWindowTitle(ToQt(caption));
    box.setText(ToQt(text));
    box.setIcon(icon == Icon::Stop          ? QMessageBox::Critical
                : icon == Icon::Information ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // This has to follow setStandardButtons, since button() finds only what the box already has.
    if (defaultButton) {
        const QMessageBox::StandardButton standard =
            *defaultButton == Button::Yes      ? QMessageBox::Yes
            : *defaultButton == Button::No     ? QMessageBox::No
            : *defaultButton == Button::Cancel ? QMessageBox::Cancel
                                               : QMessageBox::Ok;
        // Naming a button that the box does not have leaves the plain default.
        if (auto* button = qobject_cast<QPushButton*>(box.button(standard)))
            box.setDefaultButton(button);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Button::Yes;
    case QMessageBox::No:
        return Button::No;
    case QMessageBox::Ok:
        return Button::Ok;
    // Cancel has no case of its own and is reported from here, as is any other end of the box. A
    // box with only Ok counts as answered with Ok however it was closed.
    default:
        return buttons == Buttons::Ok ? Button::Ok : Button::Cancel;
    }
}

InputAnswer QtPlatform::Input(Owner owner, const InputRequest& request)
{
    InputDialog dialog(Parent(owner), request);
    dialog.exec();
    return dialog.Answer();
}

HunkAnswer QtPlatform::ChooseHunk(Owner owner, const HunkRequest& request)
{
    HunkDialog dialog(Parent(owner), request);
    dialog.exec();
    return dialog.Answer();
}

std::uint16_t QtPlatform::EditInfo(Owner owner, InfoTexts& texts)
{
    InfoDialog dialog(Parent(owner), texts);
    const int end = dialog.exec();
    // The caller's texts change only when the dialog ends with 1; after any other end they stay as
    // they were and 2 is returned.
    if (end == 1)
        texts = dialog.Texts();
    return static_cast<std::uint16_t>(end == 1 ? 1 : 2);
}

std::uint16_t QtPlatform::ShowError(Owner owner, const std::string& title,
                                    const std::string& explanation)
{
    ErrorDialog dialog(Parent(owner), title, explanation);
    // Any end but 1 becomes 2, including the 0 of QDialog's own reject, so callers have just two
    // values to tell apart.
    return static_cast<std::uint16_t>(dialog.exec() == 1 ? 1 : 2);
}

void QtPlatform::ShowAbout(Owner owner, int releaseNumber)
{
    AboutDialog dialog(Parent(owner), releaseNumber);
    dialog.exec();
}

// Qt takes patterns in parentheses, separated by spaces: "Web Pages" with "*.html;*.htm" becomes
// "Web Pages (*.html *.htm)".
QString FileDialogFilter(const std::pair<std::string, std::string>& filter)
{
    QString patterns = ToQt(filter.second);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // In Qt "*.*" matches only names with a dot and would hide a file without an extension.
    if (patterns == QStringLiteral("*.*"))
        patterns = QStringLiteral("*");
    return QStringLiteral("%1 (%2)").arg(ToQt(filter.first), patterns);
}

// The dialog matches the patterns in any letter case: files from other systems are often
// named QUEST.95A.
void SetUpFileDialog(QFileDialog& dialog, const FileRequest& request, bool save)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // AllDirs lists folders whatever the name filters, so the user can still enter one that fits
    // no pattern. Leaving out CaseSensitive is what lets patterns match in any letter case.
    dialog.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    QStringList filters;
    for (const auto& filter : request.filters)
        filters << FileDialogFilter(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.front());
    // Qt adds this to a name typed without a suffix: with "html", "page" comes back as
    // "page.html".
    dialog.setDefaultSuffix(ToQt(request.defaultExtension));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // An existing name is returned without a question, so asking about overwriting is left to
        // the caller.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Without mustExist a name that no file has yet can be opened too.
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!request.initialName.empty())
        dialog.selectFile(ToQt(request.initialName));
}

std::optional<std::string> QtPlatform::FileName(Owner owner, const FileRequest& request, bool save)
{
    QFileDialog dialog(Parent(owner));
    SetUpFileDialog(dialog, request, save);
    // Accepting with nothing selected counts as cancelling, which also keeps front() from an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::string(QFile::encodeName(dialog.selectedFiles().front()).constData());
}

std::optional<std::string> QtPlatform::OpenFileName(Owner owner, const FileRequest& request)
{
    return FileName(owner, request, false);
}

std::optional<std::string> QtPlatform::SaveFileName(Owner owner, const FileRequest& request)
{
    return FileName(owner, request, true);
}

bool QtPlatform::ChooseFont(Owner owner, FontRecord& font)
{
    QFontDialog dialog(MakeDisplayFont(font), Parent(owner));
    dialog.setWindowTitle(QStringLiteral("Select a Font"));
    // Qt's own dialog is built of child widgets, which the search for the effects group needs; a
    // native one would offer none to hide.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Face, style and size with a sample; no effects.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->title().contains(QStringLiteral("Effects")))
            group->hide();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The record is both the font the dialog starts with and the answer, and after a cancel it is
    // unchanged.
    font = RecordOfFont(dialog.selectedFont());
    return true;
}

void QtPlatform::SetPointer(Pointer pointer)
{
    // Qt stacks override cursors, and each needs its own restore. busy_ lets only one on the
    // stack, so two Hourglass calls are undone by a single Arrow, and an Arrow without an
    // Hourglass does nothing.
    if (pointer == Pointer::Hourglass && !busy_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
    } else if (pointer == Pointer::Arrow && busy_) {
        QApplication::restoreOverrideCursor();
        busy_ = false;
    }
}

} // namespace zov::ui
