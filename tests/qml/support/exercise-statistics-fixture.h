#pragma once

#include "support/done-recorder.h"
#include "support/statistics-fixture.h"

#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"

#include <QDir>
#include <QPromise>
#include <QQmlEngine>

#include <memory>
#include <vector>

namespace movara::test_support {

/// The statistics page of one preset over entries in memory on a fixed clock: a weighted preset with
/// records, a preset of three progressions, one still loading and one whose load failed.
class ExerciseStatisticsFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;
    ~ExerciseStatisticsFixture() override { clearPages(); }

    /// "weighted", "progression", "loading" or "error".
    Q_INVOKABLE QObject *page(const QString &kind)
    {
        clearPages();
        m_texts = std::make_unique<test::EnglishRecordTexts>();
        m_presets = std::make_unique<StatisticsPresetCache>();
        const bool progression = kind == u"progression";
        auto preset = StatisticsStateFixture::preset("p");
        preset->name = progression ? "Push-up" : "Bench Press";
        preset->isWeighted = !progression;
        if (progression) {
            std::vector<ValuePtr<Progression>> levels;
            for (const char *name : {"Knee Push-up", "Push-up", "Archer Push-up"})
                levels.push_back(ValuePtr<Progression>(Progression::fromJson({{"id", name}, {"name", name}})));
            preset->progressions = std::move(levels);
        }
        std::vector<BaseExerciseWorkout> entries;
        for (int i = 0; i < 8; ++i) {
            BaseExerciseWorkout entry = statisticsEntry("e" + std::to_string(i), "p", 0);
            entry.name = preset->name;
            entry.progressions = preset->progressions;
            entry.workoutName = "Workout " + std::to_string(i + 1);
            entry.workoutThreadId = "w" + std::to_string(i);
            entry.workoutFinishedAt = kStatisticsNow - int64_t(i) * 3 * kStatisticsDayMs - 3600'000;
            if (progression)
                entry.selectedProgressionId = (*preset->progressions)[std::size_t(i % 3)]->id;
            for (int s = 0; s < 3; ++s) {
                ExerciseSet set;
                set.reps = 8 + (i + s) % 4;
                if (!progression) {
                    set.weight = 60 + 2.5 * double(7 - i);
                    set.weightUnit = "kg";
                }
                set.selectedProgressionId = entry.selectedProgressionId;
                set.timestamp = *entry.workoutFinishedAt + s * 60'000;
                entry.sets.push_back(set);
            }
            // The "recorded" page's three newest entries carry a video of their first set.
            if (kind == u"recorded" && i < 3) {
                entry.hasRecordings = true;
                entry.sets[0].attachment = FileAttachment::fromUploadedFile("set.mp4", "video", "https://media.invalid/set.mp4",
                                                                            "v" + std::to_string(i));
            }
            entries.push_back(std::move(entry));
        }
        PresetStatusGroup group("p");
        PersonalRecords records;
        const auto recordOf = [](double value, std::optional<double> reps, std::optional<double> weight) {
            PersonalRecord made(value, PrMetric::weightKg, kStatisticsNow, "r");
            made.reps = reps;
            made.weight = weight;
            return made;
        };
        if (progression) {
            records.maxProgressionReached = recordOf(0, {}, {});
            records.maxProgressionReached->progressionId = "Archer Push-up";
            ProgressionPersonalRecords best = ProgressionPersonalRecords::fromJson(Json::object());
            best.maxRepsSet = recordOf(11, {}, {});
            best.maxRepsSession = recordOf(30, {}, {});
            records.progressionRecords = json::RecordMap<ProgressionPersonalRecords>{
                {"Push-up|side:bilateral|band:none", best}, {"Archer Push-up|side:left|band:light", best}};
        } else {
            records.maxWeight = recordOf(77.5, 8, 77.5);
            records.bestE1RmSet = recordOf(98.17, 11, 77.5);
            records.avgE1RmSession = recordOf(92.5, {}, {});
            records.volumeSet = recordOf(852.5, 11, 77.5);
            records.volumeSession = recordOf(2400, {}, {});
            records.e1RmByRepRange = json::RecordMap<PersonalRecord>{{"8-12", recordOf(98.17, 11, 77.5)}, {"4-7", recordOf(90, 6, 77.5)}};
            records.repsAtWeight = json::RecordMap<PersonalRecord>{{"77.5|side:bilateral", recordOf(11, {}, {})},
                                                                   {"60.0|side:bilateral", recordOf(12, {}, {})}};
        }
        group.personalRecords = records;

        statistics::BaseExerciseStatisticsState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.nowMs = [] { return kStatisticsNow; };
        s.presets = m_presets.get();
        s.fetchExerciseEntriesForPresetIdFinishedIn = [this, kind, entries](const std::string &, const std::string &,
                                                                            const statistics::BaseExerciseStatisticsState::FinishedSpan &span) {
            if (kind == u"error")
                return QtFuture::makeExceptionalFuture<std::vector<BaseExerciseWorkout>>(
                    std::make_exception_ptr(std::runtime_error("The entries could not be loaded.")));
            if (kind == u"loading") {
                m_held = std::make_shared<QPromise<std::vector<BaseExerciseWorkout>>>();
                m_held->start();
                return m_held->future();
            }
            return QtFuture::makeReadyFuture(entriesFinishedIn(entries, span.after, span.until));
        };
        s.getPresetStatus = [group](const std::string &, const std::string &) {
            return QtFuture::makeReadyFuture(std::optional<PresetStatusGroup>(group));
        };
        statistics::BaseExerciseStatisticsPageViewModel::Services page;
        page.nowMs = [] { return kStatisticsNow; };
        page.openWorkoutLog = [this](const std::string &id) { record("log " + QString::fromStdString(id)); };
        page.openTutor = [this](const std::string &id) { record("tutor " + QString::fromStdString(id)); };
        page.recordingGrid.openSet = [this](const BaseExerciseWorkout &entry, const ExerciseSet &) {
            record("set " + QString::fromStdString(entry.entryId.value_or("")));
            return QtFuture::makeReadyFuture();
        };
        auto *model = new statistics::BaseExerciseStatisticsPageViewModel(
            std::make_unique<statistics::BaseExerciseStatisticsState>(std::move(s), preset, "p", std::nullopt), std::move(page));
        // The fixture deletes its pages; the engine must not collect them first.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        m_pages.push_back(model);
        return model;
    }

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
    void clearPages()
    {
        for (QObject *page : std::exchange(m_pages, {}))
            delete page;
        m_held.reset();
        m_presets.reset();
        m_texts.reset();
    }

    std::unique_ptr<test::EnglishRecordTexts> m_texts;
    std::unique_ptr<StatisticsPresetCache> m_presets;
    std::shared_ptr<QPromise<std::vector<BaseExerciseWorkout>>> m_held;
    std::vector<QObject *> m_pages;
};

} // namespace movara::test_support
