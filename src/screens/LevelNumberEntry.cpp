/*
 * Turns typed text into a level number and either runs the caller's open action or shows an error
 * hint.
 */
#include "screens/LevelNumberEntry.h"

#include <charconv>

#include "Config/ConfigManager.h"
#include "screens/HintManager.h"

namespace qipan {

std::optional<int> LevelNumberEntry::Parse(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts no leading plus, so "+7" is read from the 7.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Requiring ptr to reach the end rejects "12a"; ec rejects 2147483648 as out of range.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

void LevelNumberEntry::Submit(const std::string& text, const std::function<void()>& openLevels) {
    const std::optional<int> number = Parse(text);
    if (!number) {
        HintManager::Instance().ShowHint("数据错误");
        return;
    }
    const auto& levels = ConfigManager::Instance().SmallLevelData;
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (*number >= 0 && levels != nullptr &&
        levels->GetData(static_cast<std::uint32_t>(*number)) != nullptr) {
        if (openLevels) {
            openLevels();
        }
        return;
    }
    HintManager::Instance().ShowHint("数据错误" + std::to_string(*number));
}

}  // namespace qipan
