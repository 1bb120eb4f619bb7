#pragma once

#include "auto_router/route-class.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/json.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "models/schedule/schedule-entry.model.h"
#include "models/schedule/schedule.model.h"
#include "models/tutor.model.h"
#include "models/workout-category.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlComponent;

namespace movara {

// Live objects that the opener of a route owns and shares with the page; records refer to them and
// compare them by identity.
class ChatThreadState;
class FilterOptions;
class ProgramPageState;
class RoutinePageState;
namespace statistics {
class ExerciseEntriesState;
}

/// Questionnaire answers by question key.
using QuestionnaireAnswers = std::map<std::string, Json>;

// The route classes of the client app: sign-in and onboarding, the tab shell and its content lists, the
// content pages, the workout pages, support and settings.

struct TabbarAutoRoute : PlainRoute<TabbarAutoRoute> { static constexpr const char *kName = "TabbarAutoRoute"; };
struct HomeRoute : PlainRoute<HomeRoute> { static constexpr const char *kName = "HomeRoute"; };
struct ProfileRoute : PlainRoute<ProfileRoute> { static constexpr const char *kName = "ProfileRoute"; };
struct StatisticsRoute : PlainRoute<StatisticsRoute> { static constexpr const char *kName = "StatisticsRoute"; };
struct ChatThreadListRoute : PlainRoute<ChatThreadListRoute> { static constexpr const char *kName = "ChatThreadListRoute"; };
struct AppSettingsRoute : PlainRoute<AppSettingsRoute> { static constexpr const char *kName = "AppSettingsRoute"; };
struct AnatomySelectionRoute : PlainRoute<AnatomySelectionRoute> { static constexpr const char *kName = "AnatomySelectionRoute"; };
struct WorkoutGeneratorRoute : PlainRoute<WorkoutGeneratorRoute> { static constexpr const char *kName = "WorkoutGeneratorRoute"; };
/// The set-up of a cardio session, and the page of the running one.
struct StartCardioSessionRoute : PlainRoute<StartCardioSessionRoute> { static constexpr const char *kName = "StartCardioSessionRoute"; };
struct CardioWorkoutRoute : PlainRoute<CardioWorkoutRoute> { static constexpr const char *kName = "CardioWorkoutRoute"; };
struct WorkoutSettingsRoute : PlainRoute<WorkoutSettingsRoute> { static constexpr const char *kName = "WorkoutSettingsRoute"; };
struct MlCaptureRoute : PlainRoute<MlCaptureRoute> { static constexpr const char *kName = "MlCaptureRoute"; };
struct PoseEstimationTestRoute : PlainRoute<PoseEstimationTestRoute> { static constexpr const char *kName = "PoseEstimationTestRoute"; };
struct MlRepClassifierRoute : PlainRoute<MlRepClassifierRoute> { static constexpr const char *kName = "MlRepClassifierRoute"; };
struct RavelinLandingRoute : PlainRoute<RavelinLandingRoute> { static constexpr const char *kName = "RavelinLandingRoute"; };
struct Jory5OnboardingRoute : PlainRoute<Jory5OnboardingRoute> { static constexpr const char *kName = "Jory5OnboardingRoute"; };

/// A record without a field of its own but the view key.
template <typename Self> struct KeyOnlyRouteArgs : RouteArgsOf<Self> {
    static auto fields() { return std::tuple{ArgField{"key", &Self::key}}; }
};

struct WorkoutRouteArgs : KeyOnlyRouteArgs<WorkoutRouteArgs> { static constexpr const char *kClassName = "WorkoutRouteArgs"; };
struct WorkoutRoute : RouteWithArgs<WorkoutRoute, WorkoutRouteArgs> {
    static constexpr const char *kName = "WorkoutRoute";
    WorkoutRoute() : RouteWithArgs(std::make_shared<WorkoutRouteArgs>()) {}
};

struct FollowAlongVideoPlayerRouteArgs : KeyOnlyRouteArgs<FollowAlongVideoPlayerRouteArgs> {
    static constexpr const char *kClassName = "FollowAlongVideoPlayerRouteArgs";
};
struct FollowAlongVideoPlayerRoute : RouteWithArgs<FollowAlongVideoPlayerRoute, FollowAlongVideoPlayerRouteArgs> {
    static constexpr const char *kName = "FollowAlongVideoPlayerRoute";
    FollowAlongVideoPlayerRoute() : RouteWithArgs(std::make_shared<FollowAlongVideoPlayerRouteArgs>()) {}
};

struct CategoryWorkoutsRouteArgs : RouteArgsOf<CategoryWorkoutsRouteArgs> {
    static constexpr const char *kClassName = "CategoryWorkoutsRouteArgs";
    std::string categoryName;
    std::vector<std::string> routineIds;

