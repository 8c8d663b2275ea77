// AssetWriter: writes the generated files under the runtime assets folder,
// leaving a file untouched when its bytes are already the same.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qipan::art {

class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // Writes root/relative (folders made as needed).
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes);
    void Write(const std::string& relative, const std::string& text);

    std::size_t FilesWritten() const { return files_; }
    std::uintmax_t BytesWritten() const { return bytes_; }

private:
    std::filesystem::path root_;
    std::size_t files_ = 0;
    std::uintmax_t bytes_ = 0;
};

}  // namespace qipan::art
