#include "components/shared/exercises/summary-items/summary-video-check.h"

#include "utils/debug-print.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QFileInfo>
#include <QHash>
#include <QThreadPool>

#include <exception>
#include <utility>

namespace movara {

namespace {

QFuture<bool> summaryCheckFileOffThread(const QString &path)
{
    auto promise = startedPromise<bool>();
    QFuture<bool> exists = promise->future();
    QThreadPool::globalInstance()->start([promise, path] {
        promise->addResult(QFileInfo::exists(path));
        promise->finish();
    });
    return exists;
}

SummaryVideoCheck::CheckStarter &summaryCheckStarter()
{
    static SummaryVideoCheck::CheckStarter starter = summaryCheckFileOffThread;
    return starter;
}

} // namespace

bool summaryDebugLineDue(const QString &line, std::chrono::steady_clock::time_point now)
{
    static QHash<QString, std::chrono::steady_clock::time_point> printed;
    const auto last = printed.constFind(line);
    if (last != printed.constEnd() && now - *last < SummaryVideoCheck::kDebugLineInterval)
        return false;
    printed.insert(line, now);
    return true;
}

SummaryVideoCheck::CheckStarter SummaryVideoCheck::setCheckStarter(CheckStarter starter)
{
    return std::exchange(summaryCheckStarter(), std::move(starter));
}

void SummaryVideoCheck::setRow(const SummarySetRowLook &row)
{
    if (m_row == row)
        return;
    m_row = row;
    const int generation = ++m_generation;
    emit rowChanged();
    if (!row.debugLine.isEmpty() && summaryDebugLineDue(row.debugLine, std::chrono::steady_clock::now()))
        debugPrint(row.debugLine.toStdString());
    if (!row.hasVideo) {
        setState(false, false);
        return;
    }
    if (!row.needsFileCheck) {
        setState(true, false);
        return;
    }
    QFuture<bool> check;
    try {
        check = summaryCheckStarter()(row.localVideoPath);
    } catch (const std::exception &e) {
        // Not knowing whether the file is there is no reason to hide that the set has a recording.
        log().severe(std::string("Error checking if video exists: ") + e.what());
        setState(true, false);
        return;
    }
    setState(false, true);
    whenDone(
        this, check,
        [this, generation](bool exists) {
            if (generation == m_generation)
                setState(exists, false);
        },
        [this, generation](const std::exception &) {
            if (generation == m_generation)
                setState(false, false);
        });
}

void SummaryVideoCheck::setState(bool showIcon, bool checking)
{
    if (m_showIcon == showIcon && m_checking == checking)
        return;
    m_showIcon = showIcon;
    m_checking = checking;
    emit showIconChanged();
}

} // namespace movara
