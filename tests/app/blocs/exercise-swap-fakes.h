#pragma once

// The neighbours of the exercise swap: swap pages that keep the callback the flow gave them, so that a test
// answers as the page would, and a program, presets and a routine the flow looks up.

#include "blocs/exercise-swap.flow.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/json.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::test_support {

/// Records which page the flow opened and keeps its callback.
class FakeSwapPages : public IExerciseSwapPages {
public:
    void openAbilitySwap(std::vector<AbilityConfig> configs, std::vector<std::string> equipment,
                         AbilityApply apply) override
    {
        opened.push_back("ability");
        abilityConfigs = std::move(configs);
        shownEquipment = std::move(equipment);
        abilityApply = std::move(apply);
    }
    void openRoutineSwap(const BaseExerciseWorkout &exercise, std::vector<std::string> equipment,
                         RoutineApply apply) override
    {
        opened.push_back("routine:" + exercise.name);
        shownEquipment = std::move(equipment);
        routineApply = std::move(apply);
    }
    void openProgramSwap(ProgramAbility ability, std::vector<std::string> equipment, std::string optionKey,
                         SchedulePtr, ProgramApply apply) override
    {
        opened.push_back("program:" + optionKey);
        programAbility = std::move(ability);
        shownEquipment = std::move(equipment);
        programApply = std::move(apply);
    }
    void openSupersetSwap(SupersetExerciseRoutine running, std::vector<SupersetExerciseRoutine> alternatives,
                          SupersetApply apply) override
    {
        opened.push_back("superset:" + running.id + ":" + std::to_string(alternatives.size()));
        supersetApply = std::move(apply);
    }
    void closeSwapPage() override { ++closed; }
    void showErrorDialog(const QString &message) override { errors.push_back(message.toStdString()); }
    void showSnackbar(const QString &message) override { snackbars.push_back(message.toStdString()); }
    QFuture<void> showSpinnerWhile(QFuture<void> work) override
    {
        ++spinners;
        return work;
    }

    std::vector<std::string> opened;
    std::vector<AbilityConfig> abilityConfigs;
    std::optional<ProgramAbility> programAbility;
    std::vector<std::string> shownEquipment;
    AbilityApply abilityApply;
    RoutineApply routineApply;
    ProgramApply programApply;
    SupersetApply supersetApply;
    int closed = 0;
    int spinners = 0;
    std::vector<std::string> errors;
    std::vector<std::string> snackbars;
};

inline ExercisePreset swapPreset(const std::string &id)
{
    ExercisePreset preset;
    preset.id = id;
    preset.name = "Preset " + id;
    return preset;
}

/// Two phases of the ability "pull" (in the template list when `templates`; a phase without a group between
/// them), a program configuration of "pull" keyed by the phase "phase-1" and by "default", and an equipment
/// answer. The ability is configured in the phases only when `phaseAbilities`.
inline SchedulePtr swapFixtureSchedule(bool phaseAbilities, bool templates = false)
{
    Json abilityGroup = Json::parse(R"({"categories": [{"abilities": [
        {"key": "push", "selectedOptions": ["dip"]},
        {"key": "pull", "selectedOptions": ["p1", "p2"]}]}]})");
    Json phases = Json::array();
    phases.push_back({{"id", "phase-1"}, {"schedule", Json::array()}});
    phases.push_back({{"id", "phase-2"}, {"schedule", Json::array()}});
    // The middle phase has no group: it is left out without moving the others' configurations.
    phases.insert(phases.begin() + 1, Json{{"id", "phase-rest"}, {"schedule", Json::array()}});
    if (phaseAbilities) {
        phases[0]["abilityConfig"] = abilityGroup;
        phases[2]["abilityConfig"] = abilityGroup;
    }
    Json j = Json::parse(R"({"id": "ACADEMY_SCHEDULE_BUILDER_ID", "scheme": "sequential",
        "questionnaire": {"equipment": {"equipment": ["Rings"]}},
        "programConfig": {"categories": [{"abilities": [{"key": "pull",
            "selectedOptions": {"phase-1": ["p1", "p2"], "default": ["p9"]},
            "options": [{"id": "p1", "name": "P1"}, {"id": "p2", "name": "P2"}, {"id": "p3", "name": "P3"},
                        {"id": "p9", "name": "P9"}]}]}]}})");
    j[templates ? "templatePhases" : "phases"] = phases;
    return std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(j));
}

/// The program, the presets and the routine the flow looks up; `swapServices` reads them when asked.
struct SwapFlowFakes {
    SwapFlowFakes()
    {
        swapServices.getScheduleStatus = [this](const std::string &id) {
            askedPrograms.push_back(id);
            return QtFuture::makeReadyFuture(schedule);
        };
        swapServices.getPreset = [this](const std::string &id) {
            return QtFuture::makeReadyFuture(knownPresets.count(id) ? std::make_shared<ExercisePreset>(swapPreset(id))
                                                                    : std::shared_ptr<ExercisePreset>());
        };
        swapServices.getRoutine = [this](const std::string &) {
            if (routineLoadFails)
                return QtFuture::makeExceptionalFuture<std::shared_ptr<Routine>>(
                    std::make_exception_ptr(std::runtime_error("offline")));
            return QtFuture::makeReadyFuture(routine);
        };
        swapServices.editRoutine = [this](const std::shared_ptr<Routine> &saved) {
            ++routineSaves;
            if (routineSaveFails)
                return QtFuture::makeExceptionalFuture<std::shared_ptr<Routine>>(
                    std::make_exception_ptr(std::runtime_error("permission denied")));
            return QtFuture::makeReadyFuture(saved);
        };
        swapServices.signedInUid = [this] { return uid; };
        swapServices.getEquipment = [](Json &questionnaire) -> std::optional<std::vector<std::string>> {
            if (!questionnaire.contains("equipment"))
                return std::nullopt;
            return questionnaire["equipment"]["equipment"].get<std::vector<std::string>>();
        };
    }
    SwapFlowFakes(const SwapFlowFakes &) = delete;
    SwapFlowFakes &operator=(const SwapFlowFakes &) = delete;

    SchedulePtr schedule;
    std::set<std::string> knownPresets{"p1", "p2", "p3", "p4", "p5"};
    std::shared_ptr<Routine> routine;
    std::optional<std::string> uid = "me";
    bool routineLoadFails = false;
    bool routineSaveFails = false;
    /// Tries to save, failed ones included.
    int routineSaves = 0;
    std::vector<std::string> askedPrograms;
    ExerciseSwapFlow::Services swapServices;
};

} // namespace movara::test_support
