#pragma once

#include "blocs/routine-page.state.h"
#include "components/content-cards/content-records.h"
#include "components/content-cards/schedule-records.h"
#include "models/content/goal-journey-models/goal-journey.model.h"
#include "models/evolution-category.model.h"

#include <QFuture>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace movara {

/// How the schedule page is asked to open from a card.
struct ScheduleOpening {
    std::string id;
    std::shared_ptr<SequentialSchedule> schedule;
    bool initialIsEditing = false;
    bool isResult = true;
};

/// What the schedule, lecture and create cards and the content references reach beyond themselves: the
/// holders that load schedules, presets and lectures by id, the signed-in account, the naming dialog of a new
/// program and the pages they open. The composition root installs one; every page asked for is announced
/// as a signal whether or not an opener is set.
class ContentLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Services {
        /// Null for a schedule that does not exist or cannot be read (also when nobody is signed in).
        std::function<QFuture<std::shared_ptr<SequentialSchedule>>(const std::string &id)> getSchedule;
        /// The user's running schedules, in the cache's order.
        std::function<std::vector<std::shared_ptr<SequentialSchedule>>(const std::string &uid)> getSchedulesForUid;
        /// Null for a preset that does not exist.
        std::function<QFuture<std::shared_ptr<const ExercisePreset>>(const std::string &id)> getPreset;
        std::function<QFuture<std::optional<Tutor>>(const std::string &id)> getLecture;
        std::function<std::optional<std::string>()> signedInUid;
        std::function<bool()> isCoach;
        std::function<void()> showNotSignedInDialog;
        /// A new, unsaved program for the user; a template when the flag is set.
        std::function<SequentialSchedule(const std::optional<std::string> &uid, bool isTemplate)> createSchedule;
        /// Lets the user name the new program; true once it is named, false when cancelled.
        std::function<QFuture<bool>(const std::shared_ptr<SequentialSchedule> &schedule)> nameProgram;
        /// Each settles when the page it opened is closed again.
        std::function<QFuture<void>(const ScheduleOpening &opening)> openSchedule;
        std::function<QFuture<void>(const std::string &programId)> openProgramPage;
        std::function<void(const std::string &lectureId)> openLecture;
        std::function<void()> openCreateRoutine;
        /// A journey's graph page, and the exercise page of one of its steps.
        std::function<void(const GoalJourney &journey)> openGoalJourney;
        std::function<void(const GoalJourneyItem &step)> openJourneyStep;
        /// A category's evolution tree of the program; read-only without `onEvolution`.
        std::function<void(const EvolutionCategory &category, const std::shared_ptr<SequentialSchedule> &schedule,
                           std::function<QFuture<bool>(const std::string &evolutionId, bool reverse)> onEvolution)>
            openEvolutionTree;
        /// The "Exercise Progress" page over a schedule's journeys in their stored order.
        std::function<void(const std::vector<GoalJourney> &journeys)> openGoalJourneyProgresses;
        /// The routine state a program's day card owns while it is shown.
        std::function<std::unique_ptr<RoutinePageState>(RoutinePageState::Options options)> makeRoutinePageState;
    };

    /// No default constructor: Qt 6.4 would build the singleton with it instead of using create().
    explicit ContentLinks(QObject *parent);

    static ContentLinks *create(QQmlEngine *, QJSEngine *);
    static void install(ContentLinks *links);
    /// The installed instance, or the process's default one, which loads nothing and opens nothing.
    static ContentLinks &current();

    const Services &services() const { return m_services; }
    void setServices(Services services) { m_services = std::move(services); }

    QFuture<std::shared_ptr<SequentialSchedule>> getSchedule(const std::string &id) const;
    QFuture<std::shared_ptr<const ExercisePreset>> getPreset(const std::string &id) const;
    QFuture<std::optional<Tutor>> getLecture(const std::string &id) const;
    std::optional<std::string> signedInUid() const;

    /// The running schedules of the user, else of the signed-in user; none when nobody is signed in.
    Q_INVOKABLE QVariantList schedulesOf(const QString &uid) const;

    /// Opens the schedule page; the answer settles when it is closed again.
    QFuture<void> openSchedule(const ScheduleOpening &opening);
    /// Opens the page of the program the schedule was started from; settles when it is closed again.
    QFuture<void> openProgramPage(const std::string &programId);
    Q_INVOKABLE void openScheduleOf(const movara::ScheduleRecord &schedule);
    Q_INVOKABLE void openLecture(const QString &lectureId);
    Q_INVOKABLE void openCreateRoutine();
    void openGoalJourney(const GoalJourney &journey);
    void openJourneyStep(const GoalJourneyItem &step);
    void openEvolutionTree(const EvolutionCategory &category, const std::shared_ptr<SequentialSchedule> &schedule,
                           std::function<QFuture<bool>(const std::string &evolutionId, bool reverse)> onEvolution = {});
    void openGoalJourneyProgresses(const std::vector<GoalJourney> &journeys);
    /// A new program for the client (or, without one, the signed-in user), named in its dialog and then
    /// opened for editing. Signed out only the sign-in dialog shows; a cancelled naming keeps nothing.
    Q_INVOKABLE void createProgram(const QString &clientUid);

    /// The chips of a program's tag row (see programTagChips) as {text, icon} maps; tags undefined means
    /// none given, and a cycle that is not a number means none.
    Q_INVOKABLE static QVariantList tagChips(const QVariant &tags, const movara::ScheduleRecord &schedule,
                                             const QVariant &cycle);

    /// The pieces of a Markdown text with content references, in order: {type: "markdown", text} runs and
    /// {type: "reference", kind, text: the id} cards, each with gapAfter.
    Q_INVOKABLE static QVariantList markdownPieces(const QString &text);

    /// Records for galleries and tests, from stored JSON; an invalid record when the JSON does not read.
    Q_INVOKABLE movara::ScheduleRecord scheduleFromJson(const QVariantMap &json) const;
    Q_INVOKABLE movara::ScheduleRecord scheduleSkeleton() const;
    Q_INVOKABLE movara::ArticleRecord articleFromJson(const QVariantMap &json) const;
    /// A day with its place in the schedule, as the schedule links it.
    Q_INVOKABLE movara::ScheduleDayRecord scheduleDayFromJson(const QVariantMap &json, int phaseIndex, int entryIndex,
                                                              const QString &scheduleId) const;

signals:
    void scheduleRequested(const QString &id, bool initialIsEditing, bool isResult);
    void programPageRequested(const QString &programId);
    void lectureRequested(const QString &lectureId);
    void createRoutineRequested();
    void notSignedInShown();
    /// The cached schedules changed; lists of them read them again.
    void schedulesChanged();

private:
    Services m_services;
};

} // namespace movara
