#pragma once

#include "logging/logging.h"

#include <QtGlobal>

#include <cstdio>
#include <string>

namespace movara {

/// While it lives, Qt's messages (qDebug to qFatal, with or without a logging category) are records of the
/// root logger, so that they print in the same form as every other record. A message comes from the logger
/// named after its category, or defaultLogger for Qt's "default" category, at level fine (debug), info,
/// warning, severe (critical) or shout (fatal). When it goes, the handler that was there before is back.
class QtMessageRoute {
public:
    explicit QtMessageRoute(std::string defaultLogger = "default");
    ~QtMessageRoute();
    QtMessageRoute(const QtMessageRoute &) = delete;
    QtMessageRoute &operator=(const QtMessageRoute &) = delete;

private:
    QtMessageHandler m_previousHandler;
    std::string m_previousDefaultLogger;
};

/// The logging of a program's main, kept for as long as it runs: Qt's messages routed to the root logger,
/// whose level becomes all, and every record printed as one line to the stream.
class ConsoleLogging {
public:
    ConsoleLogging(std::string defaultLogger, std::FILE *stream);

private:
    QtMessageRoute m_qtMessages;
    Logger::Subscription m_console;
};

} // namespace movara
