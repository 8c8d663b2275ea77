// LevelNumberEntry: the menus' level-number entry. The text is read as a
// signed 32-bit decimal number; text that is not one, or a number that names
// no puzzle level, is refused with a hint in the interface language that
// starts "数据错误" (data error, with the number for a missing level) in
// Chinese and says what a level number looks like (chapter × 10000 + level,
// e.g. 10001); a level that exists is handed to the caller, which opens the
// level list at its chapter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qipan {

class LevelNumberEntry {
public:
    // The number, or none when the text is not a signed 32-bit decimal.
    static std::optional<int> Parse(const std::string& text);
    // `openLevels` gets the id of a level that exists.
    static void Submit(const std::string& text,
                       const std::function<void(std::uint32_t level)>& openLevels);
};

}  // namespace qipan
