// HintService: where the game flow and the board show a floating hint, as
// text or as a row of the interface string table (string 28 is the waiting
// hint). The screens plug in the hint display, which resolves string ids in
// the current language; until then a hint is written to the platform log as
// an information line. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qipan {

class HintService {
public:
    // The string id of the hint shown when a board operation arrives while a
    // search, reply or animation is under way.
    static constexpr std::uint32_t kWaitHint = 28;

    using TextDisplay = std::function<void(const std::string& text)>;
    using StringDisplay = std::function<void(std::uint32_t id)>;

    // Replaces the displays (empty ones unplug them).
    static void SetDisplays(TextDisplay text, StringDisplay string);

    static void ShowHint(const std::string& text);
    // The hint with string `id` of the string table.
    static void ShowConstStringHint(std::uint32_t id);

private:
    struct Displays {
        TextDisplay text;
        StringDisplay string;
    };
    static Displays& Slot();
};

}  // namespace qipan
