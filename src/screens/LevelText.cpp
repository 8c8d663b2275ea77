/*
 * Builds the level screens' texts, taking the table row outside Chinese and the Chinese literal
 * otherwise. The two texts with a number share Format; ClearCurrentFirst has none and is returned
 * unformatted.
 */
#include "screens/LevelText.h"

#include <fmt/format.h>

#include "data/PlayerData.h"
#include "screens/ScreenNav.h"

namespace qipan {

namespace {

bool Chinese() {
    PlayerData* data = PlayerData::Instance();
    return data == nullptr || data->CurrentLanguage() == EAppLanguage::Chinese;
}

}  // namespace

// In Chinese the table is not consulted at all. With "第{0}关" and 3 the result is "第3关".
std::string LevelText::Format(std::uint32_t id, const char* chinese, std::uint32_t number) {
    std::string pattern = Chinese() ? std::string() : ScreenNav::Text(id);
    if (pattern.empty()) {
        pattern = chinese;
    }
    try {
        return fmt::format(fmt::runtime(pattern), number);
    } catch (const fmt::format_error&) {
        // A table row that is no format: the Chinese text.
        return fmt::format(fmt::runtime(chinese), number);
    }
}

std::string LevelText::LevelName(std::uint32_t number) {
    return Format(kLevelName, "第{0}关", number);
}

std::string LevelText::ClearCurrentFirst() {
    if (Chinese()) {
        return "请通关当前关卡";
    }
    std::string text = ScreenNav::Text(kClearCurrentFirst);
    return text.empty() ? std::string("请通关当前关卡") : text;
}

std::string LevelText::LockedUntil(std::uint32_t number) {
    return Format(kLockedUntil, "未解锁, 通过第{0}关解锁", number);
}

}  // namespace qipan
