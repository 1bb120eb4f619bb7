#pragma once

#include "support/done-recorder.h"
#include "support/statistics-fixture.h"

#include "blocs/unified-timeline.state.h"
#include "components/pages/statistics-page/all-logged-exercises.view-model.h"
#include "components/pages/statistics-page/statistics-page.view-model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"

#include <QDir>
#include <QPromise>
#include <QTimeZone>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace movara::test_support {

/// The statistics tab over a history in memory on a fixed clock. What its rows and buttons asked for is
/// listed in `done`; the older workouts that scrolling asks for wait until the test finishes them.
class StatisticsPageFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(int historyPageLoads READ historyPageLoads NOTIFY doneChanged)
    /// The next page shows the female figures.
    Q_PROPERTY(bool female MEMBER m_female)
public:
    using DoneRecorder::DoneRecorder;
    ~StatisticsPageFixture() override
    {
        for (QObject *model : m_models)
            delete model;
    }

    /// "history" (seven logged exercises), "empty", "error" or "loading".
    Q_INVOKABLE QObject *page(const QString &kind)
    {
        // The history of the page before goes first: its record services must end before new ones begin.
        for (QObject *model : std::exchange(m_models, {}))
            delete model;
        m_pages.clear();
        m_state.reset();
        m_history.reset();
        m_timelines.clear();
        m_orphanPhotos.clear();
        m_orphanRecordings.clear();
        m_statuses.clear();
        m_program.reset();
        m_history = std::make_unique<StatisticsStateFixture>();
        StatisticsStateFixture &h = *m_history;
        if (kind == u"history" || kind == u"loading") {
            const std::vector<std::pair<std::string, std::vector<std::string>>> presets{
                {"Bench Press", {"Chest"}},  {"Pull-up", {"Lat"}},       {"Squat", {"Quadrizeps"}},
                {"Deadlift", {"Hamstrings"}}, {"Overhead Press", {"Front Shoulder"}}, {"Dip", {"Tricep"}},
                {"Curl", {"Bicep"}}};
            int workout = 0;
            for (std::size_t i = 0; i < presets.size(); ++i) {
                const std::string id = "p" + std::to_string(i);
                auto preset = StatisticsStateFixture::preset(id, presets[i].second);
                preset->name = presets[i].first;
                h.presets.cached[id] = preset;
                for (std::size_t e = 0; e < presets.size() - i; ++e) {
                    ++workout;
                    BaseExerciseWorkout entry =
                        statisticsEntry(id + "-" + std::to_string(e), id, 3, 8 + double(e % 3), 40 + 2.5 * double(e));
                    entry.name = presets[i].first;
                    if (workout == 1) {
                        // The newest workout's first set was filmed.
                        FileAttachment filmed;
                        filmed.fileUrl = "file:///nonexistent/first-set.mp4";
                        entry.sets.front().attachment = filmed;
                        entry.sets.front().timestamp = kStatisticsNow - 7'300'000;
                    }
                    h.addWorkout("w" + std::to_string(workout), kStatisticsNow - workout * 7'200'000, {entry});
                }
            }
        }
        if (kind == u"history") {
            // Records of the bench press's newest workout and of the squat's, and a journey per category.
            const auto addRecords = [this](const std::string &presetId, double kg, int64_t at) {
                PresetStatusGroup group(presetId);
                group.personalRecords = PersonalRecords::fromJson(Json::parse(
                    R"({"maxWeight": {"value": )" + std::to_string(kg) + R"(, "metric": "weightKg", "achievedAt": )" +
                    std::to_string(at) + R"(, "workoutId": "w)" + presetId + R"("}})"));
                m_statuses.emplace(presetId, group);
            };
            addRecords("p0", 100, kStatisticsNow - 7'200'000);
            addRecords("p2", 140, kStatisticsNow - 3 * 7'200'000);
            m_program = SequentialSchedule::fromJson(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}});
            std::vector<EvolutionCategory> categories(3);
            categories[0].name = "Push";
            categories[1].name = "Pull";
            categories[2].name = "Legs";
            m_program->evolutionCategories = categories;
            // A recording in the newest workout, a submission and a photo outside any workout.
            FileAttachment video;
            video.fileUrl = "file:///nonexistent/set.mp4";
            BaseExerciseWorkout submission = statisticsEntry("sub", "p0", 1, 8.7);
            submission.name = "Push-up";
            submission.entryId = "sub";
            submission.workoutFinishedAt = kStatisticsNow - 3'600'000;
            submission.sets.front().id = "sub-s0";
            submission.sets.front().attachment = video;
            submission.sets.front().classifiedMistakes = std::vector<CommonMistake>(1);
            m_orphanRecordings.push_back(submission);
            FileAttachment picture;
            picture.fileUrl = "file:///nonexistent/photo.jpg";
            ProgressMedia photo("me", picture, std::nullopt, std::nullopt, std::string("Week 4"));
            photo.id = "ph1";
            photo.createdAt = kStatisticsNow - 5 * 3'600'000;
            m_orphanPhotos.push_back(photo);
        }
        if (kind == u"error")
            h.failRangeRead = "The statistics could not be loaded: the back end is unavailable.";
        if (kind == u"loading")
            h.holdRangeReads = true;
        m_state = h.makeState();
        m_state->init();
        statistics::StatisticsPageViewModel::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.isFemale = [female = m_female] { return female; };
        s.recentRecords.statusesFor = [this](const std::optional<std::string> &) -> const PresetStatusGroups & {
            return m_statuses;
        };
        s.recentRecords.cachedPreset = [this](const std::string &id) -> std::shared_ptr<const ExercisePreset> {
            return m_history->presets.getCachedPreset(id);
        };
        s.recentRecords.openStatistics = openStatistics();
        s.personalProgram = [this] { return m_program; };
        s.loadRecentWorkouts = [this](const std::string &) {
            auto promise = std::make_shared<QPromise<bool>>();
            promise->start();
            m_pages.push_back(promise);
            record("loadRecentWorkouts");
            return promise->future();
        };
        s.loggedExercises.presets = &h.presets;
        s.loggedExercises.openStatistics = openStatistics();
        s.loggedExercises.pickPreset = [this](const QString &) {
            record("search");
            return QtFuture::makeReadyFuture(std::optional<ExercisePreset>());
        };
        s.loggedExercises.openAll = [this] { record("viewAll"); };
        s.recordings.isCoachingPlatform = true;
        s.recordings.startSubmission = [this] { record("submission"); };
        s.timeline = timelineServices();
        return keep(new statistics::StatisticsPageViewModel(m_state, std::move(s)));
    }

    /// The full list over the state of the last page.
    Q_INVOKABLE QObject *allLogged()
    {
        return keep(new statistics::AllLoggedExercisesViewModel(m_state, &m_history->presets, openStatistics()));
    }

    int historyPageLoads() const { return int(m_pages.size()); }

    Q_INVOKABLE void finishHistoryPage(bool empty)
    {
        m_pages.back()->addResult(empty);
        m_pages.back()->finish();
    }

    /// Reads of the history the state made.
    Q_INVOKABLE int rangeReads() const { return m_history ? int(m_history->rangeReads.size()) : 0; }

    /// Where screenshots go when MOVARA_STATISTICS_SHOTS names a folder; empty otherwise.
    Q_INVOKABLE QString shotPath(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("MOVARA_STATISTICS_SHOTS");
        if (folder.isEmpty())
            return {};
        QDir().mkpath(folder);
        return QDir(folder).filePath(name + QStringLiteral(".png"));
    }

