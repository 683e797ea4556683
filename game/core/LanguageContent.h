#pragma once
#include <string>

#include "engine/system/JsonLimits.h"
#include "game/core/LanguageSystem.h"

// Every authored content file (languages, leagues, transfers, settings) is refused past these
// before it is parsed; the shipped files are a few tens of kilobytes and a few levels deep.
inline constexpr mw::JsonLimits kContentFileLimits{4 << 20, 16};

// Reads the seven language records from a JSON file (content/languages.json) of the form
// {"languages": [ {<every LanguageSystem field>}, ... ]}, entries in LanguagesEnum order.
// Every field must be present with its type, languageEnum must equal the entry's index, every
// message pool must hold at least one line and leagueNames one name per league. On failure
// returns false, error holds one line naming the file and the field, and out is untouched. A
// file past kContentFileLimits is refused the same way.
bool LoadLanguages(const std::string& path, LanguagesData& out, std::string& error);

// The same check on a file's text; name stands for the file in error lines.
bool LoadLanguagesFromText(const std::string& text, const std::string& name, LanguagesData& out,
                           std::string& error);
