/*
 * Supplies the game screen's wording, choosing between Chinese literals, string table rows and
 * built-in fallbacks. Chinese() decides the language where the two differ, and TextOr turns a
 * table lookup that comes back empty into the given fallback, so a missing row still yields a
 * text. Title starts from the game's own Chinese title and replaces it only in other languages.
 * Nothing is cached, so each call follows the current language.
 */
#include "screens/GameUIText.h"

#include <fmt/format.h>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "data/PlayerData.h"
#include "media/CommonFunction.h"
#include "screens/ScreenNav.h"

namespace qipan {

namespace {

// Without player data the language counts as Chinese, so callers need no null check.
bool Chinese() {
    PlayerData* data = PlayerData::Instance();
    return data == nullptr || data->CurrentLanguage() == EAppLanguage::Chinese;
}

// The string `id`, or `fallback` when the table has no such row.
std::string TextOr(std::uint32_t id, const char* fallback) {
    std::string text = ScreenNav::Text(id);
    return text.empty() ? std::string(fallback) : text;
}

}  // namespace

// The left name belongs to Black: with playerBlack false the computer takes the left place.
// Two-player games ignore playerBlack.
SideNames GameUIText::Sides(GameModel model, bool playerBlack) {
    if (Chinese()) {
        if (model == GameModel::Double) {
            return {"玩家甲", "玩家乙"};
        }
        return playerBlack ? SideNames{"自己", "电脑"} : SideNames{"电脑", "自己"};
    }
    if (model == GameModel::Double) {
        return {TextOr(kFirstPlayer, "Player 1"), TextOr(kSecondPlayer, "Player 2")};
    }
    std::string self = TextOr(kSelf, "You");
    std::string computer = TextOr(kComputer, "Computer");
    return playerBlack ? SideNames{std::move(self), std::move(computer)}
                       : SideNames{std::move(computer), std::move(self)};
}

// In chess the left name is Red's and the right Black's, so here left does not mean Black.
SideNames GameUIText::Colours(bool chess) {
    if (chess) {
        return {TextOr(kRedSide, "红方"), TextOr(kBlackSide, "黑方")};
    }
    return {TextOr(kBlackSide, "黑方"), TextOr(kWhiteSide, "白方")};
}

std::string GameUIText::Title(std::uint32_t titleIndex, GameModel model) {
    std::string title = CommonFunction::GetModelTile(titleIndex, model);
    // An empty title is returned as it is in any language; the English forms below replace only a
    // title that exists.
    if (Chinese() || title.empty()) {
        return title;
    }
    if (model == GameModel::Double) {
        return TextOr(kTwoPlayerTitle, "Two Players");
    }
    if (model == GameModel::Level) {
        const auto& levels = ConfigManager::Instance().SmallLevelData;
        const auto row = levels ? levels->GetData(titleIndex) : nullptr;
        // With no level table or no such row there is no number to show, so the Chinese title
        // stays.
        if (row == nullptr) {
            return title;
        }
        // The remainder drops the chapter part of the id and leaves the level's number within its
        // chapter.
        const std::uint32_t number =
            row->ID % static_cast<std::uint32_t>(GlobalConst::SMALLLEVEL_MAXCOUNT);
        // The pattern comes from the table at run time, so a malformed one shows up as an
        // exception here. "Level {0}" with 3 gives "Level 3".
        try {
            return fmt::format(fmt::runtime(TextOr(kLevelTitle, "Level {0}")), number);
        } catch (const fmt::format_error&) {
            // A string row that is no format: the level number alone.
            return std::to_string(number);
        }
    }
    return title;
}

std::string GameUIText::Rule(bool forbidden) {
    return forbidden ? TextOr(kRenjuRule, "Rule: renju")
                     : TextOr(kFreeStyleRule, "Rule: free style");
}

std::string GameUIText::ImportedTitle() {
    // The table row is asked for in both languages; only the fallback depends on the language.
    return TextOr(kImportedTitle, Chinese() ? "导入的棋局" : "Imported game");
}

std::string GameUIText::Thinking() {
    return TextOr(kThinking, Chinese() ? "思考中" : "Thinking");
}

}  // namespace qipan