    static auto fields()
    {
        using A = CategoryWorkoutsRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"categoryName", &A::categoryName},
                          ArgField{"routineIds", &A::routineIds}};
    }
    /// Finds a category by its identifier among those held at this moment.
    using CategoryLookup = std::function<std::optional<WorkoutCategory>(const std::string &categoryId)>;
    /// The ids cannot travel in the path: the path's ":categoryId" names the category, whose name and
    /// routines are read from the categories held at that moment. Throws UnknownCategoryError when none
    /// has that identifier.
    static std::shared_ptr<const CategoryWorkoutsRouteArgs> fromPath(const RouteData &data, const CategoryLookup &categories);
};
struct CategoryWorkoutsRoute : RouteWithArgs<CategoryWorkoutsRoute, CategoryWorkoutsRouteArgs> {
    static constexpr const char *kName = "CategoryWorkoutsRoute";
    /// A category without a name gives an empty text, one without routines an empty list.
    CategoryWorkoutsRoute(std::string categoryName, std::vector<std::string> routineIds,
                          std::optional<std::string> categoryId = {});
};

/// A category page was opened by a path whose category is not known.
class UnknownCategoryError : public std::runtime_error {
public:
    explicit UnknownCategoryError(const std::string &categoryId)
        : std::runtime_error("No workout category has the identifier \"" + categoryId + "\".")
    {
    }
};

struct PostRouteArgs : RouteArgsOf<PostRouteArgs> {
    static constexpr const char *kClassName = "PostRouteArgs";
    std::string postId;
    bool showPostedTo = false;

    static auto fields()
    {
        return std::tuple{ArgField{"key", &PostRouteArgs::key}, ArgField{"postId", &PostRouteArgs::postId},
                          ArgField{"showPostedTo", &PostRouteArgs::showPostedTo}};
    }
    static std::shared_ptr<const PostRouteArgs> fromPath(const RouteData &);
};
struct PostRoute : RouteWithArgs<PostRoute, PostRouteArgs> {
    static constexpr const char *kName = "PostRoute";
    explicit PostRoute(std::string postId);
};

struct ScheduleRouteArgs : RouteArgsOf<ScheduleRouteArgs> {
    static constexpr const char *kClassName = "ScheduleRouteArgs";
    std::string id;
    std::shared_ptr<const Schedule> schedule;
    std::function<void()> beforeSave;
    bool isResult = true;
    bool initialIsEditing = false;
    std::optional<QuestionnaireAnswers> tempQuestionnaire;
    bool isAdjustment = false;
    /// Settles once the page's owner has saved the program.
    std::function<QFuture<void>(const Schedule &)> onSave;
    std::function<void(const Schedule &)> updateSchedule;
    bool isDuplicating = false;

    static auto fields()
    {
        using A = ScheduleRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"id", &A::id}, ArgField{"schedule", &A::schedule},
                          ArgField{"beforeSave", &A::beforeSave}, ArgField{"isResult", &A::isResult},
                          ArgField{"initialIsEditing", &A::initialIsEditing},
                          ArgField{"tempQuestionnaire", &A::tempQuestionnaire}, ArgField{"isAdjustment", &A::isAdjustment},
                          ArgField{"onSave", &A::onSave}, ArgField{"updateSchedule", &A::updateSchedule},
                          ArgField{"isDuplicating", &A::isDuplicating}};
    }
    static std::shared_ptr<const ScheduleRouteArgs> fromPath(const RouteData &);
};
/// What callers may give beside the identifier; the rest keep their defaults.
struct ScheduleRouteOptions {
    std::shared_ptr<const Schedule> schedule;
    bool isResult = true;
    bool initialIsEditing = false;
    std::optional<QuestionnaireAnswers> tempQuestionnaire;
    bool isAdjustment = false;
    std::function<QFuture<void>(const Schedule &)> onSave;
    bool isDuplicating = false;
};
struct ScheduleRoute : RouteWithArgs<ScheduleRoute, ScheduleRouteArgs> {
    static constexpr const char *kName = "ScheduleRoute";
    using Options = ScheduleRouteOptions;
    explicit ScheduleRoute(std::string id, Options options = {});
};

struct LectureRouteArgs : RouteArgsOf<LectureRouteArgs> {
    static constexpr const char *kClassName = "LectureRouteArgs";
    std::string lectureId;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &LectureRouteArgs::key}, ArgField{"lectureId", &LectureRouteArgs::lectureId}};
    }
    static std::shared_ptr<const LectureRouteArgs> fromPath(const RouteData &);
};
struct LectureRoute : RouteWithArgs<LectureRoute, LectureRouteArgs> {
    static constexpr const char *kName = "LectureRoute";
    explicit LectureRoute(std::string lectureId);
};

