/*
 * Collects picture descriptions in a list whose order the generator relies on, with checks that
 * stop an empty size or a repeated name before it is stored.
 */
#include "Catalog.h"

#include <stdexcept>

#include "BackgroundArt.h"
#include "BoardArt.h"
#include "CardArt.h"
#include "IconArt.h"
#include "LabelArt.h"
#include "LevelArt.h"
#include "MarkerArt.h"
#include "MenuArt.h"
#include "PieceArt.h"
#include "ResultArt.h"
#include "RuleArt.h"
#include "StoneArt.h"
#include "UiArt.h"

namespace qipan::art {

void Catalog::Add(SpriteSpec spec) {
    if (spec.width <= 0 || spec.height <= 0) {
        throw std::invalid_argument("picture " + spec.name + " has no size");
    }
    if (Find(spec.name) != nullptr) {
        throw std::invalid_argument("picture " + spec.name + " is defined twice");
    }
    specs_.push_back(std::move(spec));
}

const SpriteSpec* Catalog::Find(const std::string& name) const {
    for (const SpriteSpec& s : specs_) {
        if (s.name == name) {
            // Points into the vector, so a later Add can leave it dangling.
            return &s;
        }
    }
    return nullptr;
}

Catalog Catalog::Full(const std::filesystem::path& ruleTexts) {
    Catalog c;
    // The order of these calls is the order of Specs(), and so that of the rendered pictures. A
    // name used by two families throws here.
    BoardArt::AddTo(c);
    StoneArt::AddTo(c);
    MarkerArt::AddTo(c);
    PieceArt::AddTo(c);
    UiArt::AddTo(c);
    CardArt::AddTo(c);
    MenuArt::AddTo(c);
    IconArt::AddTo(c);
    LabelArt::AddTo(c);
    ResultArt::AddTo(c);
    LevelArt::AddTo(c);
    RuleArt::AddTo(c, ruleTexts);
    BackgroundArt::AddTo(c);
    return c;
}

}  // namespace qipan::art
