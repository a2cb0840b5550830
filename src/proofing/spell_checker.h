#pragma once

// The spelling of single words: a dictionary, the personal word list and the words ignored for
// the session. Every answer is kept per word, so that splitting a line again (as an edit does
// on every keystroke) asks the dictionary only about words it has not seen.

#include "proofing/dictionary.h"
#include "proofing/word_list.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zov {

inline constexpr std::size_t kMostSuggestions = 6;

class SpellChecker
{
public:
    // Without a dictionary (none is installed) every word is right and none has suggestions.
    SpellChecker(std::unique_ptr<Dictionary> dictionary, WordList words);

    // Another language: every answer is asked again, the word list and the words ignored stay.
    void SetDictionary(std::unique_ptr<Dictionary> dictionary);
    bool HasDictionary() const { return dictionary_ != nullptr; }

    // Whether a prose word (as the splitter finds it) is misspelt.
    bool IsMisspelt(std::string_view word);
    // Up to kMostSuggestions words it may have been meant to be, the likeliest first.
    const std::vector<std::string>& Suggestions(std::string_view word);
    // The suggestions when they were asked for already, else null: asking costs the dictionary
    // far more than a check, so that a long list can show them as they come.
    const std::vector<std::string>* KnownSuggestions(std::string_view word) const;

    // Ignore All: the word is right for the rest of the session.
    void Ignore(std::string_view word);
    // Add to Dictionary: the word goes into the personal word list. False, with the reason,
    // when the list could not take it for good; the word is right for the session all the same.
    bool AddToWordList(std::string_view word, std::string& error);

    const WordList& words() const { return words_; }

private:
    struct Answer
    {
        bool misspelt = false;
        bool suggested = false;
        std::vector<std::string> suggestions;
    };
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>()(text);
        }
    };
    Answer& Look(std::string_view word);
    // The answers that the list's words make wrong go; the suggestions of the others stay.
    void Forget(const WordList& list);

    std::unique_ptr<Dictionary> dictionary_;
    WordList words_;
    WordList ignored_;
    std::unordered_map<std::string, Answer, Hash, std::equal_to<>> answers_;
};

} // namespace zov