/// An assistant conversation over the whole window, by its instance id.
struct AIAssistantRouteArgs : RouteArgsOf<AIAssistantRouteArgs> {
    static constexpr const char *kClassName = "AIAssistantRouteArgs";
    std::string instanceId;
    std::optional<std::string> clientId;
    /// The page already fills the window: no full-screen button.
    bool isFullscreen = false;
    /// Which data the assistant sees, shown in the input area ("Context aware of routine ...").
    std::optional<std::string> contextLabel;
    static auto fields()
    {
        using A = AIAssistantRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"instanceId", &A::instanceId},
                          ArgField{"clientId", &A::clientId}, ArgField{"isFullscreen", &A::isFullscreen},
                          ArgField{"contextLabel", &A::contextLabel}};
    }
    static std::shared_ptr<const AIAssistantRouteArgs> fromPath(const RouteData &);
};
struct AIAssistantRoute : RouteWithArgs<AIAssistantRoute, AIAssistantRouteArgs> {
    static constexpr const char *kName = "AIAssistantRoute";
    explicit AIAssistantRoute(std::string instanceId, bool isFullscreen = true, std::optional<std::string> clientId = {},
                              std::optional<std::string> contextLabel = {});
};

struct ProgramRouteArgs : RouteArgsOf<ProgramRouteArgs> {
    static constexpr const char *kClassName = "ProgramRouteArgs";
    std::optional<std::string> heroTag;
    std::shared_ptr<const Program> program;
    std::optional<std::string> programId;

    static auto fields()
    {
        using A = ProgramRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"heroTag", &A::heroTag}, ArgField{"program", &A::program},
                          ArgField{"programId", &A::programId}};
    }
    static std::shared_ptr<const ProgramRouteArgs> fromPath(const RouteData &);
};
struct ProgramRoute : RouteWithArgs<ProgramRoute, ProgramRouteArgs> {
    static constexpr const char *kName = "ProgramRoute";
    explicit ProgramRoute(std::shared_ptr<const Program> program = {}, std::optional<std::string> programId = {});
};

struct PresetRouteArgs : RouteArgsOf<PresetRouteArgs> {
    static constexpr const char *kClassName = "PresetRouteArgs";
    std::shared_ptr<const ExercisePreset> preset;
    std::optional<std::string> presetId;
    std::optional<std::string> startSectionId;
    /// The progression shown first.
    std::optional<std::string> startProgressionId;
    bool fetchFullPreset = true;
    bool showWorkoutControls = false;

    static auto fields()
    {
        using A = PresetRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"preset", &A::preset}, ArgField{"presetId", &A::presetId},
                          ArgField{"startSectionId", &A::startSectionId},
                          ArgField{"startProgressionId", &A::startProgressionId},
                          ArgField{"fetchFullPreset", &A::fetchFullPreset},
                          ArgField{"showWorkoutControls", &A::showWorkoutControls}};
    }
    static std::shared_ptr<const PresetRouteArgs> fromPath(const RouteData &);
};
struct PresetRoute : RouteWithArgs<PresetRoute, PresetRouteArgs> {
    static constexpr const char *kName = "PresetRoute";
    explicit PresetRoute(std::optional<std::string> presetId = {}, std::optional<std::string> startProgressionId = {},
                         bool showWorkoutControls = false);
};

/// The statistics of one exercise preset, opened over everything from a logged exercise.
struct BaseExerciseStatisticsRouteArgs : RouteArgsOf<BaseExerciseStatisticsRouteArgs> {
    static constexpr const char *kClassName = "BaseExerciseStatisticsRouteArgs";
    std::optional<std::string> presetId;
    /// The preset in effect when the page was asked for (a logged level merged into its exercise).
    std::shared_ptr<const ExercisePreset> preset;
    /// The user whose entries are shown (a coach's client); none means the signed-in user.
    std::optional<std::string> userId;

    static auto fields()
    {
        using A = BaseExerciseStatisticsRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"presetId", &A::presetId}, ArgField{"preset", &A::preset},
                          ArgField{"userId", &A::userId}};
    }
    static std::shared_ptr<const BaseExerciseStatisticsRouteArgs> fromPath(const RouteData &);
};
struct BaseExerciseStatisticsRoute : RouteWithArgs<BaseExerciseStatisticsRoute, BaseExerciseStatisticsRouteArgs> {
    static constexpr const char *kName = "BaseExerciseStatisticsRoute";
    explicit BaseExerciseStatisticsRoute(std::optional<std::string> presetId,
                                         std::shared_ptr<const ExercisePreset> preset = nullptr,
                                         std::optional<std::string> userId = std::nullopt);
};

/// Every exercise logged in the time frame of a statistics state, which the opener keeps alive.
struct AllLoggedExercisesRouteArgs : RouteArgsOf<AllLoggedExercisesRouteArgs> {
    static constexpr const char *kClassName = "AllLoggedExercisesRouteArgs";
    /// The state whose time frame the page shows and changes; none means the signed-in user's.
    statistics::ExerciseEntriesState *state = nullptr;

    static auto fields()
    {
        using A = AllLoggedExercisesRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"state", &A::state}};
    }
    static std::shared_ptr<const AllLoggedExercisesRouteArgs> fromPath(const RouteData &);
};
struct AllLoggedExercisesRoute : RouteWithArgs<AllLoggedExercisesRoute, AllLoggedExercisesRouteArgs> {
    static constexpr const char *kName = "AllLoggedExercisesRoute";
    explicit AllLoggedExercisesRoute(statistics::ExerciseEntriesState *state = nullptr);
};

