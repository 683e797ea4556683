#pragma once
// The words of one language that another language writes differently, read from the shipped
// languages file, and a check that no text under a set of objects still shows one of them.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/ContentStore.h"

#include <gtest/gtest.h>

namespace languagewords {

// Every menu text of language `from` (not the feed's pools, the flag key or the language's own
// name, which the language list shows for every language) that language `to` writes otherwise.
inline std::vector<std::string> WordsOnlyIn(int from, int to) {
    std::ifstream in(DefaultContentDir() + "/languages.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json all = nlohmann::json::parse(text.str())["languages"];
    const nlohmann::json& a = all[static_cast<size_t>(from)];
    const nlohmann::json& b = all[static_cast<size_t>(to)];
    std::vector<std::string> words;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (it.key() == "flag" || it.key() == "languageName") continue;
        if (it->is_string()) {
            const std::string word = it->get<std::string>();
            if (word.size() >= 2 && word != b[it.key()].get<std::string>()) words.push_back(word);
        } else if (it.key() == "leagueNames") {
            for (size_t i = 0; i < it->size(); ++i)
                if ((*it)[i] != b[it.key()][i]) words.push_back((*it)[i].get<std::string>());
        }
    }
    return words;
}

// Whether `text` shows `word` as a whole word or phrase.
inline bool Shows(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startsClean = at == 0 || text[at - 1] == ' ' || text[at - 1] == '=';
        const size_t end = at + word.size();
        const bool endsClean = end == text.size() || text[end] == ' ' || text[end] == ':';
        if (startsClean && endsClean) return true;
    }
    return false;
}

// No text under `roots`, shown or hidden, shows one of `words`; returns how many texts were read.
inline size_t ExpectNoneShown(const std::vector<mw::GameObject*>& roots, const std::vector<std::string>& words,
                              const std::string& where) {
    size_t read = 0;
    for (mw::GameObject* root : roots) {
        if (!root) continue;
        for (const mw::ui::Text* t : root->GetComponentsInChildren<mw::ui::Text>(true)) {
            ++read;
            for (const std::string& word : words)
                EXPECT_FALSE(Shows(t->text(), word))
                    << where << ": " << t->gameObject().name() << " still reads \"" << t->text() << "\"";
        }
    }
    return read;
}

}  // namespace languagewords
