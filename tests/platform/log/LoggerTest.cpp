/*
 * Checks how a logger hands messages to its listeners: type, text and stack trace, and what
 * happens when listeners are removed, throw or log again while a message is being delivered. Most
 * tests use the fixture's own logger and collect deliveries in vectors. The process-wide logger
 * appears only in the last test, which puts its settings back.
 */
#include "platform/log/Logger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qipan::platform {
namespace {

// Holds its own copies, as a listener is handed only references to the strings.
struct Received {
    std::string message;
    std::string stackTrace;
    LogType type;
};

class LoggerTest : public ::testing::Test {
protected:
    LoggerTest() { logger.SetDefaultSinkEnabled(false); }

    // The listener keeps a reference to the vector, which must therefore outlive every message
    // logged while it is registered.
    LogListenerHandle Collect(std::vector<Received>& into) {
        return logger.AddListener([&into](const std::string& m, const std::string& s, LogType t) {
            into.push_back({m, s, t});
        });
    }

    Logger logger;
};

TEST_F(LoggerTest, ShorthandsAndWriteCarryTheirType) {
    std::vector<Received> got;
    Collect(got);
    logger.Info("i");
    logger.Warning("w");
    logger.Error("e");
    logger.Write(LogType::Exception, "x", "at frame\n");
    logger.Write(LogType::Assertion, "a");
    ASSERT_EQ(got.size(), 5U);
    const std::vector<std::pair<std::string, LogType>> expected{{"i", LogType::Message},
                                                                {"w", LogType::Warning},
                                                                {"e", LogType::Error},
                                                                {"x", LogType::Exception},
                                                                {"a", LogType::Assertion}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].first);
        EXPECT_EQ(got[i].type, expected[i].second);
    }
    // A trace given by the caller is passed on unchanged, not replaced by a captured one.
    EXPECT_EQ(got[3].stackTrace, "at frame\n");
}

TEST_F(LoggerTest, CapturesAStackTraceWhenNoneIsGiven) {
    std::vector<Received> got;
    Collect(got);
    logger.Error("boom");
    ASSERT_EQ(got.size(), 1U);
    EXPECT_FALSE(got[0].stackTrace.empty());
    EXPECT_EQ(got[0].stackTrace.back(), '\n');
}

TEST_F(LoggerTest, RemovedListenerHearsNothingMoreAndHandlesAreOneUse) {
    std::vector<Received> first;
    std::vector<Received> second;
    const auto a = Collect(first);
    const auto b = Collect(second);
    // 0 is what a refused registration returns, so a real handle must differ from it.
    EXPECT_NE(a, 0U);
    EXPECT_NE(a, b);
    logger.Info("both");
    EXPECT_TRUE(logger.RemoveListener(a));
    EXPECT_FALSE(logger.RemoveListener(a));
    // A number that was not handed out is refused like a used handle, without disturbing the
    // listener still registered.
    EXPECT_FALSE(logger.RemoveListener(12345));
    logger.Info("second only");
    EXPECT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[1].message, "second only");
}

TEST_F(LoggerTest, ListenerMayRemoveAnotherDuringADispatch) {
    std::vector<Received> later;
    // Captured by reference because the removing listener is registered before its victim has a
    // handle.
    LogListenerHandle victim = 0;
    int firstCalls = 0;
    logger.AddListener([&](const std::string&, const std::string&, LogType) {
        ++firstCalls;
        // Runs before the victim's turn in the first dispatch, so the victim must be skipped even
        // though it was registered when the message was logged. On the second message the handle
        // is already used up, and the call just fails.
        logger.RemoveListener(victim);
    });
    victim = Collect(later);
    logger.Info("one");
    logger.Info("two");
    EXPECT_EQ(firstCalls, 2);
    EXPECT_TRUE(later.empty());
}

TEST_F(LoggerTest, LoggingInsideAListenerDoesNotLoop) {
    int calls = 0;
    logger.AddListener([&](const std::string&, const std::string&, LogType) {
        ++calls;
        // The nested message is not given to the listener that is still running; otherwise it
        // would call itself without end.
        logger.Error("from inside");
    });
    logger.Info("outside");
    EXPECT_EQ(calls, 1);
}

TEST_F(LoggerTest, AMessageFromInsideAListenerReachesTheOthers) {
    std::vector<Received> other;
    logger.AddListener([&](const std::string& m, const std::string&, LogType) {
        if (m == "outside") {
            logger.Warning("reported by the first");
        }
    });
    Collect(other);
    logger.Info("outside");
    ASSERT_EQ(other.size(), 2U);
    // The nested message is delivered in full before the outer dispatch moves on, so later
    // listeners see it first.
    EXPECT_EQ(other[0].message, "reported by the first");
    EXPECT_EQ(other[1].message, "outside");
}

TEST_F(LoggerTest, ThrowingListenerDoesNotStopTheOthers) {
    std::vector<Received> got;
    logger.AddListener([](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("bad listener");
    });
    Collect(got);
    EXPECT_NO_THROW(logger.Warning("still delivered"));
    // Just the warning arrives: the exception adds no message of its own for the other listeners.
    EXPECT_EQ(got.size(), 1U);
}

TEST_F(LoggerTest, EmptyListenerIsRefused) {
    EXPECT_EQ(logger.AddListener(nullptr), 0U);
}

TEST_F(LoggerTest, MessagesFromManyThreadsAllArrive) {
    // Atomic because the listener may run on several logging threads at once.
    std::atomic<int> count{0};
    logger.AddListener(
        [&](const std::string&, const std::string&, LogType) { count.fetch_add(1); });
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                logger.Write(LogType::Message, "m", "s");
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    // Read after every join, when all 4 x 200 = 800 calls have returned.
    EXPECT_EQ(count.load(), kThreads * kEach);
}

TEST(LogTypeName, NamesEveryType) {
    EXPECT_EQ(LogTypeName(LogType::Message), "Message");
    EXPECT_EQ(LogTypeName(LogType::Warning), "Warning");
    EXPECT_EQ(LogTypeName(LogType::Error), "Error");
    EXPECT_EQ(LogTypeName(LogType::Exception), "Exception");
    EXPECT_EQ(LogTypeName(LogType::Assertion), "Assertion");
}

TEST(PlatformLog, ShorthandsReachTheProcessLogger) {
    auto& platform = Logger::Platform();
    // This logger is shared by the whole process, so its sink setting is saved here and restored
    // below. The listener must go as well, since it refers to a local vector.
    const bool sink = platform.DefaultSinkEnabled();
    platform.SetDefaultSinkEnabled(false);
    std::vector<std::string> got;
    const auto handle = platform.AddListener(
        [&](const std::string& m, const std::string&, LogType) { got.push_back(m); });
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    platform.RemoveListener(handle);
    platform.SetDefaultSinkEnabled(sink);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace qipan::platform