/// The recording library over a statistics state, which the opener keeps alive.
struct ExerciseRecordingLibraryRouteArgs : RouteArgsOf<ExerciseRecordingLibraryRouteArgs> {
    static constexpr const char *kClassName = "ExerciseRecordingLibraryRouteArgs";
    /// The state whose recorded entries the page shows and pages on; none means the signed-in user's.
    statistics::ExerciseEntriesState *state = nullptr;

    static auto fields()
    {
        using A = ExerciseRecordingLibraryRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"state", &A::state}};
    }
    static std::shared_ptr<const ExerciseRecordingLibraryRouteArgs> fromPath(const RouteData &);
};
struct ExerciseRecordingLibraryRoute : RouteWithArgs<ExerciseRecordingLibraryRoute, ExerciseRecordingLibraryRouteArgs> {
    static constexpr const char *kName = "ExerciseRecordingLibraryRoute";
    explicit ExerciseRecordingLibraryRoute(statistics::ExerciseEntriesState *state = nullptr);
};

struct RoutineRouteArgs : RouteArgsOf<RoutineRouteArgs> {
    static constexpr const char *kClassName = "RoutineRouteArgs";
    std::shared_ptr<const Routine> routine;
    std::optional<std::string> routineId;
    std::optional<std::string> heroTag;
    bool isPreview = false;
    bool isCompact = false;
    std::function<void()> onEdit;
    std::function<void()> onClear;
    std::function<void()> onSwitchExercisePreference;
    ProgramPageState *programPageState = nullptr;
    std::shared_ptr<const ScheduleEntry> selectedScheduleEntry;
    RoutinePageState *routinePageState = nullptr;

    static auto fields()
    {
        using A = RoutineRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"routine", &A::routine}, ArgField{"routineId", &A::routineId},
                          ArgField{"heroTag", &A::heroTag}, ArgField{"isPreview", &A::isPreview},
                          ArgField{"isCompact", &A::isCompact}, ArgField{"onEdit", &A::onEdit},
                          ArgField{"onClear", &A::onClear},
                          ArgField{"onSwitchExercisePreference", &A::onSwitchExercisePreference},
                          ArgField{"programPageState", &A::programPageState},
                          ArgField{"selectedScheduleEntry", &A::selectedScheduleEntry},
                          ArgField{"routinePageState", &A::routinePageState}};
    }
    static std::shared_ptr<const RoutineRouteArgs> fromPath(const RouteData &);
};
struct RoutineRouteOptions {
    std::shared_ptr<const Routine> routine;
    std::optional<std::string> routineId;
    ProgramPageState *programPageState = nullptr;
    std::shared_ptr<const ScheduleEntry> selectedScheduleEntry;
    RoutinePageState *routinePageState = nullptr;
};
struct RoutineRoute : RouteWithArgs<RoutineRoute, RoutineRouteArgs> {
    static constexpr const char *kName = "RoutineRoute";
    using Options = RoutineRouteOptions;
    explicit RoutineRoute(Options options = {});
};

/// The log of one performed workout, by its thread or only the thread's id.
struct WorkoutLogRouteArgs : RouteArgsOf<WorkoutLogRouteArgs> {
    static constexpr const char *kClassName = "WorkoutLogRouteArgs";
    std::shared_ptr<const WorkoutThread> workoutThread;
    std::optional<std::string> workoutThreadId;
    /// Given by a schedule day that shows the log: clear the day, or mark it (un)completed.
    std::function<void()> onRemoveDay;
    std::function<void()> onMarkCompleted;
    std::optional<bool> isCompleted;
    bool showAppBar = true;
    /// Opened by the finish of the workout: its title, the Done button, confetti and the achievements.
    bool isAfterWorkout = false;

    static auto fields()
    {
        using A = WorkoutLogRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"workoutThread", &A::workoutThread},
                          ArgField{"workoutThreadId", &A::workoutThreadId}, ArgField{"onRemoveDay", &A::onRemoveDay},
                          ArgField{"onMarkCompleted", &A::onMarkCompleted}, ArgField{"isCompleted", &A::isCompleted},
                          ArgField{"showAppBar", &A::showAppBar}, ArgField{"isAfterWorkout", &A::isAfterWorkout}};
    }
    static std::shared_ptr<const WorkoutLogRouteArgs> fromPath(const RouteData &);
};
struct WorkoutLogRouteOptions {
    std::shared_ptr<const WorkoutThread> workoutThread;
    std::optional<std::string> workoutThreadId;
    std::function<void()> onRemoveDay;
    std::function<void()> onMarkCompleted;
    std::optional<bool> isCompleted;
    bool showAppBar = true;
    bool isAfterWorkout = false;
};
struct WorkoutLogRoute : RouteWithArgs<WorkoutLogRoute, WorkoutLogRouteArgs> {
    static constexpr const char *kName = "WorkoutLogRoute";
    using Options = WorkoutLogRouteOptions;
    /// The path names the thread: the given id, else the given thread's.
    explicit WorkoutLogRoute(Options options);
};

