/*
 * Sends hints to plugged-in callbacks and falls back to the log. Both callbacks live in one
 * function-local static, created on first use, and are replaced together: passing an empty one
 * sends that kind of hint back to the log.
 */
#include "media/HintService.h"

#include "platform/log/Logger.h"

namespace qipan {

HintService::Displays& HintService::Slot() {
    static Displays displays;
    return displays;
}

void HintService::SetDisplays(TextDisplay text, StringDisplay string) {
    Slot() = Displays{std::move(text), std::move(string)};
}

void HintService::ShowHint(const std::string& text) {
    if (const TextDisplay& display = Slot().text) {
        display(text);
        return;
    }
    platform::Log::Info("hint: " + text);
}

void HintService::ShowConstStringHint(std::uint32_t id) {
    if (const StringDisplay& display = Slot().string) {
        display(id);
        return;
    }
    platform::Log::Info("hint: string " + std::to_string(id));
}

}  // namespace qipan
