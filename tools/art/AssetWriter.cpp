/*
 * Text is turned into bytes and takes the same path as binary data: the target's folder is made,
 * the file is counted, its present contents are compared, and only a difference leads to a
 * rewrite.
 */
#include "AssetWriter.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qipan::art {

void AssetWriter::Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Counting comes before the comparison, so the totals also include files left untouched.
    ++files_;
    bytes_ += bytes.size();
    {
        // The inner block closes the reader before the same file is opened for writing.
        std::ifstream in(file, std::ios::binary);
        if (in) {
            const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                                std::istreambuf_iterator<char>());
            if (old == bytes) {
                return;
            }
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void AssetWriter::Write(const std::string& relative, const std::string& text) {
    Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace qipan::art
