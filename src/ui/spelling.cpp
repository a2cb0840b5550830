/*
 * Keeps the one spell checker of the program, opened when first needed, and signals when the
 * language, the setting for problems or the accepted words change. Checker() is the way in: it
 * opens the word list and the dictionary once and returns null while there is no dictionary.
 * Failures along the way go to Say, which prints them at once and gathers them for a single
 * message box.
 */
#include "ui/spelling.h"

#include "editing/platform.h"
#include "editing/settings_file.h"
#include "editing/spelling_settings.h"
#include "proofing/hunspell_dictionary.h"
#include "proofing/spell_checker.h"
#include "ui/fatal.h"
#include "ui/latin1.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>

#include <cstdio>

namespace zov::ui {
namespace {

constexpr const char* kCaption = "Spelling";

std::string NoDictionaryText(const std::string& error)
{
    return "Spelling is off: " + error +
           ". Debian's hunspell-* packages install dictionaries; Tools > Spelling > Language "
           "lists those installed.";
}

} // namespace

Spelling::Spelling(Platform& platform, Settings& settings, QObject* parent)
    : QObject(parent), platform_(platform), settings_(settings),
      language_(ReadSpellingLanguage(settings)), inProblems_(ReadSpellingInProblems(settings))
{
}

Spelling::~Spelling() = default;

SpellChecker* Spelling::Checker()
{
    if (!opened_)
        Open();
    return checker_->HasDictionary() ? checker_.get() : nullptr;
}

void Spelling::Open()
{
    opened_ = true;
    WordList words = WordList::Load(WordListPath(SettingsFile::DefaultPath()));
    for (const WordListProblem& problem : words.problems())
        Say(WordListProblemText(words.path(), problem) +
            (problem.line ? " (the line is left out)" : " (the list is left out)"));
    std::string error;
    std::unique_ptr<Dictionary> dictionary = OpenDictionary(language_, DictionaryFolders(), error);
    if (!dictionary)
        Say(NoDictionaryText(error));
    // Made even without a dictionary, so that SetLanguage has a checker to give one to later.
    checker_ = std::make_unique<SpellChecker>(std::move(dictionary), std::move(words));
}

std::vector<std::string> Spelling::InstalledLanguages() const
{
    return zov::InstalledLanguages(DictionaryFolders());
}

void Spelling::SetLanguage(const std::string& language)
{
    if (!opened_)
        Open();
    // Choosing the current language again does nothing while its dictionary is open, but tries
    // once more when it could not be opened, as after installing it.
    if (language == language_ && checker_->HasDictionary())
        return;
    language_ = language;
    WriteSpellingLanguage(settings_, language);
    std::string error;
    std::unique_ptr<Dictionary> dictionary = OpenDictionary(language, DictionaryFolders(), error);
    if (!dictionary)
        Say(NoDictionaryText(error));
    // A null dictionary is passed on too: the new language is already stored, and Checker()
    // returns null until one opens.
    checker_->SetDictionary(std::move(dictionary));
    emit LanguageChanged();
}

void Spelling::SetInProblems(bool on)
{
    if (on == inProblems_)
        return;
    inProblems_ = on;
    WriteSpellingInProblems(settings_, on);
    emit InProblemsChanged();
}

void Spelling::Ignore(const std::string& word)
{
    if (!Checker())
        return;
    checker_->Ignore(word);
    emit WordAccepted(ToQt(word));
}

void Spelling::AddToWordList(const std::string& word)
{
    if (!Checker())
        return;
    std::string error;
    // A failure to save does not take the word back, so WordAccepted is sent either way.
    if (!checker_->AddToWordList(word, error))
        Say("\"" + word + "\" is right for this session only: " + error);
    emit WordAccepted(ToQt(word));
}

void Spelling::Say(const std::string& text)
{
    std::fprintf(stderr, "zovedit: %s\n", text.c_str());
    std::fflush(stderr);
    said_.push_back(text);
    // Asked for while a window is being made, perhaps: the box waits until that is done.
    if (said_.size() == 1)
        QTimer::singleShot(0, this, &Spelling::ShowSaid);
}

void Spelling::ShowSaid()
{
    std::string text;
    for (const std::string& line : said_)
        text += (text.empty() ? "" : "\n\n") + line;
    // Emptied before the box opens: a Say while it is open then finds an empty list and starts a
    // timer of its own.
    said_.clear();
    platform_.MessageBox(Owner::Frame(), text, kCaption, Buttons::Ok, Icon::Information);
}

void FillLanguageMenu(QMenu& menu, Spelling& spelling)
{
    menu.clear();
    // clear() removes the entries but not the group, which is a child of the menu; without this
    // each refill would leave one more behind.
    for (QActionGroup* old : menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        delete old;
    const std::vector<std::string> languages = spelling.InstalledLanguages();
    if (languages.empty()) {
        menu.addAction(QStringLiteral("No dictionary installed"))->setEnabled(false);
        return;
    }
    auto* group = new QActionGroup(&menu);
    for (const std::string& language : languages) {
        QAction* entry = menu.addAction(ToQt(language));
        entry->setObjectName(QStringLiteral("language_") + ToQt(language));
        entry->setCheckable(true);
        // The mark needs a working dictionary as well as the right name. Asking for the checker
        // may open the dictionary here.
        entry->setChecked(language == spelling.language() && spelling.Checker());
        group->addAction(entry);
        // The language is captured by copy, since the list it comes from is gone by the time an
        // entry is clicked.
        QObject::connect(entry, &QAction::triggered, &spelling, [&spelling, language] {
            // An exception must not travel through Qt's event handling, so it ends here.
            try {
                spelling.SetLanguage(language);
            } catch (const std::exception& failure) {
                Fatal(failure.what());
            }
        });
    }
}

} // namespace zov::ui
