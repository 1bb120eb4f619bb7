#pragma once

#include "components/shared/exercises/summary-items/exercise-summaries.singleton.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace movara {

/// The camera slot of a logged set: shows the icon at once, or, for a recording that exists only on this
/// device, once a check off the interface thread has found the file. Prints the set's debug line at most
/// once per interval, since rows are built again on every rebuild of a summary.
class SummaryVideoCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::SummarySetRowLook row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(bool showIcon READ showIcon NOTIFY showIconChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY showIconChanged)
public:
    using QObject::QObject;

    SummarySetRowLook row() const { return m_row; }
    void setRow(const SummarySetRowLook &row);
    bool showIcon() const { return m_showIcon; }
    bool checking() const { return m_checking; }

    /// Starts the file check; tests replace it to make starting fail.
    using CheckStarter = std::function<QFuture<bool>(const QString &path)>;
    static CheckStarter setCheckStarter(CheckStarter starter);
    /// How long the same debug line stays quiet after it was printed.
    static constexpr std::chrono::seconds kDebugLineInterval{5};

signals:
    void rowChanged();
    void showIconChanged();

private:
    void setState(bool showIcon, bool checking);

    SummarySetRowLook m_row;
    bool m_showIcon = false;
    bool m_checking = false;
    int m_generation = 0;
};

/// True when the line was not printed within the interval before `now`; records it as printed then.
bool summaryDebugLineDue(const QString &line, std::chrono::steady_clock::time_point now);

} // namespace movara
