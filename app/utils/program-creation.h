#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"
#include "models/json.h"
#include "models/personal-program-request.h"
#include "models/personal-program-result.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/values.h"

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The body data that a questionnaire carries on to the signed-in user; a value left out was not answered.
struct ProgramBodyData {
    int64_t gender = 0;
    std::optional<int64_t> age;
    std::optional<int64_t> weight;
    std::optional<int64_t> height;
    std::optional<int64_t> experienceLevel;
};

/// The optional arguments of a program generation.
struct ProgramCreationOptions {
    std::optional<int64_t> adjustedDayIndex;
    std::optional<int64_t> adjustedPhaseIndex;
    std::optional<ExercisePreferenceStatus> exercisePreferenceStatus;
    bool modifyCurrentWorkoutOnly = false;
    /// The first day of a new program; today when none.
    std::optional<int64_t> startingDateMs;
    std::optional<std::string> uid;
};

/// The client side of personal program generation: prepares the questionnaire, asks the edition's generator
/// for a program (always as a preview), turns the answer into a schedule and stores it with its routines
/// activated. Serves a new program from a finished questionnaire, every regeneration of the running program
/// and a program that the program assistant made.
class ProgramCreation : public QObject {
public:

    /// The generator functions of the editions; each fails as its server function does.
    struct Generators {
        std::function<QFuture<PersonalProgramResult>(const Json &questionnaire, const std::optional<SequentialSchedule> &current)>
            createProgramWithAI;
        std::function<QFuture<PersonalProgramResult>(const ProgramRequest &)> getQuillonProgram;
        std::function<QFuture<PersonalProgramResult>(const ProgramRequest &, bool useDataconnect)> getQuillonProgram03;
        std::function<QFuture<PersonalProgramResult>(const ProgramRequest &)> getBrisadeProgram;
        std::function<QFuture<PersonalProgramResult>(const ProgramRequest &)> getHolmgardProgram;
        std::function<QFuture<PersonalProgramResult>(const ProgramRequest &)> getTolvernProgram;
    };

    /// What the routines use of the rest of the App. Only the two writes of a save and the generator call are
    /// awaited; the others are started and left to report their own failures.
    struct Services {
        Generators generators;
        std::function<MovaraAppId()> edition;
        std::function<double()> latestProgramVersion;
        /// The relational database is the store of training content.
        std::function<bool()> useDataconnect;
        std::function<void(const ProgramBodyData &)> recordBodyData;
        std::function<void(const Json &questionnaire)> emitProgramCreated;
        std::function<void()> emitProgramSaved;
        std::function<void(const std::string &uid, const std::string &type)> addLeadLifecycleEvent;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        /// Forgets the routines so that the regenerated ones are fetched again.
        std::function<void(const std::vector<std::string> &ids)> removeCachedRoutines;
        std::function<void(const std::vector<std::string> &ids)> setActivatedRoutines;
        std::function<QFuture<void>(const std::vector<std::string> &ids, bool useDataconnect)> activateSchedule;
        std::function<QFuture<void>(const SchedulePtr &schedule)> updateScheduleStatus;
    };

    using Options = ProgramCreationOptions;

    /// A generation's answer with the questionnaire as it was sent. The caller's questionnaire stays as it is
    /// until a generation succeeds; it may then take this one.
    struct Created {
        PersonalProgramResult result;
        Json questionnaire;
    };

    /// Opens a new program for the athlete to review and settles when the page closes; the page calls onSave
    /// with the program it saves.
    using ProgramReview =
        std::function<QFuture<void>(const SchedulePtr &program, std::function<QFuture<void>(const Schedule &)> onSave)>;

    explicit ProgramCreation(Services services, QObject *parent = nullptr);

    /// Generates a new program (no current schedule) or the update of the current one. For an update, a
    /// schedule without a start gets one now. Fails before anything is sent when the questionnaire's body data
    /// are not whole numbers.
    QFuture<Created> createOrUpdatePersonalProgram(const SchedulePtr &current, Json questionnaire, const Options &options = {});
    /// The edition's generator call; fails with "Unknown MovaraAppId " and the edition for an edition
    /// without a generator.
    QFuture<PersonalProgramResult> getCreateProgram(const ProgramRequest &request);
    /// The schedule a result gives: in place, the result's own schedule (fails "Schedule is null" without
    /// one); otherwise a new program started from it on the starting date (fails "Unknown schedule type "
    /// with the type's name when the result has no schedule).
    static SchedulePtr createOrUpdateScheduleInstanceFromResult(bool inPlace, const std::optional<Json> &questionnaire,
                                                               PersonalProgramResult result,
                                                               std::optional<int64_t> startingDateMs = std::nullopt);
    /// Puts the result's evolution state on the schedule; applying the same result twice changes nothing more.
    static void setPersonalProgramResultToSchedule(SequentialSchedule &schedule, const PersonalProgramResult &result);
    /// Stores the schedule and, unless only the current workout changed, activates its routines; both run at
    /// once and are awaited together.
    QFuture<void> savePersonalProgram(const SchedulePtr &schedule, bool modifyCurrentWorkoutOnly = false);
    /// A new program from a finished questionnaire, shown for review; the result when the athlete saved it,
    /// none when they left the page without saving.
    QFuture<std::optional<PersonalProgramResult>> onCreatePersonalProgram(
        const ProgramReview &review, const std::optional<ExercisePreferenceStatus> &exercisePreferenceStatus,
        Json questionnaire, const std::optional<std::string> &uid);
    /// The regeneration that the schedule cache asks for: generates, makes the instance (in place when there
    /// is a current program) and stores it. Answers the stored program.
    QFuture<SchedulePtr> regeneratePersonalProgram(const SchedulePtr &current, Json questionnaire, const Options &options);

private:
    Services m_services;
};

} // namespace movara