struct ExerciseSetNoteRouteArgs : RouteArgsOf<ExerciseSetNoteRouteArgs> {
    static constexpr const char *kClassName = "ExerciseSetNoteRouteArgs";
    std::optional<std::string> entryId;
    std::optional<std::string> setId;
    /// The athlete.
    std::optional<std::string> uid;
    std::shared_ptr<const BaseExerciseWorkout> exercise;
    std::shared_ptr<const ExerciseSet> exerciseSet;
    std::shared_ptr<const Message> submissionMessage;
    std::shared_ptr<const MessageThread> messageThread;
    bool isSubmissionPage = false;
    bool isPeek = false;
    /// Not a field of the route: a page opened from a link has no one to give the set back to.
    std::function<void(const ExerciseSet &set)> onSetChanged;

    static auto fields()
    {
        using A = ExerciseSetNoteRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"entryId", &A::entryId}, ArgField{"setId", &A::setId},
                          ArgField{"uid", &A::uid}, ArgField{"exercise", &A::exercise},
                          ArgField{"exerciseSet", &A::exerciseSet}, ArgField{"submissionMessage", &A::submissionMessage},
                          ArgField{"messageThread", &A::messageThread}, ArgField{"isSubmissionPage", &A::isSubmissionPage},
                          ArgField{"isPeek", &A::isPeek}};
    }
    static std::shared_ptr<const ExerciseSetNoteRouteArgs> fromPath(const RouteData &);
};
struct ExerciseSetNoteRouteOptions {
    std::optional<std::string> entryId;
    std::optional<std::string> setId;
    std::optional<std::string> uid;
    std::shared_ptr<const BaseExerciseWorkout> exercise;
    std::shared_ptr<const ExerciseSet> exerciseSet;
    std::shared_ptr<const Message> submissionMessage;
    std::shared_ptr<const MessageThread> messageThread;
    bool isSubmissionPage = false;
    std::function<void(const ExerciseSet &set)> onSetChanged;
};
struct ExerciseSetNoteRoute : RouteWithArgs<ExerciseSetNoteRoute, ExerciseSetNoteRouteArgs> {
    static constexpr const char *kName = "ExerciseSetNoteRoute";
    using Options = ExerciseSetNoteRouteOptions;
    explicit ExerciseSetNoteRoute(Options options);
};

/// One conversation: its thread (or only its id, from a link), the message whose reply thread is open and
/// the exercise it starts from; or, with a shared thread state, a discussion over another page's state with
/// the workout beside it.
struct ChatThreadRouteArgs : RouteArgsOf<ChatThreadRouteArgs> {
    static constexpr const char *kClassName = "ChatThreadRouteArgs";
    std::shared_ptr<const MessageThread> messageThread;
    std::optional<std::string> threadId;
    std::shared_ptr<const Message> rootMessage;
    std::shared_ptr<const BaseExerciseWorkout> initialExercise;
    std::shared_ptr<const ExerciseSet> initialExerciseSet;
    std::optional<std::string> selectedPresetId;
    bool showAppBar = true;
    ChatThreadState *chatThreadState = nullptr;
    std::optional<std::string> workoutThreadId;

    static auto fields()
    {
        using A = ChatThreadRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"messageThread", &A::messageThread},
                          ArgField{"threadId", &A::threadId}, ArgField{"rootMessage", &A::rootMessage},
                          ArgField{"initialExercise", &A::initialExercise},
                          ArgField{"initialExerciseSet", &A::initialExerciseSet},
                          ArgField{"selectedPresetId", &A::selectedPresetId}, ArgField{"showAppBar", &A::showAppBar},
                          ArgField{"chatThreadState", &A::chatThreadState},
                          ArgField{"workoutThreadId", &A::workoutThreadId}};
    }
    static std::shared_ptr<const ChatThreadRouteArgs> fromPath(const RouteData &);
};
struct ChatThreadRouteOptions {
    std::shared_ptr<const MessageThread> messageThread;
    std::shared_ptr<const Message> rootMessage;
    std::shared_ptr<const BaseExerciseWorkout> initialExercise;
    std::shared_ptr<const ExerciseSet> initialExerciseSet;
    std::optional<std::string> selectedPresetId;
    bool showAppBar = true;
    ChatThreadState *chatThreadState = nullptr;
    std::optional<std::string> workoutThreadId;
};
struct ChatThreadRoute : RouteWithArgs<ChatThreadRoute, ChatThreadRouteArgs> {
    static constexpr const char *kName = "ChatThreadRoute";
    using Options = ChatThreadRouteOptions;
    /// The path names the thread.
    explicit ChatThreadRoute(Options options);
};

