#pragma once

#include "models/content/goal-journey-models/goal-journey.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace movara {

/// What the progress bar of one journey step says: reached at 1 or more, else the whole percent (never
/// rounded up, so 0.999 stays "99%") and the repetitions rule, "3x8" for three sets of eight, "8" for one.
struct JourneyStepProgress {
    double value = 0;
    bool completed = false;
    QString percent;
    QString rule;

    static JourneyStepProgress of(const GoalJourneyItem &item);
    bool operator==(const JourneyStepProgress &) const = default;
};

/// The card's title: the journey's name, else its id, else "Name missing".
QString goalJourneyTitle(const GoalJourney &journey);

/// The order of the progress page: the goal journeys first, the last-listed goal first, then the others in
/// their listed order, as positions in the list. Journeys without steps are left out: they show nothing.
std::vector<size_t> journeyPageOrder(const std::vector<GoalJourney> &journeys);

/// The program page's journey list: the first three journeys, goal journeys first and each group in its listed
/// order, as positions in the list; a journey without steps keeps its place but shows nothing.
std::vector<size_t> journeyListShown(const std::vector<GoalJourney> &journeys);
/// How many journeys the program page's list takes before "See Progress for all Exercises..." stands.
inline constexpr size_t kJourneyListLength = 3;

/// One journey's preview card: its title and one row per step currently trained.
class GoalJourneyPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The journey as QML holds it.
    Q_PROPERTY(QVariantMap journey READ journey WRITE setJourney NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Maps with "name", "thumbnail", "tappable", "showsTutorIcon", "value", "completed", "percent", "rule".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit GoalJourneyPreviewViewModel(QObject *parent = nullptr) : QObject(parent) {}

    QVariantMap journey() const { return m_journeyMap; }
    void setJourney(const QVariantMap &journey);
    QString title() const;
    QVariantList rows() const;

    /// The journey's graph page.
    Q_INVOKABLE void openFullJourney() const;
    /// The exercise page of the row's step; alternatives have none.
    Q_INVOKABLE void openStep(int row) const;

signals:
    void changed();
    /// Until the exercise pages are reachable from the cards, the request is handed to whoever shows the card.
    void stepRequested(const QString &stepId);

private:
    QVariantMap m_journeyMap;
    GoalJourney m_journey;
    std::vector<GoalJourneyItem> m_items;
};

/// The "Exercise Progress" page's list: the journeys of a schedule, in the page's order.
class GoalJourneyProgressesListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The schedule's journeys in their stored order; absent or empty gives an empty page.
    Q_PROPERTY(QVariantList journeys READ journeys WRITE setJourneys NOTIFY changed)
    /// The journeys to show, as maps for `GoalJourneyPreview`.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY changed)
public:
    explicit GoalJourneyProgressesListViewModel(QObject *parent = nullptr) : QObject(parent) {}

    QVariantList journeys() const { return m_journeys; }
    void setJourneys(const QVariantList &journeys);
    QVariantList shown() const { return m_shown; }

signals:
    void changed();

private:
    QVariantList m_journeys;
    QVariantList m_shown;
};

/// The program page's journey previews and the button to all of them.
class GoalJourneyListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The schedule's journeys in their stored order.
    Q_PROPERTY(QVariantList journeys READ journeys WRITE setJourneys NOTIFY changed)
    /// The journeys to preview, as maps for `GoalJourneyPreview`.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY changed)
    /// More journeys than the list takes: "See Progress for all Exercises..." follows.
    Q_PROPERTY(bool showsAll READ showsAll NOTIFY changed)
public:
    explicit GoalJourneyListViewModel(QObject *parent = nullptr) : QObject(parent) {}
    QVariantList journeys() const { return m_journeys; }
    void setJourneys(const QVariantList &journeys);
    QVariantList shown() const { return m_shown; }
    bool showsAll() const { return static_cast<size_t>(m_journeys.size()) > kJourneyListLength; }
    /// The "Exercise Progress" page with every journey.
    Q_INVOKABLE void openAll() const;

signals:
    void changed();

private:
    QVariantList m_journeys;
    QVariantList m_shown;
};

} // namespace movara
