// RuleArt: the rule pages' pictures, from the rule texts file
// (assets/tables/rules/RuleTexts.json): for each rule, its text set as a
// picture (the "picture" name in English, name + "_CN" in Chinese, in the
// game's sprite set) and its illustration (the "board" name, a texture): a
// small board with the pieces or stones, moves and marks the rule is about.
#pragma once

#include <filesystem>

#include "Catalog.h"

namespace qipan::art {

class RuleArt {
public:
    // Adds nothing when `ruleTexts` is empty; throws when the file cannot
    // be read or lacks a field.
    static void AddTo(Catalog& catalog, const std::filesystem::path& ruleTexts);
};

}  // namespace qipan::art
