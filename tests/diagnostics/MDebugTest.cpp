/*
 * Follows a message from the platform log through MDebug's hook to its two targets, the overlay
 * and the day's log file. Each target has its own switch and level mask, and the tests vary these
 * one by one. File text is read after a flush, while overlay copies made off the main thread
 * appear only after a driver frame. MDebug's state is process-wide, so the fixture's destructor
 * restores it for the next test.
 */
#include "diagnostics/MDebug.h"

#include "DiagnosticsFixture.h"
#include "RunningApp.h"
#include "app/frame/SingletonRoot.h"
#include "diagnostics/ScreenDebug.h"

namespace qipan {

// Out of the anonymous namespace and not inlined, so they show by name as
// frames of their own.
__attribute__((noinline)) std::string QipanDiagInner() {
    std::string trace = MDebug::GetStacksInfo();
    // The empty asm leaves work to do after the call. Without it the call could become a tail
    // call, and this frame would be missing from the trace.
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

// The day gives the name log_20261218.txt, and the 123 milliseconds follow the comma in each
// line's time stamp.
const LocalDateTime kWhen{2026, 12, 18, 0, 30, 25, 123};

// The overlay's entries, empty while there is no overlay.
class OverlayView {
public:
    explicit OverlayView(const RunningApp& app) : app_(app) {}
    std::size_t Count() const { return app_.OverlayCount(); }
    // Looks the overlay up on every call, because it may be made in the middle of a test by the
    // first copied message.
    std::vector<ScreenDebug::Entry> Lines() const {
        return app_.Overlay() != nullptr ? app_.Overlay()->Lines()
                                         : std::vector<ScreenDebug::Entry>{};
    }
    void Clear() const {
        if (app_.Overlay() != nullptr) {
            app_.Overlay()->Clear();
        }
    }

private:
    const RunningApp& app_;
};

// MDebug keeps process-wide state; each test starts from the initial state
// with a fixed clock, in a running application (the overlay is made there
// by the first copy).
class MDebugTest : public DiagnosticsTest {
protected:
    MDebugTest() {
        MDebug::SetClock([] { return kWhen.ToTimePoint(); });
    }
    ~MDebugTest() override {
        // Jobs are waited for first, so that none is logging while the writer and settings are
        // reset. This body runs before app is destroyed and before the base class deletes the
        // folder that holds the log file.
        Loom::WaitForJobs();
        MDebug::Release();
        MDebug::SetClock(nullptr);
        // The initial state: no file writing, overlay on, and both masks at 4, which passes errors
        // and exceptions only.
        MDebug::SetWriteLog(false);
        MDebug::SetScreenDebug(true);
        MDebug::CurrentScreenLevels = 4;
        MDebug::CurrentWriteLevels = 4;
    }

    std::filesystem::path LogFile() const { return folder / "log" / "log_20261218.txt"; }

    std::string FileText() {
        // Lines may still be buffered in the writer, so the file is read only after a flush.
        MDebug::FlushLog();
        return ReadAll(LogFile());
    }

    RunningApp app;
    // Keeps a reference to app, so it has to be declared after it.
    OverlayView overlay{app};
};

// A plain TEST, because the MDebugTest fixture would call MDebug before the body runs. The hook is
// process-wide, so the check means something only if nothing has used MDebug yet; otherwise the
// test skips.
TEST(MDebugHook, IsInstalledByTheFirstUse) {
    if (MDebug::IsHookInstalled()) {
        GTEST_SKIP() << "another test in this process used MDebug first";
    }
    RunningApp app;
    platform::Logger::Platform().SetDefaultSinkEnabled(false);
    platform::Log::Error("before the first use");
    EXPECT_FALSE(MDebug::IsHookInstalled());
    EXPECT_EQ(app.Overlay(), nullptr);  // nothing copied before the hook
    MDebug::SetScreenDebug(true);       // the first use
    EXPECT_TRUE(MDebug::IsHookInstalled());
    platform::Log::Error("after");
    EXPECT_EQ(app.OverlayCount(), 1U);
}

TEST_F(MDebugTest, ShorthandsWriteToThePlatformLog) {
    MDebug::Info("i");
    MDebug::Log("l");
    MDebug::Warning("w");
    MDebug::Error("e");
    const auto logged = Logged();
    // Info and Log both arrive as Message; the order of the calls is kept.
    const std::vector<std::pair<LogType, std::string>> expected{{LogType::Message, "i"},
                                                                {LogType::Message, "l"},
                                                                {LogType::Warning, "w"},
                                                                {LogType::Error, "e"}};
    EXPECT_EQ(logged, expected);
}

TEST_F(MDebugTest, WithTheInitialMasksAWarningGoesNowhereAndAnExceptionEverywhere) {
    platform::Log::Warning("careful");
    platform::Log::Write(LogType::Exception, "thrown", "at Frame()\n");
    ASSERT_EQ(overlay.Count(), 1U);  // the exception only
    // The overlay's text is the message, a newline and the trace, while stackTrace keeps the trace
    // by itself.
    EXPECT_EQ(overlay.Lines()[0].text, "thrown\nat Frame()\n");
    EXPECT_EQ(overlay.Lines()[0].stackTrace, "at Frame()\n");
    EXPECT_EQ(overlay.Lines()[0].type, LogType::Exception);
    MDebug::FlushLog();
    EXPECT_FALSE(std::filesystem::exists(LogFile()));  // writing is still off

    MDebug::SetWriteLog(true);
    platform::Log::Warning("careful again");
    platform::Log::Write(LogType::Exception, "thrown again", "at Frame()\n");
    EXPECT_EQ(overlay.Count(), 2U);
    // The warning is missing, as the write mask is still 4. The trace brings its own newline and
    // one more follows, which leaves a blank line between entries.
    EXPECT_EQ(FileText(), "2026-12-18 00:30:25,123 [SYS_Error]: thrown again\nat Frame()\n\n");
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
    // Release sits between the writes, so the second writer must append to the existing file;
    // truncating it would lose "one".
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
    // The masks work independently: with screen 3 and write 0 a warning reaches the overlay but
    // not the file. In the last two rows an error fails mask 3 and a message fails mask 4.
    const Case cases[] = {{7, 7, LogType::Warning, true, true, "Warning"},
                          {3, 0, LogType::Warning, true, false, "Warning"},
                          {2, 2, LogType::Message, true, true, "Info"},
                          {1, 1, LogType::Assertion, true, true, "Debug"},
                          {3, 3, LogType::Error, false, false, "Error"},
                          {4, 4, LogType::Message, false, false, "Info"}};
    MDebug::SetWriteLog(true);
    for (const auto& c : cases) {
        overlay.Clear();
        // Release comes before the removal. A writer that still held the file open would go on
        // writing to the deleted one, and the next case would find nothing at the path.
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
    // An error passes the initial mask, so only the switch can hold it back.
    MDebug::SetScreenDebug(false);
    platform::Log::Error("hidden");
    EXPECT_EQ(overlay.Count(), 0U);
    MDebug::SetScreenDebug(true);
    platform::Log::Error("shown");
    EXPECT_EQ(overlay.Count(), 1U);
}

// Uses the base fixture because MDebugTest would already have an application running.
// SetScreenDebug(true) makes sure the hook is installed, so the first error does reach it and
// finds no root.
TEST_F(DiagnosticsTest, WithoutARunningApplicationNothingIsCopied) {
    MDebug::SetScreenDebug(true);
    ASSERT_EQ(SingletonRoot::Get(), nullptr);
    EXPECT_NO_THROW(platform::Log::Error("no application"));
    EXPECT_EQ(ScreenDebug::Peek(), nullptr);  // no overlay was made
    RunningApp app;
    ScreenDebug* overlay = ScreenDebug::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Count(), 0U);  // the earlier error was not kept anywhere
    platform::Log::Error("running");
    EXPECT_EQ(overlay->Count(), 1U);
}

// The hook outlives the application. Once the inner scope has destroyed the root, the next error
// must not touch the old overlay or make a new one.
TEST_F(DiagnosticsTest, AfterTheApplicationEndsNothingIsCopied) {
    MDebug::SetScreenDebug(true);
    {
        RunningApp app;
        platform::Log::Error("while running");
        ASSERT_EQ(app.OverlayCount(), 1U);
    }
    ASSERT_EQ(SingletonRoot::Get(), nullptr);
    EXPECT_NO_THROW(platform::Log::Error("after the end"));
    EXPECT_EQ(ScreenDebug::Peek(), nullptr);
}

TEST_F(MDebugTest, ErrorsFromWorkerThreadsReachTheOverlayOnTheNextFrame) {
    std::thread worker([] { platform::Log::Write(LogType::Error, "from a worker", "w\n"); });
    worker.join();
    EXPECT_EQ(overlay.Count(), 0U);  // not touched off the main thread
    // The frame runs the main-thread dispatcher, which makes the copy that the worker could only
    // queue.
    app.driver.StepFrame();
    ASSERT_EQ(overlay.Count(), 1U);
    EXPECT_EQ(overlay.Lines()[0].text, "from a worker\nw\n");
}

TEST_F(MDebugTest, TheTwentySecondErrorDropsTheFirstFromTheOverlay) {
    for (int i = 1; i <= 22; ++i) {
        MDebug::Error("error " + std::to_string(i));
    }
    const auto lines = overlay.Lines();
    ASSERT_EQ(lines.size(), 21U);
    // MDebug::Error adds a trace below the message, so only the first line of each entry is
    // compared. With 22 errors and room for 21, entries 2 to 22 remain.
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
    // Four threads with ten errors each give 40 lines. Counting alone would miss stray text
    // between them, hence the size check too.
    EXPECT_EQ(count, 40U);
    EXPECT_EQ(text.size(), 40U * line.size());  // whole lines, never interleaved
    app.driver.StepFrame();
    EXPECT_EQ(overlay.Count(), 21U);  // the overlay's copies, on the main thread
}

TEST_F(MDebugTest, AnUnwritableLogFolderIsReportedAndTheGameGoesOn) {
    std::ofstream(folder / "log") << "a file where the log folder should be";
    MDebug::SetWriteLog(true);
    EXPECT_NO_THROW(platform::Log::Error("lost"));
    EXPECT_NO_THROW(platform::Log::Error("lost too"));
    MDebug::FlushLog();
    bool reported = false;
    for (const auto& [type, message] : Logged()) {
        // rfind from position 0 is a prefix test. The report is searched for because the two lost
        // errors are captured in the same list.
        reported = reported || message.rfind("Log file not opened:", 0) == 0;
    }
    EXPECT_TRUE(reported);
    app.driver.StepFrame();
    // The two errors: the report, logged from inside the hook, does not
    // come back to it.
    EXPECT_EQ(overlay.Count(), 2U);
}

TEST_F(MDebugTest, GetStacksInfoLeavesOutTheTwoInnermostFrames) {
    // The trace is taken in GetStacksInfo, called by QipanDiagInner. Those two frames are dropped,
    // so the first line has to name QipanDiagOuter.
    const std::string trace = QipanDiagOuter();
    const std::string first = trace.substr(0, trace.find('\n'));
    EXPECT_NE(first.find("QipanDiagOuter"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("QipanDiagInner"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("GetStacksInfo"), std::string::npos) << trace;
}

}  // namespace
}  // namespace qipan
