#include "utils/logging.h"

#include <gtest/gtest.h>

#include <vector>

using namespace movara;

namespace {

/// Collects what reaches the root, and puts the root's level back afterwards.
class RootLog : public ::testing::Test {
protected:
    void SetUp() override { m_level = Logger::rootLevel(); }
    void TearDown() override { Logger::setRootLevel(m_level); }

    std::vector<std::string> lines;
    Logger::Subscription collect()
    {
        return Logger::listen([this](const LogRecord &record) { lines.push_back(formatLogRecord(record)); });
    }

private:
    LogLevel m_level = LogLevel::info;
};

} // namespace

TEST(LogFormat, JoinsLevelLoggerAndMessageWithColons)
{
    struct Case {
        LogRecord record;
        const char *line;
    };
    const Case cases[] = {
        {{LogLevel::info, "ExampleLogger", "Fetched Initial Data"}, "INFO: ExampleLogger: Fetched Initial Data"},
        {{LogLevel::warning, "settings", "a: b"}, "WARNING: settings: a: b"},
        {{LogLevel::severe, "ExampleLogger", ""}, "SEVERE: ExampleLogger: "},
        {{LogLevel::fine, "x", "FINISH STARTUP TOOK 12 MS"}, "FINE: x: FINISH STARTUP TOOK 12 MS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(formatLogRecord(c.record), c.line);
    }
}

TEST_F(RootLog, NamedLoggersReachTheRootListenersAtTheRootLevel)
{
    EXPECT_EQ(&log(), &Logger::named("ExampleLogger"));
    EXPECT_EQ(log().name(), "ExampleLogger");

    log().info("before any listener");
    {
        auto subscription = collect();
        Logger::setRootLevel(LogLevel::info);
        log().fine("too detailed");
        log().info("Fetched Initial Data");
        Logger::named("other").severe("broken");

        Logger::setRootLevel(LogLevel::all);
        log().fine("now shown");
    }
    log().info("after the listener left");

    EXPECT_EQ(lines, (std::vector<std::string>{"INFO: ExampleLogger: Fetched Initial Data", "SEVERE: other: broken",
                                               "FINE: ExampleLogger: now shown"}));
}

TEST_F(RootLog, ConsolePrinterWritesOneLinePerRecord)
{
    std::FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        auto subscription = Logger::listen(consolePrinter(file));
        log().info("FINISH STARTUP TOOK 5 MS");
        log().warning("second");
    }
    std::rewind(file);
    char buffer[256] = {};
    const size_t read = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, read), "INFO: ExampleLogger: FINISH STARTUP TOOK 5 MS\nWARNING: ExampleLogger: second\n");
}
