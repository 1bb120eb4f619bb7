#include "auto_router/client-routes.h"

#include <algorithm>
#include <cctype>

namespace movara {


std::shared_ptr<const CategoryWorkoutsRouteArgs> CategoryWorkoutsRouteArgs::fromPath(const RouteData &data,
                                                                                     const CategoryLookup &categories)
{
    const std::string categoryId = data.requiredPathParam("categoryId");
    const auto category = categories ? categories(categoryId) : std::nullopt;
    if (!category)
        throw UnknownCategoryError(categoryId);
    return makeRouteArgs<CategoryWorkoutsRouteArgs>([&](CategoryWorkoutsRouteArgs &args) {
        args.categoryName = category->name.value_or("");
        args.routineIds = category->routineIds.value_or(std::vector<std::string>{});
    });
}

CategoryWorkoutsRoute::CategoryWorkoutsRoute(std::string categoryName, std::vector<std::string> routineIds,
                                             std::optional<std::string> categoryId)
    : RouteWithArgs(makeRouteArgs<CategoryWorkoutsRouteArgs>([&](CategoryWorkoutsRouteArgs &args) {
                        args.categoryName = std::move(categoryName);
                        args.routineIds = std::move(routineIds);
                    }),
                    optionalParam("categoryId", categoryId))
{
}

std::shared_ptr<const PostRouteArgs> PostRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<PostRouteArgs>([&](PostRouteArgs &args) { args.postId = data.requiredPathParam("id"); });
}

PostRoute::PostRoute(std::string postId)
    : RouteWithArgs(makeRouteArgs<PostRouteArgs>([&](PostRouteArgs &args) { args.postId = postId; }), {{"id", postId}})
{
}

std::shared_ptr<const ScheduleRouteArgs> ScheduleRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<ScheduleRouteArgs>([&](ScheduleRouteArgs &args) { args.id = data.requiredPathParam("id"); });
}

ScheduleRoute::ScheduleRoute(std::string id, Options options)
    : RouteWithArgs(makeRouteArgs<ScheduleRouteArgs>([&](ScheduleRouteArgs &args) {
                        args.id = id;
                        args.schedule = std::move(options.schedule);
                        args.isResult = options.isResult;
                        args.initialIsEditing = options.initialIsEditing;
                        args.tempQuestionnaire = std::move(options.tempQuestionnaire);
                        args.isAdjustment = options.isAdjustment;
                        args.onSave = std::move(options.onSave);
                        args.isDuplicating = options.isDuplicating;
                    }),
                    {{"id", id}})
{
}

std::shared_ptr<const LectureRouteArgs> LectureRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<LectureRouteArgs>([&](LectureRouteArgs &args) { args.lectureId = data.requiredPathParam("id"); });
}

LectureRoute::LectureRoute(std::string lectureId)
    : RouteWithArgs(makeRouteArgs<LectureRouteArgs>([&](LectureRouteArgs &args) { args.lectureId = lectureId; }),
                    {{"id", lectureId}})
{
}

std::shared_ptr<const AIAssistantRouteArgs> AIAssistantRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<AIAssistantRouteArgs>([&](AIAssistantRouteArgs &args) {
        args.instanceId = data.requiredPathParam("instanceId");
        args.isFullscreen = true;
    });
}

AIAssistantRoute::AIAssistantRoute(std::string instanceId, bool isFullscreen, std::optional<std::string> clientId,
                                   std::optional<std::string> contextLabel)
    : RouteWithArgs(makeRouteArgs<AIAssistantRouteArgs>([&](AIAssistantRouteArgs &args) {
                        args.instanceId = instanceId;
                        args.isFullscreen = isFullscreen;
                        args.clientId = std::move(clientId);
                        args.contextLabel = std::move(contextLabel);
                    }),
                    {{"instanceId", instanceId}})
{
}

std::shared_ptr<const ProgramRouteArgs> ProgramRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<ProgramRouteArgs>([&](ProgramRouteArgs &args) { args.programId = data.pathParam("id"); });
}

ProgramRoute::ProgramRoute(std::shared_ptr<const Program> program, std::optional<std::string> programId)
    : RouteWithArgs(makeRouteArgs<ProgramRouteArgs>([&](ProgramRouteArgs &args) {
                        args.program = std::move(program);
                        args.programId = programId;
                    }),
                    optionalParam("id", programId))
{
}