private:
    /// The timeline of the page's user over the fixture's orphans, on the fixed clock in Berlin.
    statistics::UnifiedActivityTimelineViewModel::Services timelineServices()
    {
        statistics::UnifiedActivityTimelineViewModel::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.nowMs = [] { return kStatisticsNow; };
        s.timeZone = QTimeZone(QByteArrayLiteral("Europe/Berlin"));
        s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        s.cachedUser = [](const std::string &) { return std::optional<User>(); };
        s.timelineFor = [this](const std::string &uid) -> UnifiedTimelineState & {
            auto &holder = m_timelines[uid];
            if (!holder) {
                UnifiedTimelineState::OrphanLoads loads;
                loads.media = [this](const std::string &) { return QtFuture::makeReadyFuture(m_orphanPhotos); };
                loads.recordings = [this](const std::string &) { return QtFuture::makeReadyFuture(m_orphanRecordings); };
                holder = std::make_unique<UnifiedTimelineState>(uid, std::move(loads));
            }
            return *holder;
        };
        s.defaultAvatarUrl = QStringLiteral("qrc:/qt/qml/Movara/StatisticsPage/assets/default-avatar.svg");
        s.rows.nowMs = s.nowMs;
        s.rows.signedInUid = s.signedInUid;
        s.rows.photosForWorkout = [](const std::string &, const std::string &) { return std::vector<ProgressMedia>(); };
        s.rows.openWorkoutLog = [this](std::shared_ptr<const WorkoutThread> thread) {
            record(QStringLiteral("log %1").arg(QString::fromStdString(thread->id)));
        };
        s.rows.openExerciseSet = [this](std::shared_ptr<const BaseExerciseWorkout> exercise,
                                        std::shared_ptr<const ExerciseSet> set) {
            record(QStringLiteral("set %1/%2").arg(QString::fromStdString(exercise->id), QString::fromStdString(set->id.value_or(""))));
        };
        return s;
    }

    QObject *keep(QObject *model)
    {
        // The fixture deletes its models; the engine must not collect them first.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        m_models.push_back(model);
        return model;
    }

    statistics::PresetStatisticsRows::OpenStatistics openStatistics()
    {
        return [this](const std::string &presetId, std::shared_ptr<const ExercisePreset>, const std::optional<std::string> &) {
            record(QStringLiteral("open %1").arg(QString::fromStdString(presetId)));
        };
    }

    std::unique_ptr<StatisticsStateFixture> m_history;
    std::shared_ptr<statistics::ExerciseEntriesState> m_state;
    std::vector<std::shared_ptr<QPromise<bool>>> m_pages;
    std::vector<QObject *> m_models;
    std::map<std::string, std::unique_ptr<UnifiedTimelineState>> m_timelines;
    std::vector<ProgressMedia> m_orphanPhotos;
    std::vector<BaseExerciseWorkout> m_orphanRecordings;
    PresetStatusGroups m_statuses;
    SchedulePtr m_program;
    bool m_female = false;
};

} // namespace movara::test_support
