#pragma once

#include "auto_router/stack-router.h"
#include "components/shared/exercises/exercise-handle.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Where a workout summary leads: the statistics of a logged exercise's preset, and a logged set's note
/// page, on `router`. The page that shows the summary hands its views one instance.
class ExerciseSummaryActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::StackRouter *router READ router WRITE setRouter NOTIFY routerChanged)
    /// Who is signed in: the athlete of a set page without an author, and whether it opens for review.
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userChanged)
    Q_PROPERTY(bool isCoach READ isCoach WRITE setIsCoach NOTIFY userChanged)
public:
    using QObject::QObject;

    StackRouter *router() const { return m_router; }
    void setRouter(StackRouter *router);
    QString userId() const { return m_userId; }
    void setUserId(const QString &userId);
    bool isCoach() const { return m_isCoach; }
    void setIsCoach(bool isCoach);

    /// The statistics page of the exercise's preset (its own id without one), with the preset in effect.
    Q_INVOKABLE void openStatistics(const movara::ExerciseHandle &exercise);
    /// The note page of the set at `setIndex`; `setPageClosed` follows once that page is gone again.
    Q_INVOKABLE void openSetPage(const movara::ExerciseHandle &exercise, int setIndex);

signals:
    void routerChanged();
    void userChanged();
    /// Every page asked for, also when no router is set.
    void statisticsRequested(const QString &presetId);
    void setPageRequested(const QString &setId);
    void setPageClosed();

private:
    QPointer<StackRouter> m_router;
    QString m_userId;
    bool m_isCoach = false;
};

} // namespace movara