std::shared_ptr<const PresetRouteArgs> PresetRouteArgs::fromPath(const RouteData &data)
{
    // A copied progression link names the progression to arrive at.
    return makeRouteArgs<PresetRouteArgs>([&](PresetRouteArgs &args) {
        args.presetId = data.pathParam("id");
        args.startProgressionId = data.queryParam("progression");
    });
}

PresetRoute::PresetRoute(std::optional<std::string> presetId, std::optional<std::string> startProgressionId,
                         bool showWorkoutControls)
    : RouteWithArgs(makeRouteArgs<PresetRouteArgs>([&](PresetRouteArgs &args) {
                        args.presetId = presetId;
                        args.startProgressionId = std::move(startProgressionId);
                        args.showWorkoutControls = showWorkoutControls;
                    }),
                    optionalParam("id", presetId))
{
}

std::shared_ptr<const BaseExerciseStatisticsRouteArgs> BaseExerciseStatisticsRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<BaseExerciseStatisticsRouteArgs>(
        [&](BaseExerciseStatisticsRouteArgs &args) { args.presetId = data.pathParam("presetId"); });
}

BaseExerciseStatisticsRoute::BaseExerciseStatisticsRoute(std::optional<std::string> presetId,
                                                         std::shared_ptr<const ExercisePreset> preset,
                                                         std::optional<std::string> userId)
    : RouteWithArgs(makeRouteArgs<BaseExerciseStatisticsRouteArgs>([&](BaseExerciseStatisticsRouteArgs &args) {
                        args.presetId = presetId;
                        args.preset = std::move(preset);
                        args.userId = std::move(userId);
                    }),
                    optionalParam("presetId", presetId))
{
}

std::shared_ptr<const AllLoggedExercisesRouteArgs> AllLoggedExercisesRouteArgs::fromPath(const RouteData &)
{
    return makeRouteArgs<AllLoggedExercisesRouteArgs>([](AllLoggedExercisesRouteArgs &) {});
}

std::shared_ptr<const ExerciseRecordingLibraryRouteArgs> ExerciseRecordingLibraryRouteArgs::fromPath(const RouteData &)
{
    return makeRouteArgs<ExerciseRecordingLibraryRouteArgs>([](ExerciseRecordingLibraryRouteArgs &) {});
}

ExerciseRecordingLibraryRoute::ExerciseRecordingLibraryRoute(statistics::ExerciseEntriesState *state)
    : RouteWithArgs(makeRouteArgs<ExerciseRecordingLibraryRouteArgs>(
          [&](ExerciseRecordingLibraryRouteArgs &args) { args.state = state; }))
{
}

AllLoggedExercisesRoute::AllLoggedExercisesRoute(statistics::ExerciseEntriesState *state)
    : RouteWithArgs(makeRouteArgs<AllLoggedExercisesRouteArgs>([&](AllLoggedExercisesRouteArgs &args) { args.state = state; }))
{
}

std::shared_ptr<const RoutineRouteArgs> RoutineRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<RoutineRouteArgs>([&](RoutineRouteArgs &args) { args.routineId = data.pathParam("id"); });
}

RoutineRoute::RoutineRoute(Options options)
    : RouteWithArgs(makeRouteArgs<RoutineRouteArgs>([&](RoutineRouteArgs &args) {
                        args.routine = options.routine;
                        args.routineId = options.routineId;
                        args.programPageState = options.programPageState;
                        args.selectedScheduleEntry = options.selectedScheduleEntry;
                        args.routinePageState = options.routinePageState;
                    }),
                    optionalParam("id", options.routineId))
{
}

std::shared_ptr<const WorkoutLogRouteArgs> WorkoutLogRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<WorkoutLogRouteArgs>(
        [&](WorkoutLogRouteArgs &args) { args.workoutThreadId = data.pathParam("id"); });
}

