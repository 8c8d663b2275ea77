/*
 * Turns typed text into a level id and either hands it to the caller or shows a refusal hint.
 * Submit parses first, then looks the number up in the level table, so the callback receives only
 * ids that have a row.
 */
#include "screens/LevelNumberEntry.h"

#include <charconv>

#include "Config/ConfigManager.h"
#include "screens/HintManager.h"
#include "screens/ScreenNav.h"

namespace qipan {

namespace {

// The refusals name the form of a level number, in the interface language.
constexpr std::uint32_t kNotANumber = 261;
constexpr std::uint32_t kNoSuchLevel = 262;

// Replaces the first "{0}" by plain text search, not by formatting, so a row with stray braces
// cannot throw.
std::string NoSuchLevel(int number) {
    std::string text = ScreenNav::Text(kNoSuchLevel);
    if (text.empty()) {
        return "数据错误" + std::to_string(number);
    }
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(number));
    }
    return text;
}

}  // namespace

std::optional<int> LevelNumberEntry::Parse(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped here: "+12" gives
    // 12.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Requires the whole text to be used up: "12a" stops early, " 12" fails because from_chars
    // skips no spaces, and "2147483648" is out of range for int.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

void LevelNumberEntry::Submit(const std::string& text,
                              const std::function<void(std::uint32_t level)>& openLevels) {
    const std::optional<int> number = Parse(text);
    if (!number) {
        const std::string refusal = ScreenNav::Text(kNotANumber);
        HintManager::Instance().ShowHint(refusal.empty() ? std::string("数据错误") : refusal);
        return;
    }
    const auto& levels = ConfigManager::Instance().SmallLevelData;
    // The sign test must come before the cast, which would turn -1 into 4294967295. A negative
    // number or an unloaded table ends in the no-such-level hint.
    if (*number >= 0 && levels != nullptr &&
        levels->GetData(static_cast<std::uint32_t>(*number)) != nullptr) {
        if (openLevels) {
            openLevels(static_cast<std::uint32_t>(*number));
        }
        return;
    }
    HintManager::Instance().ShowHint(NoSuchLevel(*number));
}

}  // namespace qipan
