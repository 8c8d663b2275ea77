#include "diagnostics/MDebug.h"

#include "DiagnosticsFixture.h"
#include "diagnostics/ScreenDebug.h"

namespace qipan {

// Out of the anonymous namespace and not inlined, so they show by name as
// frames of their own.
__attribute__((noinline)) std::string QipanDiagInner() {
    std::string trace = MDebug::GetStacksInfo();
    asm volatile("" ::: "memory");
    return trace;
}

__attribute__((noinline)) std::string QipanDiagOuter() {
    std::string trace = QipanDiagInner();
    asm volatile("" ::: "memory");
    return trace;
}

namespace {

using platform::LocalDateTime;
using platform::LogType;

const LocalDateTime kWhen{2026, 12, 18, 0, 30, 25, 123};

// MDebug keeps process-wide state; each test starts from the initial state
// with a fixed clock and an attached overlay.
class MDebugTest : public DiagnosticsTest {
protected:
    MDebugTest() {
        MDebug::SetClock([] { return kWhen.ToTimePoint(); });
        MDebug::SetOverlay(&overlay);
    }
    ~MDebugTest() override {
        MDebug::Release();
        MDebug::SetOverlay(nullptr);
        MDebug::SetClock(nullptr);
        MDebug::SetWriteLog(false);
        MDebug::SetScreenDebug(true);
        MDebug::CurrentScreenLevels = 4;
        MDebug::CurrentWriteLevels = 4;
    }

    std::filesystem::path LogFile() const { return folder / "log" / "log_20261218.txt"; }

    std::string FileText() {
        MDebug::FlushLog();
        return ReadAll(LogFile());
    }

