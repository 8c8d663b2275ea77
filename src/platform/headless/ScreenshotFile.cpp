/*
 * Writes the image in one go and reports success only after the file has been closed.
 */
#include "platform/headless/ScreenshotFile.h"

#include <fstream>

#include "platform/log/Logger.h"

namespace qipan::platform {

bool WriteScreenshotFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& png) {
    if (png.empty()) {
        Log::Error("Cannot render the screenshot \"" + file.string() + "\"");
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the check after it catches a failed open, write or
    // flush alike.
    out.close();
    if (!out) {
        Log::Error("Cannot write the screenshot \"" + file.string() + "\"");
        return false;
    }
    return true;
}

}  // namespace qipan::platform