struct CommunityRouteArgs : RouteArgsOf<CommunityRouteArgs> {
    static constexpr const char *kClassName = "CommunityRouteArgs";
    bool showAppBar = true;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &CommunityRouteArgs::key}, ArgField{"showAppBar", &CommunityRouteArgs::showAppBar}};
    }
};
struct CommunityRoute : RouteWithArgs<CommunityRoute, CommunityRouteArgs> {
    static constexpr const char *kName = "CommunityRoute";
    explicit CommunityRoute(bool showAppBar = true);
};

struct LectureListRouteArgs : RouteArgsOf<LectureListRouteArgs> {
    static constexpr const char *kClassName = "LectureListRouteArgs";
    bool hideAppBar = false;
    std::optional<std::string> appBarTitle;
    std::function<void(const Tutor &)> onLecture;

    static auto fields()
    {
        using A = LectureListRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"hideAppBar", &A::hideAppBar},
                          ArgField{"appBarTitle", &A::appBarTitle}, ArgField{"onLecture", &A::onLecture}};
    }
};
struct LectureListRoute : RouteWithArgs<LectureListRoute, LectureListRouteArgs> {
    static constexpr const char *kName = "LectureListRoute";
    LectureListRoute() : RouteWithArgs(std::make_shared<LectureListRouteArgs>()) {}
};

struct ProgramListRouteArgs : RouteArgsOf<ProgramListRouteArgs> {
    static constexpr const char *kClassName = "ProgramListRouteArgs";
    FilterOptions *initialFilter = nullptr;
    bool isHomePageAppBar = true;
    std::function<void(const Program &)> onSelected;
    std::optional<std::string> initialTabBarKey;
    bool allowFilter = true;
    bool allowAddNew = true;
    std::optional<std::string> appBarTitle;
    std::function<QQmlComponent *(const Program &)> itemWrapper;

    static auto fields()
    {
        using A = ProgramListRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"initialFilter", &A::initialFilter},
                          ArgField{"isHomePageAppBar", &A::isHomePageAppBar}, ArgField{"onSelected", &A::onSelected},
                          ArgField{"initialTabBarKey", &A::initialTabBarKey}, ArgField{"allowFilter", &A::allowFilter},
                          ArgField{"allowAddNew", &A::allowAddNew}, ArgField{"appBarTitle", &A::appBarTitle},
                          ArgField{"itemWrapper", &A::itemWrapper}};
    }
};
struct ProgramListRoute : RouteWithArgs<ProgramListRoute, ProgramListRouteArgs> {
    static constexpr const char *kName = "ProgramListRoute";
    explicit ProgramListRoute(std::optional<std::string> key = {}, std::optional<std::string> appBarTitle = {});
};

struct ExercisePresetListRouteArgs : RouteArgsOf<ExercisePresetListRouteArgs> {
    static constexpr const char *kClassName = "ExercisePresetListRouteArgs";
    bool allowAddPreset = false;
    bool isHomePageAppBar = false;
    bool allowExerciseWithoutPreset = false;
    std::optional<std::string> appBarTitle;
    /// A tapped preset with the search field's text as typed.
    std::function<void(const ExercisePreset &, const std::string &searchText)> onPreset;
    /// The view shown before the first preset.
    QQmlComponent *leadingItem = nullptr;
    bool hideAppBar = false;
    bool allowDrag = false;
    /// "New Exercise" with a blank preset and the search field's text as typed.
    std::function<void(const ExercisePreset &, const std::string &searchText)> onNewPreset;

    static auto fields()
    {
        using A = ExercisePresetListRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"allowAddPreset", &A::allowAddPreset},
                          ArgField{"isHomePageAppBar", &A::isHomePageAppBar},
                          ArgField{"allowExerciseWithoutPreset", &A::allowExerciseWithoutPreset},
                          ArgField{"appBarTitle", &A::appBarTitle}, ArgField{"onPreset", &A::onPreset},
                          ArgField{"leadingItem", &A::leadingItem}, ArgField{"hideAppBar", &A::hideAppBar},
                          ArgField{"allowDrag", &A::allowDrag}, ArgField{"onNewPreset", &A::onNewPreset}};
    }
};
struct ExercisePresetListRoute : RouteWithArgs<ExercisePresetListRoute, ExercisePresetListRouteArgs> {
    static constexpr const char *kName = "ExercisePresetListRoute";
    explicit ExercisePresetListRoute(std::optional<std::string> key = {}, std::optional<std::string> appBarTitle = {},
                                     bool hideAppBar = false);
};

struct RoutineListRouteArgs : RouteArgsOf<RoutineListRouteArgs> {
    static constexpr const char *kClassName = "RoutineListRouteArgs";
    FilterOptions *initialFilter = nullptr;
    bool isHomePageAppBar = true;
    std::function<void(const Routine &)> onSelected;
    std::optional<std::string> initialTabBarKey;
    bool allowFilter = true;
    bool allowAddRoutine = true;
    std::optional<std::string> appBarTitle;
    std::function<QQmlComponent *(const Routine &)> routineItemWrapper;
    bool showCtas = true;
    bool startWithCategories = false;

