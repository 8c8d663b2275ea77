/*
 * Gives each test its own temporary data folder and a listener that copies platform log messages
 * into a vector. The constructor changes process-wide settings of DataFolder and Logger and the
 * destructor puts them back, so two of these fixtures must not be alive at once in a process.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Logger.h"
#include "platform/system/DataFolder.h"

namespace qipan {

// A fresh data folder per test, and the platform log captured instead of
// printed to stderr.
class DiagnosticsTest : public ::testing::Test {
protected:
    DiagnosticsTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side apart; the test name does so
        // within one process.
        folder = std::filesystem::temp_directory_path() /
                 ("qipan-diag-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetOverride(folder);
        auto& log = platform::Logger::Platform();
        sink_ = log.DefaultSinkEnabled();
        log.SetDefaultSinkEnabled(false);
        handle_ =
            log.AddListener([this](const std::string& m, const std::string&, platform::LogType t) {
                // Tests log from several threads, so listener and reader share this lock.
                std::lock_guard lock(mutex_);
                logged_.emplace_back(t, m);
            });
    }
    ~DiagnosticsTest() override {
        // The listener captures this and must go before the members do.
        platform::Logger::Platform().RemoveListener(handle_);
        platform::Logger::Platform().SetDefaultSinkEnabled(sink_);
        platform::DataFolder::SetOverride(std::nullopt);
        std::filesystem::remove_all(folder);
    }

    std::vector<std::pair<platform::LogType, std::string>> Logged() {
        std::lock_guard lock(mutex_);
        return logged_;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;

private:
    bool sink_ = true;
    platform::LogListenerHandle handle_ = 0;
    std::mutex mutex_;
    std::vector<std::pair<platform::LogType, std::string>> logged_;
};

}  // namespace qipan