WorkoutLogRoute::WorkoutLogRoute(Options options)
    : RouteWithArgs(makeRouteArgs<WorkoutLogRouteArgs>([&](WorkoutLogRouteArgs &args) {
                        args.workoutThread = options.workoutThread;
                        args.workoutThreadId = options.workoutThreadId;
                        args.onRemoveDay = options.onRemoveDay;
                        args.onMarkCompleted = options.onMarkCompleted;
                        args.isCompleted = options.isCompleted;
                        args.showAppBar = options.showAppBar;
                        args.isAfterWorkout = options.isAfterWorkout;
                    }),
                    optionalParam("id", options.workoutThreadId ? options.workoutThreadId
                                        : options.workoutThread ? std::optional<std::string>(options.workoutThread->id)
                                                                : std::nullopt))
{
}

std::shared_ptr<const ChatThreadRouteArgs> ChatThreadRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<ChatThreadRouteArgs>([&](ChatThreadRouteArgs &args) { args.threadId = data.pathParam("threadId"); });
}

ChatThreadRoute::ChatThreadRoute(Options options)
    : RouteWithArgs(makeRouteArgs<ChatThreadRouteArgs>([&](ChatThreadRouteArgs &args) {
                        args.messageThread = options.messageThread;
                        args.threadId = options.messageThread ? std::optional<std::string>(options.messageThread->id)
                                                              : std::nullopt;
                        args.rootMessage = options.rootMessage;
                        args.initialExercise = options.initialExercise;
                        args.initialExerciseSet = options.initialExerciseSet;
                        args.selectedPresetId = options.selectedPresetId;
                        args.showAppBar = options.showAppBar;
                        args.chatThreadState = options.chatThreadState;
                        args.workoutThreadId = options.workoutThreadId;
                    }),
                    optionalParam("threadId", options.messageThread ? std::optional<std::string>(options.messageThread->id)
                                                                    : std::nullopt))
{
}

std::shared_ptr<const ExerciseSetNoteRouteArgs> ExerciseSetNoteRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<ExerciseSetNoteRouteArgs>([&](ExerciseSetNoteRouteArgs &args) {
        args.entryId = data.pathParam("entryId");
        args.setId = data.pathParam("setId");
        args.uid = data.pathParam("uid");
    });
}

ExerciseSetNoteRoute::ExerciseSetNoteRoute(Options options)
    : RouteWithArgs(makeRouteArgs<ExerciseSetNoteRouteArgs>([&](ExerciseSetNoteRouteArgs &args) {
                        args.entryId = options.entryId;
                        args.setId = options.setId;
                        args.uid = options.uid;
                        args.exercise = options.exercise;
                        args.exerciseSet = options.exerciseSet;
                        args.submissionMessage = options.submissionMessage;
                        args.messageThread = options.messageThread;
                        args.isSubmissionPage = options.isSubmissionPage;
                        args.onSetChanged = options.onSetChanged;
                    }),
                    [&] {
                        RouteParams params = optionalParam("entryId", options.entryId);
                        params.merge(optionalParam("setId", options.setId));
                        params.merge(optionalParam("uid", options.uid));
                        return params;
                    }())
{
}

CommunityRoute::CommunityRoute(bool showAppBar)
    : RouteWithArgs(makeRouteArgs<CommunityRouteArgs>([&](CommunityRouteArgs &args) { args.showAppBar = showAppBar; }))
{
}

ProgramListRoute::ProgramListRoute(std::optional<std::string> key, std::optional<std::string> appBarTitle)
    : RouteWithArgs(makeRouteArgs<ProgramListRouteArgs>([&](ProgramListRouteArgs &args) {
          args.key = std::move(key);
          args.appBarTitle = std::move(appBarTitle);
      }))
{
}

ExercisePresetListRoute::ExercisePresetListRoute(std::optional<std::string> key, std::optional<std::string> appBarTitle,
                                                 bool hideAppBar)
    : RouteWithArgs(makeRouteArgs<ExercisePresetListRouteArgs>([&](ExercisePresetListRouteArgs &args) {
          args.key = std::move(key);
          args.appBarTitle = std::move(appBarTitle);
          args.hideAppBar = hideAppBar;
      }))
{
}

RoutineListRoute::RoutineListRoute(std::optional<std::string> key, FilterOptions *initialFilter, bool isHomePageAppBar,
                                   std::optional<std::string> appBarTitle, std::function<void(const Routine &)> onSelected)
    : RouteWithArgs(makeRouteArgs<RoutineListRouteArgs>([&](RoutineListRouteArgs &args) {
          args.key = std::move(key);
          args.initialFilter = initialFilter;
          args.isHomePageAppBar = isHomePageAppBar;
          args.appBarTitle = std::move(appBarTitle);
          args.onSelected = std::move(onSelected);
      }))
{
}

