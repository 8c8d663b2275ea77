// Catalog: every picture the generator makes, in the order they were added.
// The painters of each family (boards, pieces, buttons, ...) add theirs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SpriteSpec.h"

namespace qipan::art {

class Catalog {
public:
    // Adds a picture; a second picture with the same name is an error.
    void Add(SpriteSpec spec);
    const std::vector<SpriteSpec>& Specs() const { return specs_; }
    const SpriteSpec* Find(const std::string& name) const;

    // The catalog with every family of pictures in it; the rule pages come
    // from the rule texts file (none when the path is empty).
    static Catalog Full(const std::filesystem::path& ruleTexts = {});

private:
    std::vector<SpriteSpec> specs_;
};

}  // namespace qipan::art
