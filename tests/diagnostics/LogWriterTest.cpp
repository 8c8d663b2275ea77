/*
 * Drives LogWriter against a real folder with a clock fixed at a chosen moment, then reads the
 * files back as raw bytes. Together the tests pin the file name, appending, the change of day, and
 * what remains of a writer that has no file.
 */
#include "diagnostics/LogWriter.h"

#include "DiagnosticsFixture.h"

namespace qipan {
namespace {

using platform::LocalDateTime;

// Holds a copy of the moment, so every call of the clock gives the same time.
platform::WallClock At(LocalDateTime when) {
    return [when] { return when.ToTimePoint(); };
}

using LogWriterTest = DiagnosticsTest;

TEST_F(LogWriterTest, NamesTheFileAfterTheDay) {
    EXPECT_EQ(LogWriter::FileNameFor({2026, 12, 18, 0, 30, 25, 0}), "log_20261218.txt");
    EXPECT_EQ(LogWriter::FileNameFor({2027, 1, 2, 23, 59, 59, 999}), "log_20270102.txt");
}

TEST_F(LogWriterTest, TwoWritesOnOneDayGoToOneFileInOrder) {
    const auto log = folder / "log";
    {
        LogWriter writer(log, At({2026, 12, 18, 0, 30, 25, 0}));
        EXPECT_EQ(writer.FilePath(), log / "log_20261218.txt");
        writer.Write("first");
        writer.Flush();
    }
    {
        LogWriter writer(log, At({2026, 12, 18, 23, 59, 0, 0}));  // later that day
        writer.Write("second\nwith a trace line");
        writer.Write("third");
    }
    // Write ends each text with one newline and leaves inner newlines alone. The second writer
    // appends, so "first" survives it.
    EXPECT_EQ(ReadAll(log / "log_20261218.txt"), "first\nsecond\nwith a trace line\nthird\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(log),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(LogWriterTest, ANewDayGetsANewFile) {
    const auto log = folder / "log";
    // Each writer is a temporary, destroyed at the end of its statement. Nothing calls Flush, so
    // the text must reach the file by then.
    LogWriter(log, At({2026, 12, 18, 23, 59, 59, 0})).Write("late");
    LogWriter(log, At({2026, 12, 19, 0, 0, 1, 0})).Write("early");
    EXPECT_EQ(ReadAll(log / "log_20261218.txt"), "late\n");
    EXPECT_EQ(ReadAll(log / "log_20261219.txt"), "early\n");
}

TEST_F(LogWriterTest, WritesAfterReleaseDoNothing) {
    LogWriter writer(folder / "log", At({2026, 12, 18, 1, 0, 0, 0}));
    writer.Write("kept");
    writer.Release();
    EXPECT_FALSE(writer.HasFile());
    writer.Write("dropped");
    writer.Flush();
    // The path stays readable after Release, though HasFile is false.
    EXPECT_EQ(ReadAll(writer.FilePath()), "kept\n");
}

TEST_F(LogWriterTest, AFolderThatCannotBeMadeIsReportedAndWritesDoNothing) {
    // A regular file in the parent's place makes the log folder impossible to create.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    LogWriter writer(folder / "blocker" / "log", At({2026, 12, 18, 1, 0, 0, 0}));
    EXPECT_FALSE(writer.HasFile());
    EXPECT_NO_THROW(writer.Write("nowhere"));
    writer.Flush();
    const auto logged = Logged();
    // One report in all: neither the later Write nor Flush adds another.
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(logged[0].first, platform::LogType::Error);
    EXPECT_NE(logged[0].second.find("blocker"), std::string::npos) << logged[0].second;
}

}  // namespace
}  // namespace qipan
