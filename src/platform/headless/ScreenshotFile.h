// Writing a rendered PNG to a file, shared by the headless driver, the
// off-screen renderer and the program's --screenshot option.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qipan::platform {

// Writes `png` to `file`, replacing it. An empty image (the render failed)
// or a file that cannot be written logs an error naming the file and
// returns false.
bool WriteScreenshotFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& png);

}  // namespace qipan::platform