    static auto fields()
    {
        using A = RoutineListRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"initialFilter", &A::initialFilter},
                          ArgField{"isHomePageAppBar", &A::isHomePageAppBar}, ArgField{"onSelected", &A::onSelected},
                          ArgField{"initialTabBarKey", &A::initialTabBarKey}, ArgField{"allowFilter", &A::allowFilter},
                          ArgField{"allowAddRoutine", &A::allowAddRoutine}, ArgField{"appBarTitle", &A::appBarTitle},
                          ArgField{"routineItemWrapper", &A::routineItemWrapper}, ArgField{"showCtas", &A::showCtas},
                          ArgField{"startWithCategories", &A::startWithCategories}};
    }
};
struct RoutineListRoute : RouteWithArgs<RoutineListRoute, RoutineListRouteArgs> {
    static constexpr const char *kName = "RoutineListRoute";
    /// With onSelected the list is a picker that hands the chosen routine over.
    explicit RoutineListRoute(std::optional<std::string> key = {}, FilterOptions *initialFilter = nullptr,
                              bool isHomePageAppBar = true, std::optional<std::string> appBarTitle = {},
                              std::function<void(const Routine &)> onSelected = {});
};

/// The routine list in picker mode as a full-screen page of its own, titled, over the page that asked for it:
/// a coach's schedule editor or client page picks from it without leaving the workspace for the tabs.
struct RoutinePickerRoute : RouteWithArgs<RoutinePickerRoute, RoutineListRouteArgs> {
    static constexpr const char *kName = "RoutinePickerRoute";
    RoutinePickerRoute(std::string appBarTitle, std::function<void(const Routine &)> onSelected);
};

struct ContentRouteArgs : RouteArgsOf<ContentRouteArgs> {
    static constexpr const char *kClassName = "ContentRouteArgs";
    FilterOptions *initialFilter = nullptr;
    bool isHomePageAppBar = true;
    bool allowFilter = true;
    std::optional<std::string> appBarTitle;
    bool allowAddRoutine = true;
    std::function<void(const Routine &)> onSelected;
    std::optional<std::string> initialTabBarKey;

    static auto fields()
    {
        using A = ContentRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"initialFilter", &A::initialFilter},
                          ArgField{"isHomePageAppBar", &A::isHomePageAppBar}, ArgField{"allowFilter", &A::allowFilter},
                          ArgField{"appBarTitle", &A::appBarTitle}, ArgField{"allowAddRoutine", &A::allowAddRoutine},
                          ArgField{"onSelected", &A::onSelected}, ArgField{"initialTabBarKey", &A::initialTabBarKey}};
    }
};
struct ContentRoute : RouteWithArgs<ContentRoute, ContentRouteArgs> {
    static constexpr const char *kName = "ContentRoute";
    ContentRoute() : RouteWithArgs(std::make_shared<ContentRouteArgs>()) {}
};

struct SupportRouteArgs : RouteArgsOf<SupportRouteArgs> {
    static constexpr const char *kClassName = "SupportRouteArgs";
    bool isFeedback = false;
    /// The error being reported, as its text.
    std::optional<std::string> error;
    std::optional<std::string> stacktrace;
    /// The support subject to preselect.
    std::optional<std::string> initialSubject;

    static auto fields()
    {
        using A = SupportRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"isFeedback", &A::isFeedback}, ArgField{"error", &A::error},
                          ArgField{"stacktrace", &A::stacktrace}, ArgField{"initialSubject", &A::initialSubject}};
    }
};
struct SupportRoute : RouteWithArgs<SupportRoute, SupportRouteArgs> {
    static constexpr const char *kName = "SupportRoute";
    explicit SupportRoute(std::optional<std::string> error = {}, std::optional<std::string> stacktrace = {},
                          std::optional<std::string> initialSubject = {});
};

struct QuestionnaireRouteArgs : RouteArgsOf<QuestionnaireRouteArgs> {
    static constexpr const char *kClassName = "QuestionnaireRouteArgs";
    /// The answers to start from.
    std::optional<QuestionnaireAnswers> questionnaireOverride;
    /// The user whose program is made.
    std::optional<std::string> uid;
    bool fromLanding = false;

    static auto fields()
    {
        using A = QuestionnaireRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"questionnaireOverride", &A::questionnaireOverride},
                          ArgField{"uid", &A::uid}, ArgField{"fromLanding", &A::fromLanding}};
    }
};
struct QuestionnaireRoute : RouteWithArgs<QuestionnaireRoute, QuestionnaireRouteArgs> {
    static constexpr const char *kName = "QuestionnaireRoute";
    explicit QuestionnaireRoute(std::optional<QuestionnaireAnswers> questionnaireOverride = {},
                                std::optional<std::string> uid = {}, bool fromLanding = false);
};

