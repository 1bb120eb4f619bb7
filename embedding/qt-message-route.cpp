#include "embedding/qt-message-route.h"

#include <QString>

#include <cstring>
#include <utility>

namespace movara {

namespace {

/// The logger of uncategorised messages; set while a route is installed, before any message can arrive.
std::string g_defaultLogger = "default";

LogLevel levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return LogLevel::fine;
    case QtInfoMsg: return LogLevel::info;
    case QtWarningMsg: return LogLevel::warning;
    case QtCriticalMsg: return LogLevel::severe;
    case QtFatalMsg: return LogLevel::shout;
    }
    return LogLevel::warning;
}

void routeToRoot(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt itself sends a message that a listener raises to its plain printer rather than round again.
    const char *category = context.category;
    const bool uncategorised = !category || std::strcmp(category, "default") == 0;
    Logger::named(uncategorised ? g_defaultLogger : category).log(levelOf(type), text.toStdString());
}

} // namespace

QtMessageRoute::QtMessageRoute(std::string defaultLogger)
    : m_previousDefaultLogger(std::exchange(g_defaultLogger, std::move(defaultLogger)))
{
    m_previousHandler = qInstallMessageHandler(routeToRoot);
}

QtMessageRoute::~QtMessageRoute()
{
    qInstallMessageHandler(m_previousHandler);
    g_defaultLogger = std::move(m_previousDefaultLogger);
}

ConsoleLogging::ConsoleLogging(std::string defaultLogger, std::FILE *stream)
    : m_qtMessages(std::move(defaultLogger)), m_console(Logger::listen(consolePrinter(stream)))
{
    Logger::setRootLevel(LogLevel::all);
}

} // namespace movara
