#include "logging/logging.h"
#include "embedding/qt-message-route.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movara;

namespace {

Q_LOGGING_CATEGORY(textsCategory, "texts")

std::vector<std::string> *g_previousHandlerSaw = nullptr;

void previousHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_previousHandlerSaw->push_back(text.toStdString());
}

/// Catches what reaches the root at every level, and what reaches the handler that was there before.
class QtMessageRouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_previousHandlerSaw = &previous;
        m_outer = qInstallMessageHandler(previousHandler);
        m_level = Logger::rootLevel();
        Logger::setRootLevel(LogLevel::all);
    }
    void TearDown() override
    {
        Logger::setRootLevel(m_level);
        qInstallMessageHandler(m_outer);
        g_previousHandlerSaw = nullptr;
    }

    std::vector<std::string> lines;
    std::vector<std::string> previous;
    Logger::Subscription collect()
    {
        return Logger::listen([this](const LogRecord &record) { lines.push_back(formatLogRecord(record)); });
    }

private:
    QtMessageHandler m_outer = nullptr;
    LogLevel m_level = LogLevel::info;
};

} // namespace

TEST_F(QtMessageRouteTest, QtMessagesBecomeRecordsOfTheirCategoryUntilTheRouteGoes)
{
    const auto subscription = collect();
    {
        const QtMessageRoute route("host");
        qWarning().noquote() << "Preferences were not saved:" << "disk full";
        qCInfo(textsCategory) << "loaded";
        qDebug("detail %d", 1);
        qCritical("broken");
    }
    qWarning("after the route");

    EXPECT_EQ(lines, (std::vector<std::string>{"WARNING: host: Preferences were not saved: disk full", "INFO: texts: loaded",
                                               "FINE: host: detail 1", "SEVERE: host: broken"}));
    EXPECT_EQ(previous, std::vector<std::string>{"after the route"});
}

TEST_F(QtMessageRouteTest, TheRootLevelHoldsForQtMessagesToo)
{
    const auto subscription = collect();
    const QtMessageRoute route;
    Logger::setRootLevel(LogLevel::warning);
    qCInfo(textsCategory) << "too detailed";
    qWarning("shown");
    EXPECT_EQ(lines, std::vector<std::string>{"WARNING: default: shown"});
}

TEST_F(QtMessageRouteTest, AMessageThatAListenerRaisesDoesNotComeRoundAgain)
{
    const auto echo = Logger::listen([this](const LogRecord &record) {
        lines.push_back(record.message);
        qWarning("raised by a listener");
    });
    const QtMessageRoute route;
    qWarning("first");
    EXPECT_EQ(lines, std::vector<std::string>{"first"});
}

TEST_F(QtMessageRouteTest, ConsoleLoggingPrintsQtMessagesAndRecordsOfEveryLevelAsLines)
{
    std::FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Logger::setRootLevel(LogLevel::warning);
    {
        const ConsoleLogging logging("host", file);
        qCDebug(textsCategory) << "detail";
        Logger::named("preferences").fine("finer still");
        qWarning("plain");
    }
    qWarning("after");
    std::rewind(file);
    char buffer[256] = {};
    const size_t read = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, read), "FINE: texts: detail\nFINE: preferences: finer still\nWARNING: host: plain\n");
    EXPECT_EQ(previous, std::vector<std::string>{"after"});
}
