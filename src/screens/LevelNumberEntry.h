// LevelNumberEntry: the menus' level-number entry. The text is read as a
// signed 32-bit decimal number; text that is not one shows the hint "数据错误"
// (data error), a number that names no puzzle level shows "数据错误" followed
// by the number, and a level that exists is opened as the Level button does.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qipan {

class LevelNumberEntry {
public:
    // The number, or none when the text is not a signed 32-bit decimal.
    static std::optional<int> Parse(const std::string& text);
    static void Submit(const std::string& text, const std::function<void()>& openLevels);
};

}  // namespace qipan