    ScreenDebug overlay;
};

TEST(MDebugHook, IsInstalledByTheFirstUse) {
    if (MDebug::IsHookInstalled()) {
        GTEST_SKIP() << "another test in this process used MDebug first";
    }
    ScreenDebug overlay;
    platform::Logger::Platform().SetDefaultSinkEnabled(false);
    platform::Log::Error("before the first use");
    EXPECT_FALSE(MDebug::IsHookInstalled());
    MDebug::SetOverlay(&overlay);  // the first use
    EXPECT_TRUE(MDebug::IsHookInstalled());
    EXPECT_EQ(overlay.Count(), 0U);  // nothing copied from before the hook
    platform::Log::Error("after");
    EXPECT_EQ(overlay.Count(), 1U);
    MDebug::SetOverlay(nullptr);
}

TEST_F(MDebugTest, ShorthandsWriteToThePlatformLog) {
    MDebug::Info("i");
    MDebug::Log("l");
    MDebug::Warning("w");
    MDebug::Error("e");
    const auto logged = Logged();
    const std::vector<std::pair<LogType, std::string>> expected{{LogType::Message, "i"},
                                                                {LogType::Message, "l"},
                                                                {LogType::Warning, "w"},
                                                                {LogType::Error, "e"}};
    EXPECT_EQ(logged, expected);
}

TEST_F(MDebugTest, WithTheInitialMasksAWarningGoesNowhereAndAnExceptionEverywhere) {
    MDebug::SetWriteLog(true);
    platform::Log::Warning("careful");
    EXPECT_EQ(overlay.Count(), 0U);
    platform::Log::Write(LogType::Exception, "thrown", "at Frame()\n");
    ASSERT_EQ(overlay.Count(), 1U);
    EXPECT_EQ(overlay.Lines()[0].text, "thrown\nat Frame()\n");
    EXPECT_EQ(overlay.Lines()[0].stackTrace, "at Frame()\n");
    EXPECT_EQ(overlay.Lines()[0].type, LogType::Exception);
    EXPECT_EQ(FileText(), "2026-12-18 00:30:25,123 [SYS_Error]: thrown\nat Frame()\n\n");
}

TEST_F(MDebugTest, NothingIsWrittenUntilWritingIsSwitchedOn) {
    platform::Log::Write(LogType::Error, "not yet", "t\n");
    MDebug::FlushLog();
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    EXPECT_EQ(overlay.Count(), 1U);
    MDebug::SetWriteLog(true);
    platform::Log::Write(LogType::Error, "now", "t\n");
    EXPECT_EQ(FileText(), "2026-12-18 00:30:25,123 [SYS_Error]: now\nt\n\n");
}

TEST_F(MDebugTest, TwoWritesOnOneDayAppendToOneFile) {
    MDebug::SetWriteLog(true);
    platform::Log::Write(LogType::Error, "one", "s1\n");
    MDebug::Release();  // a new writer is made for the next write, same day
    platform::Log::Write(LogType::Error, "two", "s2\n");
    EXPECT_EQ(FileText(),
              "2026-12-18 00:30:25,123 [SYS_Error]: one\ns1\n\n"
              "2026-12-18 00:30:25,123 [SYS_Error]: two\ns2\n\n");
}

TEST_F(MDebugTest, MasksChooseTheLevels) {
    struct Case {
        std::uint8_t screen;
        std::uint8_t write;
        LogType type;
        bool toOverlay;
        bool toFile;
        const char* levelName;
    };
    const Case cases[] = {{7, 7, LogType::Warning, true, true, "Warning"},
                          {3, 0, LogType::Warning, true, false, "Warning"},
                          {2, 2, LogType::Message, true, true, "Info"},
                          {1, 1, LogType::Assertion, true, true, "Debug"},
                          {3, 3, LogType::Error, false, false, "Error"},
                          {4, 4, LogType::Message, false, false, "Info"}};
    MDebug::SetWriteLog(true);
    for (const auto& c : cases) {
        overlay.Clear();
        MDebug::Release();
        std::filesystem::remove(LogFile());
        MDebug::CurrentScreenLevels = c.screen;
        MDebug::CurrentWriteLevels = c.write;
        platform::Log::Write(c.type, "m", "s\n");
        EXPECT_EQ(overlay.Count(), c.toOverlay ? 1U : 0U) << platform::LogTypeName(c.type);
        const std::string expected =
            c.toFile ? "2026-12-18 00:30:25,123 [SYS_" + std::string(c.levelName) + "]: m\ns\n\n"
                     : "";
        EXPECT_EQ(FileText(), expected) << platform::LogTypeName(c.type);
    }
}

TEST_F(MDebugTest, OverlayCopyingCanBeSwitchedOff) {
    MDebug::SetScreenDebug(false);
    platform::Log::Error("hidden");
    EXPECT_EQ(overlay.Count(), 0U);
    MDebug::SetScreenDebug(true);
    platform::Log::Error("shown");
    EXPECT_EQ(overlay.Count(), 1U);
}

TEST_F(MDebugTest, WithoutAnOverlayNothingIsCopied) {
    MDebug::SetOverlay(nullptr);
    EXPECT_NO_THROW(platform::Log::Error("no overlay"));
    EXPECT_EQ(overlay.Count(), 0U);
}

TEST_F(MDebugTest, TheTwentySecondErrorDropsTheFirstFromTheOverlay) {
    for (int i = 1; i <= 22; ++i) {
        MDebug::Error("error " + std::to_string(i));
    }
    const auto lines = overlay.Lines();
    ASSERT_EQ(lines.size(), 21U);
    EXPECT_EQ(lines.front().text.substr(0, lines.front().text.find('\n')), "error 2");
    EXPECT_EQ(lines.back().text.substr(0, lines.back().text.find('\n')), "error 22");
}

TEST_F(MDebugTest, ErrorsFromWorkerThreadsReachTheFile) {
    MDebug::SetWriteLog(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 10; ++i) {
                platform::Log::Write(LogType::Error, "worker", "w\n");
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    const std::string text = FileText();
    const std::string line = "2026-12-18 00:30:25,123 [SYS_Error]: worker\nw\n\n";
    std::size_t count = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 40U);
    EXPECT_EQ(text.size(), 40U * line.size());  // whole lines, never interleaved
}

TEST_F(MDebugTest, AnUnwritableLogFolderIsReportedAndTheGameGoesOn) {
    std::ofstream(folder / "log") << "a file where the log folder should be";
    MDebug::SetWriteLog(true);
    EXPECT_NO_THROW(platform::Log::Error("lost"));
    EXPECT_NO_THROW(platform::Log::Error("lost too"));
    MDebug::FlushLog();
    bool reported = false;
    for (const auto& [type, message] : Logged()) {
        reported = reported || message.rfind("Log file not opened:", 0) == 0;
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(overlay.Count(), 2U);  // the two errors; the report is not copied to itself
}

TEST_F(MDebugTest, GetStacksInfoLeavesOutTheTwoInnermostFrames) {
    const std::string trace = QipanDiagOuter();
    const std::string first = trace.substr(0, trace.find('\n'));
    EXPECT_NE(first.find("QipanDiagOuter"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("QipanDiagInner"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("GetStacksInfo"), std::string::npos) << trace;
}

}  // namespace
}  // namespace qipan
