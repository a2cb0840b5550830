#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QMenu;

namespace zov {
class Platform;
class Settings;
class SpellChecker;
} // namespace zov

namespace zov::ui {

// The editor's spelling: one checker for every text edit and the problems list, so that Ignore
// All and Add to Dictionary count everywhere at once. The dictionary of the language chosen
// (ZOV.INI [Spelling] Language=, en_US until one is) and the personal word list beside ZOV.INI
// are opened when first needed. Without a dictionary spelling is off, and the user hears so once,
// in a box shown once the events of the moment are handled; the editor works on.
class Spelling : public QObject
{
    Q_OBJECT

public:
    Spelling(Platform& platform, Settings& settings, QObject* parent = nullptr);
    ~Spelling() override;

    // The checker, null while spelling is off.
    SpellChecker* Checker();
    const std::string& language() const { return language_; }
    // The languages installed now, sorted.
    std::vector<std::string> InstalledLanguages() const;
    // Keeps the choice and checks every word again; the words ignored stay ignored.
    void SetLanguage(const std::string& language);

    // Whether the problems list shows the misspelt words (ZOV.INI [Spelling] Problems=).
    bool inProblems() const { return inProblems_; }
    void SetInProblems(bool on);

    // Ignore All: the word is right for the rest of the session.
    void Ignore(const std::string& word);
    // Add to Dictionary: the word goes into the personal word list; when the list cannot take
    // it for good the user hears why, and it is right for the session all the same.
    void AddToWordList(const std::string& word);

signals:
    // Any answer may be another now: the language changed.
    void LanguageChanged();
    // The word is right from now on, with a capital too.
    void WordAccepted(const QString& word);
    void InProblemsChanged();

private:
    void Open();
    // Shown once the events of the moment are handled; what is said meanwhile goes in one box.
    void Say(const std::string& text);
    void ShowSaid();

    Platform& platform_;
    Settings& settings_;
    std::string language_;
    bool inProblems_ = false;
    bool opened_ = false;
    std::unique_ptr<SpellChecker> checker_;
    std::vector<std::string> said_;
};

// The languages installed, one checkable entry each with the chosen one checked, as the menu
// opens; choosing one makes it the language.
void FillLanguageMenu(QMenu& menu, Spelling& spelling);

} // namespace zov::ui
