#pragma once

#include <memory>

namespace movara {

class AppBarState;
class AssessmentFormEditor;
class AssistantConversations;
class ChatPages;
class ContentLibraries;
class ContentSearchDialogs;
class CurrentWorkoutCard;
class CustomRatingPrompt;
class ExerciseEditors;
class ExerciseSwap;
class IPresetPicker;
class ImageEditing;
class KitListFeedback;
class KitRatingPromptDialogs;
class Members;
class OrganizationStart;
class ProfileEditor;
class ProgramPageStates;
class ProgramQuestionnaires;
class RootContext;
class RoutineEditors;
class RoutinePages;
class SetNotePages;
class StandaloneSubmissions;
class StatisticsPages;
class UpcomingWorkouts;
class WorkoutLogPages;
class WorkoutPageWiring;
class WorkoutReminders;

/// The frame's services that several page families share: each is made once, on first use unless the frame
/// needs it from the start, over the root context, and lives as long as the frame. An installer reaches
/// them through the context; none of them belongs to the root view's state.
class RootServices {
public:
    explicit RootServices(RootContext &root);
    ~RootServices();
    RootServices(const RootServices &) = delete;
    RootServices &operator=(const RootServices &) = delete;

    /// The bar above the client app's pages, installed for the views from the start.
    AppBarState &appBar() { return *m_appBar; }
    /// Asks for a review at moments of success, with its dialogs above the pages.
    CustomRatingPrompt &ratingPrompt() { return *m_ratingPrompt; }
    /// The annotation editor on video frames and pictures, over this window.
    ImageEditing &imageEditing();
    /// What the list views of the workspace ask of the user, through the frame's dialogs.
    KitListFeedback &listFeedback();
    /// The library page as a picker of one preset: the exercise editors and a standalone submission pick
    /// through the same one.
    IPresetPicker &presetPicker();

    AssessmentFormEditor &assessmentFormEditor();
    AssistantConversations &assistants();
    ChatPages &chatPages();
    ContentLibraries &contentLibraries();
    ContentSearchDialogs &contentSearch();
    CurrentWorkoutCard &currentWorkout();
    ExerciseEditors &exerciseEditors();
    ExerciseSwap &exerciseSwap();
    Members &members();
    OrganizationStart &organizationStart();
    ProfileEditor &profileEditor();
    ProgramPageStates &programPageStates();
    ProgramQuestionnaires &questionnaires();
    RoutineEditors &routineEditors();
    RoutinePages &routinePages();
    SetNotePages &setNotePages();
    StandaloneSubmissions &standaloneSubmissions();
    StatisticsPages &statisticsPages();
    UpcomingWorkouts &upcomingWorkouts();
    WorkoutLogPages &workoutLogPages();
    WorkoutPageWiring &workoutPage();
    WorkoutReminders &reminders();

private:
    RootContext &m_root;
    // Destroyed in the reverse order of these lines, as the root view's state destroyed them.
    std::unique_ptr<ContentSearchDialogs> m_contentSearch;
    std::unique_ptr<ImageEditing> m_imageEditing;
    std::unique_ptr<KitRatingPromptDialogs> m_ratingDialogs;
    std::unique_ptr<CustomRatingPrompt> m_ratingPrompt;
    std::unique_ptr<AppBarState> m_appBar;
    std::unique_ptr<WorkoutPageWiring> m_workoutPage;
    std::unique_ptr<KitListFeedback> m_listFeedback;
    std::unique_ptr<IPresetPicker> m_presetPicker;
    std::unique_ptr<ExerciseEditors> m_exerciseEditors;
    std::unique_ptr<AssessmentFormEditor> m_assessmentFormEditor;
    std::unique_ptr<AssistantConversations> m_assistants;
    std::unique_ptr<ChatPages> m_chatPages;
    std::unique_ptr<ContentLibraries> m_contentLibraries;
    std::unique_ptr<CurrentWorkoutCard> m_currentWorkout;
    std::unique_ptr<ExerciseSwap> m_exerciseSwap;
    std::unique_ptr<Members> m_members;
    std::unique_ptr<OrganizationStart> m_organizationStart;
    std::unique_ptr<ProfileEditor> m_profileEditor;
    std::unique_ptr<ProgramPageStates> m_programPageStates;
    std::unique_ptr<ProgramQuestionnaires> m_questionnaires;
    std::unique_ptr<RoutineEditors> m_routineEditors;
    std::unique_ptr<RoutinePages> m_routinePages;
    std::unique_ptr<SetNotePages> m_setNotePages;
    std::unique_ptr<StandaloneSubmissions> m_standaloneSubmissions;
    std::unique_ptr<StatisticsPages> m_statisticsPages;
    std::unique_ptr<UpcomingWorkouts> m_upcomingWorkouts;
    std::unique_ptr<WorkoutLogPages> m_workoutLogPages;
    std::unique_ptr<WorkoutReminders> m_reminders;
};

} // namespace movara
