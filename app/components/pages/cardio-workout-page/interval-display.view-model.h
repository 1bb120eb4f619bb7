#pragma once

#include "components/pages/cardio-workout-page/cardio-session.interface.h"
#include "utils/tick-source.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// The card of the current interval: how much is left, the target and whether the machine holds it, the
/// bar that empties towards the end, and the steps to the other intervals. A one-second tick keeps the
/// time moving while the machine sends nothing; it runs only while the card is shown.
class IntervalDisplayViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the cardio page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    /// "Interval 2/5".
    Q_PROPERTY(QString header READ header NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QString remainingLabel READ remainingLabel NOTIFY changed)
    Q_PROPERTY(QString targetText READ targetText NOTIFY changed)
    Q_PROPERTY(QString targetLabel READ targetLabel NOTIFY changed)
    Q_PROPERTY(bool offTarget READ offTarget NOTIFY changed)
    /// 1 at an interval's start, 0 at its end.
    Q_PROPERTY(double barValue READ barValue NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
public:
    IntervalDisplayViewModel(ICardioSession *session, std::unique_ptr<ITickSource> ticker, QObject *parent = nullptr);

    bool shown() const;
    QString header() const;
    QString remainingText() const;
    QString remainingLabel() const;
    QString targetText() const;
    QString targetLabel() const;
    bool offTarget() const;
    double barValue() const;
    bool canPrevious() const;
    bool canNext() const;
    bool tickerRunning() const { return m_ticker && m_ticker->isActive(); }

    /// The tick runs while the page shows the card's column.
    void setActive(bool active);
    void setSession(ICardioSession *session);

    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    /// Rows of the all-intervals dialog, the current one as it is now: "title", "endText", "targetText",
    /// "free", "current".
    Q_INVOKABLE QVariantList allIntervals() const;

signals:
    void changed();

private:
    const std::vector<CardioInterval> *intervals() const;
    std::optional<int64_t> currentIndex() const;
    const CardioInterval *current() const;
    double remainingValue() const;

    QPointer<ICardioSession> m_session;
    std::unique_ptr<ITickSource> m_ticker;
};

} // namespace movara
