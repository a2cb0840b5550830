/*
 * Plays the user for code that asks through Platform, and keeps settings in maps instead of on
 * disk. A test fills the answer queues first, runs the code, and then compares the log and the
 * recorded requests with what it expected. Each kind of question writes its log entry and notes
 * its owner before it takes the front answer from its own queue, so the order of answers matters
 * within a queue but not between queues. Typed builds an answer for the input queue.
 */
#pragma once

// A platform that answers every question from a script, in order, and records what was asked.
// A question with no answer left gets Cancel (OK for a box with only OK) and is noted as
// "unscripted".

#include "editing/platform.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace zov::test {

class ScriptedPlatform : public Platform
{
public:
    // The answers still to be given, one queue for each kind of question. An answer left over
    // after the run means that a question the test expected was not asked.
    std::deque<Button> buttons;
    std::deque<InputAnswer> inputs;
    std::deque<HunkAnswer> hunks;
    std::deque<std::optional<InfoTexts>> infos; // nullopt: Cancel
    std::deque<std::uint16_t> errors;           // 1 show it, 2 later
    std::deque<std::optional<std::string>> fileNames;
    std::deque<std::optional<FontRecord>> fonts; // nullopt: Cancel

    std::vector<std::string> log;
    // What was asked, without the notes of questions left unanswered.
    std::vector<std::string> Asked() const
    {
        std::vector<std::string> asked;
        for (const std::string& entry : log)
            if (entry != "unscripted")
                asked.push_back(entry);
        return asked;
    }
    std::vector<Owner> owners;          // of every question, in order
    std::vector<Button> defaultButtons; // of every box that named one, in order
    // Copies of the requests, taken when the question was asked, so a test can check them after
    // the caller's own are gone.
    std::vector<InputRequest> inputRequests;
    std::vector<HunkRequest> hunkRequests;
    std::vector<FileRequest> fileRequests;
    std::vector<InfoTexts> infoShown;
    std::vector<FontRecord> fontsShown;