RoutinePickerRoute::RoutinePickerRoute(std::string appBarTitle, std::function<void(const Routine &)> onSelected)
    : RouteWithArgs(makeRouteArgs<RoutineListRouteArgs>([&](RoutineListRouteArgs &args) {
          args.isHomePageAppBar = false;
          args.appBarTitle = std::move(appBarTitle);
          args.onSelected = std::move(onSelected);
          args.allowFilter = true;
          args.showCtas = false;
          args.startWithCategories = false;
      }))
{
}

SupportRoute::SupportRoute(std::optional<std::string> error, std::optional<std::string> stacktrace,
                           std::optional<std::string> initialSubject)
    : RouteWithArgs(makeRouteArgs<SupportRouteArgs>([&](SupportRouteArgs &args) {
          args.error = std::move(error);
          args.stacktrace = std::move(stacktrace);
          args.initialSubject = std::move(initialSubject);
      }))
{
}

QuestionnaireRoute::QuestionnaireRoute(std::optional<QuestionnaireAnswers> questionnaireOverride,
                                       std::optional<std::string> uid, bool fromLanding)
    : RouteWithArgs(makeRouteArgs<QuestionnaireRouteArgs>([&](QuestionnaireRouteArgs &args) {
          args.questionnaireOverride = std::move(questionnaireOverride);
          args.uid = std::move(uid);
          args.fromLanding = fromLanding;
      }))
{
}

SignUpRoute::SignUpRoute(bool shouldPop)
    : RouteWithArgs(makeRouteArgs<SignUpRouteArgs>([&](SignUpRouteArgs &args) { args.shouldPop = shouldPop; }))
{
}

LoginRoute::LoginRoute(bool shouldPop)
    : RouteWithArgs(makeRouteArgs<LoginRouteArgs>([&](LoginRouteArgs &args) { args.shouldPop = shouldPop; }))
{
}

std::shared_ptr<const LandingRouteArgs> LandingRouteArgs::fromPath(const RouteData &data)
{
    std::string initialSignup = data.queryParam("initialSignup").value_or("");
    std::transform(initialSignup.begin(), initialSignup.end(), initialSignup.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return makeRouteArgs<LandingRouteArgs>([&](LandingRouteArgs &args) { args.initialSignup = initialSignup == "true"; });
}

LandingRoute::LandingRoute(bool shouldPop)
    : RouteWithArgs(makeRouteArgs<LandingRouteArgs>([&](LandingRouteArgs &args) { args.shouldPop = shouldPop; }))
{
    queryParams = {{"initialSignup", "false"}};
}

NutritionProgramRoute::NutritionProgramRoute(Json questionnaire, std::function<QFuture<void>(const Json &)> onSave,
                                             bool opensEditor)
    : RouteWithArgs(makeRouteArgs<NutritionProgramRouteArgs>([&](NutritionProgramRouteArgs &args) {
          args.questionnaire = std::make_shared<const Json>(std::move(questionnaire));
          args.onSave = std::move(onSave);
          args.opensEditor = opensEditor;
      }))
{
}

AssessmentFormRoute::AssessmentFormRoute(std::optional<Json> submission, std::optional<std::string> submissionId,
                                         bool allowSubmit)
    : RouteWithArgs(makeRouteArgs<AssessmentFormRouteArgs>([&](AssessmentFormRouteArgs &args) {
          if (submission)
              args.submission = std::make_shared<const Json>(std::move(*submission));
          args.submissionId = std::move(submissionId);
          args.allowSubmit = allowSubmit;
      }))
{
}

UserAssessmentFormRoute::UserAssessmentFormRoute(std::optional<Json> assessmentForm)
    : RouteWithArgs(makeRouteArgs<UserAssessmentFormRouteArgs>([&](UserAssessmentFormRouteArgs &args) {
          if (assessmentForm)
              args.assessmentForm = std::make_shared<const Json>(std::move(*assessmentForm));
      }))
{
}

} // namespace movara
