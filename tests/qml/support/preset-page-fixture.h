#pragma once

#include "components/pages/knowledge/preset-page.view-model.h"
#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/workout.player.h"

#include "support/player-environment.h"
#include "../../support/fake-model-services.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace movara::test_support {

/// The exercise preset page over a sample push-up with a guide, three progressions, common mistakes and
/// related exercises, answered in memory, and a running workout on virtual time that `startWorkout` starts:
/// the page's floating controls drive it.
class PresetPageFixture : public QObject, public IWorkoutFinishStarter {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
    /// The sets logged in the running workout, -1 without one.
    Q_PROPERTY(int completedSets READ completedSets)
    Q_PROPERTY(QStringList copied READ copied)
public:
    explicit PresetPageFixture(QObject *parent = nullptr) : QObject(parent)
    {
        m_model.user = "athlete";
        m_env.loadWithoutGetReady();
    }

    /// The page of the sample, opened from the running workout when showWorkoutControls.
    Q_INVOKABLE movara::knowledge::PresetPageViewModel *page(bool showWorkoutControls, const QString &startProgressionId = {})
    {
        knowledge::PresetPageArgs args{.presetId = "push-up", .showWorkoutControls = showWorkoutControls};
        if (!startProgressionId.isEmpty())
            args.startProgressionId = startProgressionId.toStdString();
        return keptHere(new knowledge::PresetPageViewModel(std::move(args), services(), this));
    }
    /// A private preset of another organisation.
    Q_INVOKABLE movara::knowledge::PresetPageViewModel *foreignPage()
    {
        return keptHere(new knowledge::PresetPageViewModel({.presetId = "foreign"}, services(), this));
    }

    Q_INVOKABLE void startWorkout()
    {
        ExerciseWorkoutList exercises;
        for (const char *name : {"Push-up", "Squat"}) {
            BaseExerciseWorkout exercise;
            exercise.name = name;
            exercise.sets.resize(2);
            exercise.behavior->rest = 30;
            exercises.emplace_back(std::move(exercise));
        }
        m_player = m_env.play(std::move(exercises));
        emit workoutChanged();
    }

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }
    int completedSets() const
    {
        if (!m_player)
            return -1;
        int count = 0;
        for (const auto &exercise : *m_player->workout.storedExercises)
            if (auto *base = dynamic_cast<BaseExerciseWorkout *>(&*exercise))
                count += int(base->completedSets().size());
        return count;
    }
    QStringList copied() const { return m_copied; }
    void finishConfirmedWorkout() override {}

Q_SIGNALS:
    void workoutChanged();

private:
    template <typename T> static T *keptHere(T *object)
    {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }

    static std::shared_ptr<ExercisePreset> sample(const std::string &id)
    {
        static const char *kPushUp = R"({"id": "push-up", "name": "Push-up",
            "description": "A horizontal press with the body held as one plank.",
            "muscleGroups": ["Chest"], "secondaryMuscleGroups": ["Tricep"], "equipment": ["Mat"],
            "abilities": ["Push-up"], "formCues": "Brace the core",
            "guideMd": "Keep the whole body in one line.\n\n# Setup\nHands under the shoulders.\n\n## Descent\nLower the chest to the floor.",
            "progressions": [{"id": "knee", "name": "Knee push-up", "description": "From the knees."},
                             {"id": "incline", "name": "Incline push-up", "formCues": "# Cues\nHands on a bench.", "equipment": ["Bench"]},
                             {"id": "wall", "name": "Wall push-up", "description": "Against a wall."}],
            "commonMistakes": [{"id": "hips", "title": "Sagging hips", "description": "Squeeze the glutes."},
                               {"id": "elbows", "title": "Flared elbows", "description": "Keep them at 45 degrees."}],
            "relatedPresetIds": ["dip"]})";
        if (id == "push-up")
            return std::make_shared<ExercisePreset>(ExercisePreset::fromJson(Json::parse(kPushUp)));
        if (id == "dip")
            return std::make_shared<ExercisePreset>(ExercisePreset::fromJson(Json{{"id", "dip"}, {"name", "Dip"}}));
        if (id == "foreign")
            return std::make_shared<ExercisePreset>(ExercisePreset::fromJson(
                Json{{"id", "foreign"}, {"name", "Private row"}, {"availability", "private"}, {"createdBy", "coach"},
                     {"organizationId", "other"}, {"guideMd", "x"}}));
        return nullptr;
    }

    knowledge::PresetPageServices services()
    {
        knowledge::PresetPageServices s;
        s.getPreset = [](const std::string &id) { return QtFuture::makeReadyFuture(sample(id)); };
        s.webUrl = [] { return QStringLiteral("https://app.test"); };
        s.copyToClipboard = [this](const QString &text) { m_copied.append(text); };
        s.signedIn = [] { return true; };
        s.workoutPlayer = [this] { return m_player.get(); };
        s.watchWorkout = [this](QObject *receiver, std::function<void()> changed) {
            return connect(this, &PresetPageFixture::workoutChanged, receiver, std::move(changed));
        };
        s.makeWorkoutControls = [this](WorkoutPlayer &player, QObject *parent) {
            auto *sheet = new FinishedWorkoutBottomSheetModel([this] { return &m_player->workout; }, m_env.settings, *this);
            return new WorkoutControlsFloatingViewModel(player, {.finishedSheet = sheet}, parent);
        };
        return s;
    }

    test::FakeModelServices m_model;
    VirtualPlayerEnvironment m_env;
    std::unique_ptr<WorkoutPlayer> m_player;
    QStringList m_copied;
};

} // namespace movara::test_support