    Button MessageBox(Owner owner, const std::string& text, const std::string& caption,
                      Buttons kind, Icon icon) override
    {
        // The owner's note comes before the icon's: a stop box owned by a window reads "box
        // Caption: Text (window) [stop]". Other icons than these two add nothing.
        log.push_back("box " + caption + ": " + text + Asked(owner) +
                      (icon == Icon::Stop          ? " [stop]"
                       : icon == Icon::Information ? " [info]"
                                                   : ""));
        if (buttons.empty()) {
            log.push_back("unscripted");
            return kind == Buttons::Ok ? Button::Ok : Button::Cancel;
        }
        return Pop(buttons);
    }
    Button MessageBoxWithDefault(Owner owner, const std::string& text, const std::string& caption,
                                 Buttons kind, Icon icon, Button defaultButton) override
    {
        // Only the default is noted here; the log entry, the owner and the answer come from
        // MessageBox, so both kinds of box draw on the same queue.
        defaultButtons.push_back(defaultButton);
        return MessageBox(owner, text, caption, kind, icon);
    }
    InputAnswer Input(Owner owner, const InputRequest& request) override
    {
        log.push_back("input " + request.caption + Asked(owner));
        inputRequests.push_back(request);
        if (inputs.empty()) {
            log.push_back("unscripted");
            return {};
        }
        InputAnswer answer = Pop(inputs);
        // One place of the capacity is kept back: with a capacity of 10, a scripted text of 12
        // characters comes back as its first 9, and one of 9 is left whole. A cancelled answer is
        // not cut.
        if (answer.endCode != kEndCancel && answer.text.size() >= request.capacity)
            answer.text.resize(request.capacity - 1); // the entry takes no more
        return answer;
    }
    HunkAnswer ChooseHunk(Owner owner, const HunkRequest& request) override
    {
        log.push_back("hunks " + request.caption + Asked(owner));
        hunkRequests.push_back(request);
        if (hunks.empty()) {
            log.push_back("unscripted");
            return {};
        }
        return Pop(hunks);
    }
    std::uint16_t EditInfo(Owner owner, InfoTexts& texts) override
    {
        log.push_back("info" + Asked(owner));
        // Copied before an answer can overwrite `texts`, so this holds what the caller offered and
        // not what came back.
        infoShown.push_back(texts);
        if (infos.empty()) {
            log.push_back("unscripted");
            return kEndCancel;
        }
        // A scripted nullopt cancels as an empty queue does, but without the "unscripted" note, so
        // a test can tell an intended Cancel from a forgotten answer. Either way `texts` stays as
        // the caller passed it.
        auto answer = Pop(infos);
        if (!answer)
            return kEndCancel;
        texts = *answer;
        return kEndOk;
    }
    std::uint16_t ShowError(Owner owner, const std::string& title,
                            const std::string& explanation) override
    {
        log.push_back("error " + title + ": " + explanation + Asked(owner));
        if (errors.empty()) {
            log.push_back("unscripted");
            // Without a script the error is put off for later rather than shown.
            return 2;
        }
        return Pop(errors);
    }
    void ShowAbout(Owner owner, int releaseNumber) override
    {
        // Takes no answer, so it has no queue, but its owner is noted like that of a question.
        log.push_back("about " + std::to_string(releaseNumber) + Asked(owner));
    }
    std::optional<std::string> OpenFileName(Owner owner, const FileRequest& request) override
    {
        return FileName("open", owner, request);
    }
    std::optional<std::string> SaveFileName(Owner owner, const FileRequest& request) override
    {
        return FileName("save", owner, request);
    }
    bool ChooseFont(Owner owner, FontRecord& font) override
    {
        log.push_back("font" + Asked(owner));
        fontsShown.push_back(font);
        if (fonts.empty()) {
            log.push_back("unscripted");
            return false;
        }
        auto answer = Pop(fonts);
        if (!answer)
            return false;
        // Reached only with a real choice; on Cancel the caller's font is left untouched.
        font = *answer;
        return true;
    }
    void SetPointer(Pointer pointer) override
    {
        log.push_back(pointer == Pointer::Hourglass ? "hourglass" : "arrow");
    }

private:
    template <class T> static T Pop(std::deque<T>& queue)
    {
        // The queue must not be empty, which callers check first. The answer is moved out before
        // its place is removed, since pop_front destroys the element.
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }
    // Notes who owns the question and says so for the log.
    std::string Asked(Owner owner)
    {
        // Adds an owner on each call, so a question must call this exactly once or `owners` falls
        // out of step with the questions. A frame as owner, the plain case, leaves no mark in the
        // log.
        owners.push_back(owner);
        switch (owner.kind) {
        case Owner::Kind::None:
            return " (no owner)";
        case Owner::Kind::Window:
            return " (window)";
        case Owner::Kind::Frame:
            break;
        }
        return "";
    }
    std::optional<std::string> FileName(const char* kind, Owner owner, const FileRequest& request)
    {
        // Open and save questions share one queue of names and one list of requests, so a test
        // that does both must script the names in the order they are asked for. A scripted nullopt
        // is returned as it is, without a note.
        log.push_back(std::string(kind) + " file" + Asked(owner));
        fileRequests.push_back(request);
        if (fileNames.empty()) {
            log.push_back("unscripted");
            return std::nullopt;
        }
        return Pop(fileNames);
    }
};

// Settings kept in memory.
class MemorySettings : public Settings
{
public:
    std::string Read(const std::string& key, const std::string& fallback) override
    {
        // A key stored with an empty value is found and returned as empty; the fallback serves
        // only a key that is absent.
        auto found = values.find(key);
        return found == values.end() ? fallback : found->second;
    }
    void Write(const std::string& key, const std::string& value) override
    {
        values[key] = value;
        // `values` keeps the last value of a key and `writes` keeps every write: writing 1 and
        // then 2 to "a" leaves "a" at 2 and lists "a=1" and "a=2". Values a test puts straight
        // into the map are not listed.
        writes.push_back(key + "=" + value);
    }
    std::vector<SettingsEntry> ReadSection(const std::string& section) override
    {
        auto found = sections.find(section);
        return found == sections.end() ? std::vector<SettingsEntry>{} : found->second;
    }
    void WriteSection(const std::string& section,
                      const std::vector<SettingsEntry>& entries) override
    {
        // Replaces the whole section, so earlier entries missing from the new list are gone.
        // Sections are kept apart from single keys: Read does not see them and `writes` does not
        // list them.
        sections[section] = entries;
    }

    std::map<std::string, std::string> values;
    std::map<std::string, std::vector<SettingsEntry>> sections;
    std::vector<std::string> writes; // of single keys
};

// An answer for `inputs`, with the text first because most tests need to give nothing else.
inline InputAnswer Typed(std::string text, std::uint16_t end = kEndChild, HotSpot spot = {})
{
    return {end, std::move(text), spot};
}

} // namespace zov::test
