#pragma once

#include "editing/platform.h"

#include <QString>

class QFileDialog;
class QWidget;

namespace zov::ui {

// The platform services on Qt: message boxes, the five dialogs, the file dialogs, the font
// chooser and the pointer.
class QtPlatform : public Platform
{
public:
    // The frame owns what Owner::Frame() names; it may be set once the frame exists.
    void SetFrame(QWidget* frame) { frame_ = frame; }

    Button MessageBox(Owner owner, const std::string& text, const std::string& caption,
                      Buttons buttons, Icon icon) override;
    Button MessageBoxWithDefault(Owner owner, const std::string& text, const std::string& caption,
                                 Buttons buttons, Icon icon, Button defaultButton) override;
    InputAnswer Input(Owner owner, const InputRequest& request) override;
    HunkAnswer ChooseHunk(Owner owner, const HunkRequest& request) override;
    std::uint16_t EditInfo(Owner owner, InfoTexts& texts) override;
    std::uint16_t ShowError(Owner owner, const std::string& title,
                            const std::string& explanation) override;
    void ShowAbout(Owner owner, int releaseNumber) override;
    std::optional<std::string> OpenFileName(Owner owner, const FileRequest& request) override;
    std::optional<std::string> SaveFileName(Owner owner, const FileRequest& request) override;
    bool ChooseFont(Owner owner, FontRecord& font) override;
    void SetPointer(Pointer pointer) override;

private:
    QWidget* Parent(Owner owner) const;
    Button ShowBox(Owner owner, const std::string& text, const std::string& caption,
                   Buttons buttons, Icon icon, std::optional<Button> defaultButton);
    std::optional<std::string> FileName(Owner owner, const FileRequest& request, bool save);

    QWidget* frame_ = nullptr;
    bool busy_ = false;
};

// "Description (*.a *.b)" filter texts for the file dialogs.
QString FileDialogFilter(const std::pair<std::string, std::string>& filter);

// Sets a file dialog up for a request: the filters with the first chosen, the default
// extension, whether the file must exist, no question before replacing a file.
void SetUpFileDialog(QFileDialog& dialog, const FileRequest& request, bool save);

} // namespace zov::ui
