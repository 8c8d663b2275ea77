/*
 * Pins two tables: which level and mask pairs PassesMask accepts, and which level each platform
 * log type becomes. The other log tests build on both when they set masks and expect level names.
 */
#include "diagnostics/LogLevel.h"

#include <gtest/gtest.h>

namespace qipan {
namespace {

TEST(LogLevel, PassesAMaskWhenAllItsBitsAreSet) {
    struct Case {
        LogLevel level;
        std::uint8_t mask;
        bool passes;
    };
    // A mask is not a minimum severity: 3 passes Warning and Info yet stops Error, while 4 passes
    // Error alone.
    const Case cases[] = {
        {LogLevel::Error, 4, true},  {LogLevel::Warning, 4, false}, {LogLevel::Info, 4, false},
        {LogLevel::Debug, 4, false}, {LogLevel::Warning, 3, true},  {LogLevel::Warning, 2, false},
        {LogLevel::Info, 3, true},   {LogLevel::Debug, 7, true},    {LogLevel::Error, 7, true},
        {LogLevel::Error, 3, false}, {LogLevel::Debug, 2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PassesMask(c.level, c.mask), c.passes)
            << LogLevelName(c.level) << " mask " << int(c.mask);
    }
}

TEST(LogLevel, PlatformTypesMapToLevels) {
    using platform::LogType;
    // Five platform types fold into four levels. Exception joins Error, but Assertion becomes
    // Debug, so a mask of 4 lets exceptions through and holds assertions back.
    const std::pair<LogType, LogLevel> cases[] = {{LogType::Error, LogLevel::Error},
                                                  {LogType::Exception, LogLevel::Error},
                                                  {LogType::Warning, LogLevel::Warning},
                                                  {LogType::Message, LogLevel::Info},
                                                  {LogType::Assertion, LogLevel::Debug}};
    for (auto [type, level] : cases) {
        EXPECT_EQ(LevelOf(type), level) << platform::LogTypeName(type);
    }
    EXPECT_EQ(LogLevelName(LogLevel::Debug), "Debug");
    EXPECT_EQ(LogLevelName(LogLevel::Info), "Info");
    EXPECT_EQ(LogLevelName(LogLevel::Warning), "Warning");
    EXPECT_EQ(LogLevelName(LogLevel::Error), "Error");
}

}  // namespace
}  // namespace qipan
