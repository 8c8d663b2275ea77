// Test helpers: a scratch assets folder and the smallest valid file headers.
#pragma once

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Logger.h"

namespace qipan::platform::testing {

// A fresh folder per test, removed afterwards.
class AssetFolder {
public:
    // Suite name, test name and process id keep tests that run at the same time in separate
    // folders. It must be created while a test is running, since current_test_info() gives null
    // otherwise.
    AssetFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("qipan_assets_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left, so the test
        // starts from an empty folder.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~AssetFolder() {
        std::error_code ec;
        // The form with an error code does not throw on a file system error, which matters in a
        // destructor.
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& Root() const { return root_; }

    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        const auto file = root_ / relative;
        // Creates the folders in between, so a path such as \"Atlas/Common.png\" can be written
        // straight away.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) const {
        // Copies the characters without a terminating zero: \"abc\" becomes a file of 3 bytes.
        Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

private:
    std::filesystem::path root_;
};

// PNG signature and IHDR chunk (the part the store reads).
inline std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {width, height}) {
        // PNG numbers are big-endian, highest byte first: 720 is written as 0, 0, 2, 208.
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<std::uint8_t>(v >> static_cast<unsigned>(shift)));
        }
    }
    for (std::uint8_t v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) {  // depth, RGBA, flags, CRC
        b.push_back(v);
    }
    return b;
}

// 16-bit mono PCM WAV holding `frames` silent frames at `rate`.
inline std::vector<std::uint8_t> Wav(std::uint32_t rate, std::uint32_t frames) {
    std::vector<std::uint8_t> b;
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<std::uint8_t>(t[i]));
        }
    };
    // WAV numbers are little-endian, the opposite of the PNG header above.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<std::uint8_t>(v >> (8U * static_cast<unsigned>(i))));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8U));
    };
    // One mono frame of 16 bits takes 2 bytes, which also gives the byte rate of rate * 2 and the
    // block size of 2 below.
    const std::uint32_t data = frames * 2;
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file. For 100 frames the data is 200
    // bytes, the size here 236 and the whole file 244.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    b.resize(b.size() + data, 0);
    return b;
}

// Collects error lines of the platform log while it lives.
class ErrorLog {
public:
    ErrorLog() {
        handle_ = Logger::Platform().AddListener(
            [this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Error) {
                    std::lock_guard<std::mutex> lock(mutex_);
                    lines_.push_back(message);
                }
            });
    }
    // Removes the listener before the members are destroyed, so later log lines do not reach a
    // dead object.
    ~ErrorLog() { Logger::Platform().RemoveListener(handle_); }
    // Returns a copy made under the lock, so the caller can go through it while other threads go
    // on logging.
    std::vector<std::string> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    LogListenerHandle handle_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace qipan::platform::testing