struct SignUpRouteArgs : RouteArgsOf<SignUpRouteArgs> {
    static constexpr const char *kClassName = "SignUpRouteArgs";
    bool shouldPop = false;
    bool dense = false;
    bool showSignupMethods = false;

    static auto fields()
    {
        using A = SignUpRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"shouldPop", &A::shouldPop}, ArgField{"dense", &A::dense},
                          ArgField{"showSignupMethods", &A::showSignupMethods}};
    }
};
struct SignUpRoute : RouteWithArgs<SignUpRoute, SignUpRouteArgs> {
    static constexpr const char *kName = "SignUpRoute";
    explicit SignUpRoute(bool shouldPop = false);
};

struct LoginRouteArgs : RouteArgsOf<LoginRouteArgs> {
    static constexpr const char *kClassName = "LoginRouteArgs";
    bool shouldPop = false;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &LoginRouteArgs::key}, ArgField{"shouldPop", &LoginRouteArgs::shouldPop}};
    }
};
struct LoginRoute : RouteWithArgs<LoginRoute, LoginRouteArgs> {
    static constexpr const char *kName = "LoginRoute";
    explicit LoginRoute(bool shouldPop = false);
};

struct LandingRouteArgs : RouteArgsOf<LandingRouteArgs> {
    static constexpr const char *kClassName = "LandingRouteArgs";
    bool shouldPop = false;
    bool initialSignup = false;

    static auto fields()
    {
        using A = LandingRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"shouldPop", &A::shouldPop},
                          ArgField{"initialSignup", &A::initialSignup}};
    }
    /// "initialSignup" is on only when the location's query says "true", in any case.
    static std::shared_ptr<const LandingRouteArgs> fromPath(const RouteData &);
};
struct LandingRoute : RouteWithArgs<LandingRoute, LandingRouteArgs> {
    static constexpr const char *kName = "LandingRoute";
    /// Records the query parameter "initialSignup" as false: no caller opens the sign-up form directly.
    explicit LandingRoute(bool shouldPop = false);
};

/// The nutrition program in full, over the answers its opener gives. Opened by value only: its path names no
/// questionnaire.
struct NutritionProgramRouteArgs : RouteArgsOf<NutritionProgramRouteArgs> {
    static constexpr const char *kClassName = "NutritionProgramRouteArgs";
    std::shared_ptr<const Json> questionnaire;
    /// Takes the answers the page's editor saved; the opener puts them where they belong and fails when it
    /// could not (the editor then stays open on them).
    std::function<QFuture<void>(const Json &)> onSave;
    /// The data editor alone, for answers from which no plan can be computed yet: leaving it closes the route.
    bool opensEditor = false;

    static auto fields()
    {
        using A = NutritionProgramRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"questionnaire", &A::questionnaire},
                          ArgField{"onSave", &A::onSave}, ArgField{"opensEditor", &A::opensEditor}};
    }
};
struct NutritionProgramRoute : RouteWithArgs<NutritionProgramRoute, NutritionProgramRouteArgs> {
    static constexpr const char *kName = "NutritionProgramRoute";
    NutritionProgramRoute(Json questionnaire, std::function<QFuture<void>(const Json &)> onSave, bool opensEditor = false);
};

/// The form page over a form map, or over the submission of an id that it loads itself. Opened by value only.
struct AssessmentFormRouteArgs : RouteArgsOf<AssessmentFormRouteArgs> {
    static constexpr const char *kClassName = "AssessmentFormRouteArgs";
    std::shared_ptr<const Json> submission;
    std::optional<std::string> submissionId;
    bool allowSubmit = false;

    static auto fields()
    {
        using A = AssessmentFormRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"submission", &A::submission},
                          ArgField{"submissionId", &A::submissionId}, ArgField{"allowSubmit", &A::allowSubmit}};
    }
};
struct AssessmentFormRoute : RouteWithArgs<AssessmentFormRoute, AssessmentFormRouteArgs> {
    static constexpr const char *kName = "AssessmentFormRoute";
    AssessmentFormRoute(std::optional<Json> submission, std::optional<std::string> submissionId, bool allowSubmit);
};

/// The signed-in client's page of the form assigned to them. Opened by value only.
struct UserAssessmentFormRouteArgs : RouteArgsOf<UserAssessmentFormRouteArgs> {
    static constexpr const char *kClassName = "UserAssessmentFormRouteArgs";
    std::shared_ptr<const Json> assessmentForm;

    static auto fields()
    {
        using A = UserAssessmentFormRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"assessmentForm", &A::assessmentForm}};
    }
};
struct UserAssessmentFormRoute : RouteWithArgs<UserAssessmentFormRoute, UserAssessmentFormRouteArgs> {
    static constexpr const char *kName = "UserAssessmentFormRoute";
    explicit UserAssessmentFormRoute(std::optional<Json> assessmentForm);
};

} // namespace movara
