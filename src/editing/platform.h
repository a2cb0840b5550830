#pragma once

// What the editing code asks of the platform: questions, dialogs, file choosers, the font
// chooser and the pointer. The editor answers with real windows; tests answer from a script.

#include "model/hot_spot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zov {

class HunkWindow;

// The window a dialog or message box belongs to.
struct Owner
{
    enum class Kind : std::uint8_t
    {
        None,
        Frame,
        Window
    };
    Kind kind = Kind::Frame;
    HunkWindow* window = nullptr;

    static Owner None() { return {Kind::None, nullptr}; }
    static Owner Frame() { return {Kind::Frame, nullptr}; }
    // A hunk window, or the frame when there is no window.
    static Owner Of(HunkWindow* hunkWindow)
    {
        return hunkWindow ? Owner{Kind::Window, hunkWindow} : Frame();
    }
};

enum class Buttons : std::uint8_t
{
    Ok,
    YesNo,
    YesNoCancel
};
enum class Icon : std::uint8_t
{
    None,
    Stop,
    Information
};
// The buttons' end codes.
enum class Button : std::uint8_t
{
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7
};

// The dialog end codes: OK and Cancel; the title dialog's forms end OK with the choice.
inline constexpr std::uint16_t kEndOk = 1;
inline constexpr std::uint16_t kEndCancel = 2;
inline constexpr std::uint16_t kEndSibling = 201;
inline constexpr std::uint16_t kEndChild = 202;

// The forms of the title dialog.
enum class InputForm : std::uint8_t
{
    OneLine, // caption, prompt, entry; OK ends with 1
    Plain,   // OK ends with Child (202)
    Choice,  // adds Sibling / Child
    HotSpot, // adds Sibling / Child and the four hot-spot numbers
};

struct InputRequest
{
    InputForm form = InputForm::Plain;
    std::string caption;
    std::string prompt;
    std::string text;          // the initial text
    std::size_t capacity = 79; // counts the terminating zero: at most capacity - 1 characters
    bool childPreselected = false;
};

struct InputAnswer
{
    std::uint16_t endCode = kEndCancel;
    std::string text; // on OK, the entered text
    HotSpot hotSpot;  // on OK in the hot-spot form; all zero in the others
};

struct HunkRequest
{
    std::string caption;
    std::string prompt;
    std::vector<std::string> entries;
    int initialSelection = -1;
};

struct HunkAnswer
{
    std::uint16_t endCode = kEndCancel;
    std::int16_t selection = -1; // on OK, the selected entry or -1
};

// The six texts of the Info dialog, in the dialog's order.
struct InfoTexts
{
    std::string author;
    std::string publisher;
    std::string copyright;
    std::string notice;
    std::string authorNote;
    std::string gameNote;
};

struct FileRequest
{
    std::vector<std::pair<std::string, std::string>> filters; // description, patterns ("*.a;*.b")
    std::string initialName;
    std::string defaultExtension; // without the dot
    bool mustExist = false;
};

// The display font's description.
struct FontRecord
{
    std::int16_t height = -13; // negative: a character height in pixels
    std::int16_t weight = 700; // 100 to 900
    std::uint8_t italic = 0;
    std::string faceName = "System";
};

enum class Pointer : std::uint8_t
{
    Arrow,
    Hourglass
};

class Platform
{
public:
    virtual ~Platform() = default;

    virtual Button MessageBox(Owner owner, const std::string& text, const std::string& caption,
                              Buttons buttons, Icon icon) = 0;
    // The same box with `defaultButton` as the one that Enter presses; the plain box leaves that
    // to the platform, which takes its first button. A platform that cannot name a default shows
    // the plain box.
    virtual Button MessageBoxWithDefault(Owner owner, const std::string& text,
                                         const std::string& caption, Buttons buttons, Icon icon,
                                         Button /*defaultButton*/)
    {
        return MessageBox(owner, text, caption, buttons, icon);
    }
    virtual InputAnswer Input(Owner owner, const InputRequest& request) = 0;
    virtual HunkAnswer ChooseHunk(Owner owner, const HunkRequest& request) = 0;
    // Edits the texts in place on OK (1); Cancel (2) leaves them.
    virtual std::uint16_t EditInfo(Owner owner, InfoTexts& texts) = 0;
    // One finding of the error check: 1 "Show it to me now!", 2 "I'll find it later".
    virtual std::uint16_t ShowError(Owner owner, const std::string& title,
                                    const std::string& explanation) = 0;
    virtual void ShowAbout(Owner owner, int releaseNumber) = 0;
    virtual std::optional<std::string> OpenFileName(Owner owner, const FileRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(Owner owner, const FileRequest& request) = 0;
    // Changes the record on OK and says so.
    virtual bool ChooseFont(Owner owner, FontRecord& font) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
};

// One key and its value.
using SettingsEntry = std::pair<std::string, std::string>;

// The settings that persist between runs, by key; every change is written at once.
class Settings
{
public:
    virtual ~Settings() = default;
    virtual std::string Read(const std::string& key, const std::string& fallback) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;

    // A section of its own, which the caller owns whole: its entries in order, values whole,
    // and all of them replaced at once.
    virtual std::vector<SettingsEntry> ReadSection(const std::string& section) = 0;
    virtual void WriteSection(const std::string& section,
                              const std::vector<SettingsEntry>& entries) = 0;
};

} // namespace zov
