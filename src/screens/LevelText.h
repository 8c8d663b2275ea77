// LevelText: the texts of the level screens in the interface language: the
// game's own Chinese texts, or the string table's row in other languages
// (the Chinese text when the table has no such row).
#pragma once

#include <cstdint>
#include <string>

namespace qipan {

class LevelText {
public:
    // String table rows of the English forms.
    static constexpr std::uint32_t kLevelName = 174;
    static constexpr std::uint32_t kClearCurrentFirst = 210;
    static constexpr std::uint32_t kLockedUntil = 211;

    // "第{0}关" with the level's number in its chapter.
    static std::string LevelName(std::uint32_t number);
    // "请通关当前关卡": the next chapter is still locked.
    static std::string ClearCurrentFirst();
    // "未解锁, 通过第{0}关解锁": clear level `number` to unlock this one.
    static std::string LockedUntil(std::uint32_t number);

private:
    static std::string Format(std::uint32_t id, const char* chinese, std::uint32_t number);
};

}  // namespace qipan
