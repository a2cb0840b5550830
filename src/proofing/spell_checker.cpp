/*
 * Answers whether a word is misspelt and what it might have been, through one cache. Look fills an
 * entry on first sight of a word, and Suggestions completes it only when asked. Whatever changes
 * the verdicts must drop the entries it outdates: SetDictionary drops them all, Ignore and
 * AddToWordList those that Forget picks.
 */
#include "proofing/spell_checker.h"

namespace zov {

SpellChecker::SpellChecker(std::unique_ptr<Dictionary> dictionary, WordList words)
    : dictionary_(std::move(dictionary)), words_(std::move(words))
{
}

void SpellChecker::SetDictionary(std::unique_ptr<Dictionary> dictionary)
{
    dictionary_ = std::move(dictionary);
    answers_.clear();
}

SpellChecker::Answer& SpellChecker::Look(std::string_view word)
{
    if (auto found = answers_.find(word); found != answers_.end())
        return found->second;
    Answer answer;
    // The dictionary comes last, so a word that either list holds never reaches it.
    answer.misspelt = dictionary_ && !words_.Contains(word) && !ignored_.Contains(word) &&
                      !dictionary_->Knows(word);
    return answers_.emplace(std::string(word), std::move(answer)).first->second;
}

bool SpellChecker::IsMisspelt(std::string_view word)
{
    return Look(word).misspelt;
}

const std::vector<std::string>& SpellChecker::Suggestions(std::string_view word)
{
    Answer& answer = Look(word);
    // The flag, not an empty list, says that the dictionary was asked, so a word without
    // suggestions is not asked about again.
    if (!answer.suggested) {
        answer.suggested = true;
        if (dictionary_)
            answer.suggestions = dictionary_->Suggest(word);
        if (answer.suggestions.size() > kMostSuggestions)
            answer.suggestions.resize(kMostSuggestions);
    }
    return answer.suggestions;
}

const std::vector<std::string>* SpellChecker::KnownSuggestions(std::string_view word) const
{
    const auto found = answers_.find(word);
    return found != answers_.end() && found->second.suggested ? &found->second.suggestions
                                                              : nullptr;
}

void SpellChecker::Forget(const WordList& list)
{
    // The word with a capital was asked about too, perhaps.
    std::erase_if(answers_, [&](const auto& answer) {
        return answer.second.misspelt && list.Contains(answer.first);
    });
}

void SpellChecker::Ignore(std::string_view word)
{
    std::string unused;
    // ignored_ has no path, so Add puts the word in and then reports that it stays for the
    // session; that message is of no use here.
    ignored_.Add(word, unused);
    Forget(ignored_);
}

bool SpellChecker::AddToWordList(std::string_view word, std::string& error)
{
    const bool written = words_.Add(word, error);
    // Done even when the list was not written, since Add may have taken the word for the session.
    Forget(words_);
    return written;
}

} // namespace zov
