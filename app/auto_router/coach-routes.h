#pragma once

#include "auto_router/route-class.h"
#include "models/assessment-form-template.model.h"
#include "models/course.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/schedule.model.h"
#include "models/tutor.model.h"
#include "models/user.model.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QQmlComponent;

namespace movara {

struct AiConversationLog;

// The route classes of the coach workspace, the client page, the editors and the organisation pages.
// Each argument record lists its fields in declaration order, which is also the order of its text form.

struct CoachingNavigationRoute : PlainRoute<CoachingNavigationRoute> { static constexpr const char *kName = "CoachingNavigationRoute"; };
struct CoachHomeRoute : PlainRoute<CoachHomeRoute> { static constexpr const char *kName = "CoachHomeRoute"; };
struct CoachPresetsListRoute : PlainRoute<CoachPresetsListRoute> { static constexpr const char *kName = "CoachPresetsListRoute"; };
struct CoachingAssessmentListRoute : PlainRoute<CoachingAssessmentListRoute> { static constexpr const char *kName = "CoachingAssessmentListRoute"; };
struct CoachingCommunityRoute : PlainRoute<CoachingCommunityRoute> { static constexpr const char *kName = "CoachingCommunityRoute"; };
struct CoachingKnowledgeListRoute : PlainRoute<CoachingKnowledgeListRoute> { static constexpr const char *kName = "CoachingKnowledgeListRoute"; };
struct OrganizationEditRoute : PlainRoute<OrganizationEditRoute> { static constexpr const char *kName = "OrganizationEditRoute"; };
struct OrganizationLandingEditRoute : PlainRoute<OrganizationLandingEditRoute> { static constexpr const char *kName = "OrganizationLandingEditRoute"; };
struct OrganizationProductsManagementRoute : PlainRoute<OrganizationProductsManagementRoute> { static constexpr const char *kName = "OrganizationProductsManagementRoute"; };
struct CoachingChatThreadListRoute : PlainRoute<CoachingChatThreadListRoute> { static constexpr const char *kName = "CoachingChatThreadListRoute"; };
struct CoachingAutomationRoute : PlainRoute<CoachingAutomationRoute> { static constexpr const char *kName = "CoachingAutomationRoute"; };
struct CoachingServicesRoute : PlainRoute<CoachingServicesRoute> { static constexpr const char *kName = "CoachingServicesRoute"; };
struct CoachingMapRoute : PlainRoute<CoachingMapRoute> { static constexpr const char *kName = "CoachingMapRoute"; };
struct AdminDashboardRoute : PlainRoute<AdminDashboardRoute> { static constexpr const char *kName = "AdminDashboardRoute"; };
struct BulkPresetAiCreationRoute : PlainRoute<BulkPresetAiCreationRoute> { static constexpr const char *kName = "BulkPresetAiCreationRoute"; };
struct BulkLectureAiCreationRoute : PlainRoute<BulkLectureAiCreationRoute> { static constexpr const char *kName = "BulkLectureAiCreationRoute"; };

struct AdminAiConversationDetailRouteArgs : RouteArgsOf<AdminAiConversationDetailRouteArgs> {
    static constexpr const char *kClassName = "AdminAiConversationDetailRouteArgs";
    std::string logId;
    /// The log as the console's list loaded it; the page reads no document itself. Not a field: it travels
    /// with a push only, and a page opened by its path shows the id alone.
    std::shared_ptr<const AiConversationLog> log;

    static auto fields()
    {
        using A = AdminAiConversationDetailRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"logId", &A::logId}};
    }
    static std::shared_ptr<const AdminAiConversationDetailRouteArgs> fromPath(const RouteData &);
};
struct AdminAiConversationDetailRoute : RouteWithArgs<AdminAiConversationDetailRoute, AdminAiConversationDetailRouteArgs> {
    static constexpr const char *kName = "AdminAiConversationDetailRoute";
    explicit AdminAiConversationDetailRoute(std::shared_ptr<const AiConversationLog> log);
};
struct ProductsListRoute : PlainRoute<ProductsListRoute> { static constexpr const char *kName = "ProductsListRoute"; };
struct LandingHeaderEditRoute : PlainRoute<LandingHeaderEditRoute> { static constexpr const char *kName = "LandingHeaderEditRoute"; };
struct LandingBasicInfoEditRoute : PlainRoute<LandingBasicInfoEditRoute> { static constexpr const char *kName = "LandingBasicInfoEditRoute"; };
struct LandingLocationEditRoute : PlainRoute<LandingLocationEditRoute> { static constexpr const char *kName = "LandingLocationEditRoute"; };
struct LandingServicesEditRoute : PlainRoute<LandingServicesEditRoute> { static constexpr const char *kName = "LandingServicesEditRoute"; };
struct LandingExpertiseEditRoute : PlainRoute<LandingExpertiseEditRoute> { static constexpr const char *kName = "LandingExpertiseEditRoute"; };
struct LandingTestimonialsEditRoute : PlainRoute<LandingTestimonialsEditRoute> { static constexpr const char *kName = "LandingTestimonialsEditRoute"; };
struct LandingFaqsEditRoute : PlainRoute<LandingFaqsEditRoute> { static constexpr const char *kName = "LandingFaqsEditRoute"; };
struct LandingContactEditRoute : PlainRoute<LandingContactEditRoute> { static constexpr const char *kName = "LandingContactEditRoute"; };
struct LandingCtaEditRoute : PlainRoute<LandingCtaEditRoute> { static constexpr const char *kName = "LandingCtaEditRoute"; };
struct LandingCertificationsEditRoute : PlainRoute<LandingCertificationsEditRoute> { static constexpr const char *kName = "LandingCertificationsEditRoute"; };

struct CoachUsersRouteArgs : RouteArgsOf<CoachUsersRouteArgs> {
    static constexpr const char *kClassName = "CoachUsersRouteArgs";
    std::function<void(const User &)> onMemberSelected;
    std::function<void(const std::vector<std::string> &)> onConfirmSelection;
    std::optional<std::set<std::string>> initialSelectedIds;
    bool allowMultiSelection = true;
    bool showActions = true;

    static auto fields()
    {
        using A = CoachUsersRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"onMemberSelected", &A::onMemberSelected},
                          ArgField{"onConfirmSelection", &A::onConfirmSelection},
                          ArgField{"initialSelectedIds", &A::initialSelectedIds},
                          ArgField{"allowMultiSelection", &A::allowMultiSelection}, ArgField{"showActions", &A::showActions}};
    }
};
struct CoachUsersRoute : RouteWithArgs<CoachUsersRoute, CoachUsersRouteArgs> {
    static constexpr const char *kName = "CoachUsersRoute";
    CoachUsersRoute();
    /// A picker: the arguments name what a tap or the confirm button hands back.
    explicit CoachUsersRoute(std::shared_ptr<const CoachUsersRouteArgs> args);
};

struct RoutinesListLazyRouteArgs : RouteArgsOf<RoutinesListLazyRouteArgs> {
    static constexpr const char *kClassName = "RoutinesListLazyRouteArgs";
    bool showAppBar = true;
    std::function<void(const Routine &)> onRoutineSelected;
    bool allowMultiSelection = true;
    bool showActions = true;
    bool allowDragging = false;
    /// The view that wraps a routine's row.
    std::function<QQmlComponent *(const Routine &)> rowWrapper;

    static auto fields()
    {
        using A = RoutinesListLazyRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"showAppBar", &A::showAppBar},
                          ArgField{"onRoutineSelected", &A::onRoutineSelected},
                          ArgField{"allowMultiSelection", &A::allowMultiSelection}, ArgField{"showActions", &A::showActions},
                          ArgField{"allowDragging", &A::allowDragging}, ArgField{"rowWrapper", &A::rowWrapper}};
    }
};
struct RoutinesListLazyRoute : RouteWithArgs<RoutinesListLazyRoute, RoutinesListLazyRouteArgs> {
    static constexpr const char *kName = "RoutinesListLazyRoute";
    RoutinesListLazyRoute();
};

struct CoachSchedulesListRouteArgs : RouteArgsOf<CoachSchedulesListRouteArgs> {
    static constexpr const char *kClassName = "CoachSchedulesListRouteArgs";
    bool isSelectionDialog = false;
    /// Builds the action view of a program's row.
    std::function<QQmlComponent *(const Schedule &)> actionBuilder;
    std::function<void(const Schedule &)> onScheduleSelected;

    static auto fields()
    {
        using A = CoachSchedulesListRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"isSelectionDialog", &A::isSelectionDialog},
                          ArgField{"actionBuilder", &A::actionBuilder}, ArgField{"onScheduleSelected", &A::onScheduleSelected}};
    }
};
struct CoachSchedulesListRoute : RouteWithArgs<CoachSchedulesListRoute, CoachSchedulesListRouteArgs> {
    static constexpr const char *kName = "CoachSchedulesListRoute";
    explicit CoachSchedulesListRoute(bool isSelectionDialog = false);
};

struct CoachClientRouteArgs : RouteArgsOf<CoachClientRouteArgs> {
    static constexpr const char *kClassName = "CoachClientRouteArgs";
    std::optional<std::string> userId;
    std::shared_ptr<const User> user;

    static auto fields()
    {
        using A = CoachClientRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"userId", &A::userId}, ArgField{"user", &A::user}};
    }
    static std::shared_ptr<const CoachClientRouteArgs> fromPath(const RouteData &);
};
struct CoachClientRoute : RouteWithArgs<CoachClientRoute, CoachClientRouteArgs> {
    static constexpr const char *kName = "CoachClientRoute";
    explicit CoachClientRoute(std::optional<std::string> userId = {});
};

struct CreateRoutineRouteArgs : RouteArgsOf<CreateRoutineRouteArgs> {
    static constexpr const char *kClassName = "CreateRoutineRouteArgs";
    std::optional<std::string> routineId;
    bool isDuplicating = false;
    std::shared_ptr<const Routine> routine;
    bool shouldSaveRoutine = true;
    std::function<void(const Routine &)> onSave;

    static auto fields()
    {
        using A = CreateRoutineRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"routineId", &A::routineId},
                          ArgField{"isDuplicating", &A::isDuplicating}, ArgField{"routine", &A::routine},
                          ArgField{"shouldSaveRoutine", &A::shouldSaveRoutine}, ArgField{"onSave", &A::onSave}};
    }
    static std::shared_ptr<const CreateRoutineRouteArgs> fromPath(const RouteData &);
};
struct CreateRoutineRoute : RouteWithArgs<CreateRoutineRoute, CreateRoutineRouteArgs> {
    static constexpr const char *kName = "CreateRoutineRoute";
    explicit CreateRoutineRoute(std::optional<std::string> routineId = {}, std::shared_ptr<const Routine> routine = {},
                                bool isDuplicating = false);
};

/// The phase schedule builder over one phase of a schedule, opened by value only; `onDone` gets the edited
/// phase after a save, and is not called when the coach leaves with Discard.
struct PhaseScheduleBuilderRouteArgs : RouteArgsOf<PhaseScheduleBuilderRouteArgs> {
    static constexpr const char *kClassName = "PhaseScheduleBuilderRouteArgs";
    std::shared_ptr<const SchedulePhase> phase;
    /// The user the schedule belongs to; none for a template.
    std::optional<std::string> userId;
    std::function<void(const SchedulePhase &)> onDone;

    static auto fields()
    {
        using A = PhaseScheduleBuilderRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"phase", &A::phase}, ArgField{"userId", &A::userId},
                          ArgField{"onDone", &A::onDone}};
    }
};
struct PhaseScheduleBuilderRoute : RouteWithArgs<PhaseScheduleBuilderRoute, PhaseScheduleBuilderRouteArgs> {
    static constexpr const char *kName = "PhaseScheduleBuilderRoute";
    PhaseScheduleBuilderRoute(SchedulePhase phase, std::optional<std::string> userId,
                              std::function<void(const SchedulePhase &)> onDone);
};

struct EditExercisePresetRouteArgs : RouteArgsOf<EditExercisePresetRouteArgs> {
    static constexpr const char *kClassName = "EditExercisePresetRouteArgs";
    std::optional<std::string> presetId;
    std::shared_ptr<const ExercisePreset> initialPreset;
    bool isDuplicating = false;
    bool updateOnSave = true;
    bool isProgression = false;

    static auto fields()
    {
        using A = EditExercisePresetRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"presetId", &A::presetId},
                          ArgField{"initialPreset", &A::initialPreset}, ArgField{"isDuplicating", &A::isDuplicating},
                          ArgField{"updateOnSave", &A::updateOnSave}, ArgField{"isProgression", &A::isProgression}};
    }
    static std::shared_ptr<const EditExercisePresetRouteArgs> fromPath(const RouteData &);
};
struct EditExercisePresetRoute : RouteWithArgs<EditExercisePresetRoute, EditExercisePresetRouteArgs> {
    static constexpr const char *kName = "EditExercisePresetRoute";
    explicit EditExercisePresetRoute(std::shared_ptr<const ExercisePreset> initialPreset = {},
                                     std::optional<std::string> presetId = {}, bool isDuplicating = false);
};

struct EditProgramRouteArgs : RouteArgsOf<EditProgramRouteArgs> {
    static constexpr const char *kClassName = "EditProgramRouteArgs";
    std::string programId;
    bool isDuplicating = false;

    static auto fields()
    {
        using A = EditProgramRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"programId", &A::programId},
                          ArgField{"isDuplicating", &A::isDuplicating}};
    }
    static std::shared_ptr<const EditProgramRouteArgs> fromPath(const RouteData &);
};
struct EditProgramRoute : RouteWithArgs<EditProgramRoute, EditProgramRouteArgs> {
    static constexpr const char *kName = "EditProgramRoute";
    explicit EditProgramRoute(std::string programId, bool isDuplicating = false);
};

struct EditLectureRouteArgs : RouteArgsOf<EditLectureRouteArgs> {
    static constexpr const char *kClassName = "EditLectureRouteArgs";
    std::optional<std::string> lectureId;
    std::shared_ptr<const Tutor> initialLecture;
    bool isDuplicating = false;
    bool updateOnSave = true;

    static auto fields()
    {
        using A = EditLectureRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"lectureId", &A::lectureId},
                          ArgField{"initialLecture", &A::initialLecture}, ArgField{"isDuplicating", &A::isDuplicating},
                          ArgField{"updateOnSave", &A::updateOnSave}};
    }
    static std::shared_ptr<const EditLectureRouteArgs> fromPath(const RouteData &);
};
struct EditLectureRoute : RouteWithArgs<EditLectureRoute, EditLectureRouteArgs> {
    static constexpr const char *kName = "EditLectureRoute";
    explicit EditLectureRoute(std::shared_ptr<const Tutor> initialLecture = {}, std::optional<std::string> lectureId = {});
};

struct EditCourseRouteArgs : RouteArgsOf<EditCourseRouteArgs> {
    static constexpr const char *kClassName = "EditCourseRouteArgs";
    std::optional<std::string> courseId;
    std::shared_ptr<const Course> initialCourse;

    static auto fields()
    {
        using A = EditCourseRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"courseId", &A::courseId},
                          ArgField{"initialCourse", &A::initialCourse}};
    }
    static std::shared_ptr<const EditCourseRouteArgs> fromPath(const RouteData &);
};
/// The course editor; "new" (or no id) starts a new course.
struct EditCourseRoute : RouteWithArgs<EditCourseRoute, EditCourseRouteArgs> {
    static constexpr const char *kName = "EditCourseRoute";
    explicit EditCourseRoute(std::shared_ptr<const Course> initialCourse = {}, std::optional<std::string> courseId = {});
};

struct EditOrganizationProductRouteArgs : RouteArgsOf<EditOrganizationProductRouteArgs> {
    static constexpr const char *kClassName = "EditOrganizationProductRouteArgs";
    /// The organisation product, or "new".
    std::optional<std::string> productId;

    static auto fields()
    {
        using A = EditOrganizationProductRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"productId", &A::productId}};
    }
    static std::shared_ptr<const EditOrganizationProductRouteArgs> fromPath(const RouteData &);
};
struct EditOrganizationProductRoute : RouteWithArgs<EditOrganizationProductRoute, EditOrganizationProductRouteArgs> {
    static constexpr const char *kName = "EditOrganizationProductRoute";
    explicit EditOrganizationProductRoute(std::optional<std::string> productId = {});
};

struct ProductDetailRouteArgs : RouteArgsOf<ProductDetailRouteArgs> {
    static constexpr const char *kClassName = "ProductDetailRouteArgs";
    /// The catalogue product.
    std::string productId;

    static auto fields()
    {
        using A = ProductDetailRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"productId", &A::productId}};
    }
    /// The product of the path's ":id", so that a link to a product opens it.
    static std::shared_ptr<const ProductDetailRouteArgs> fromPath(const RouteData &);
};
struct ProductDetailRoute : RouteWithArgs<ProductDetailRoute, ProductDetailRouteArgs> {
    static constexpr const char *kName = "ProductDetailRoute";
    explicit ProductDetailRoute(std::string productId);
};

struct AffiliateDashboardRouteArgs : RouteArgsOf<AffiliateDashboardRouteArgs> {
    static constexpr const char *kClassName = "AffiliateDashboardRouteArgs";
    std::string affiliatePartnerId;

    static auto fields()
    {
        using A = AffiliateDashboardRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"affiliatePartnerId", &A::affiliatePartnerId}};
    }
    static std::shared_ptr<const AffiliateDashboardRouteArgs> fromPath(const RouteData &);
};
struct AffiliateDashboardRoute : RouteWithArgs<AffiliateDashboardRoute, AffiliateDashboardRouteArgs> {
    static constexpr const char *kName = "AffiliateDashboardRoute";
    /// An empty identifier, for a user who is no partner, opens an empty dashboard.
    explicit AffiliateDashboardRoute(std::string affiliatePartnerId);
};

struct LandingContentEditRouteArgs : RouteArgsOf<LandingContentEditRouteArgs> {
    static constexpr const char *kClassName = "LandingContentEditRouteArgs";
    std::string contentId;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &LandingContentEditRouteArgs::key},
                          ArgField{"contentId", &LandingContentEditRouteArgs::contentId}};
    }
    static std::shared_ptr<const LandingContentEditRouteArgs> fromPath(const RouteData &);
};
struct LandingContentEditRoute : RouteWithArgs<LandingContentEditRoute, LandingContentEditRouteArgs> {
    static constexpr const char *kName = "LandingContentEditRoute";
    explicit LandingContentEditRoute(std::string contentId);
};

struct LandingBannerEditRouteArgs : RouteArgsOf<LandingBannerEditRouteArgs> {
    static constexpr const char *kClassName = "LandingBannerEditRouteArgs";
    std::string bannerId;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &LandingBannerEditRouteArgs::key},
                          ArgField{"bannerId", &LandingBannerEditRouteArgs::bannerId}};
    }
    static std::shared_ptr<const LandingBannerEditRouteArgs> fromPath(const RouteData &);
};
struct LandingBannerEditRoute : RouteWithArgs<LandingBannerEditRoute, LandingBannerEditRouteArgs> {
    static constexpr const char *kName = "LandingBannerEditRoute";
    explicit LandingBannerEditRoute(std::string bannerId);
};

struct LandingGalleryEditRouteArgs : RouteArgsOf<LandingGalleryEditRouteArgs> {
    static constexpr const char *kClassName = "LandingGalleryEditRouteArgs";
    std::string galleryId;
    static auto fields()
    {
        return std::tuple{ArgField{"key", &LandingGalleryEditRouteArgs::key},
                          ArgField{"galleryId", &LandingGalleryEditRouteArgs::galleryId}};
    }
    static std::shared_ptr<const LandingGalleryEditRouteArgs> fromPath(const RouteData &);
};
struct LandingGalleryEditRoute : RouteWithArgs<LandingGalleryEditRoute, LandingGalleryEditRouteArgs> {
    static constexpr const char *kName = "LandingGalleryEditRoute";
    explicit LandingGalleryEditRoute(std::string galleryId);
};

/// The assessment form editor over a template; onSave takes the template when the coach saves. Opened by
/// value only.
struct AssessmentFormEditRouteArgs : RouteArgsOf<AssessmentFormEditRouteArgs> {
    static constexpr const char *kClassName = "AssessmentFormEditRouteArgs";
    std::shared_ptr<const AssessmentFormTemplate> formTemplate;
    std::function<void(const AssessmentFormTemplate &)> onSave;

    static auto fields()
    {
        using A = AssessmentFormEditRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"formTemplate", &A::formTemplate}, ArgField{"onSave", &A::onSave}};
    }
};
struct AssessmentFormEditRoute : RouteWithArgs<AssessmentFormEditRoute, AssessmentFormEditRouteArgs> {
    static constexpr const char *kName = "AssessmentFormEditRoute";
    AssessmentFormEditRoute(AssessmentFormTemplate formTemplate, std::function<void(const AssessmentFormTemplate &)> onSave);
};

/// The route of a landing page section's editor by its section key: "content_", "banner_" and
/// "gallery_" keys open the editor of the item after the prefix, the named sections their own editors.
/// Nothing for a key that has no editor.
std::optional<PageRouteInfo> landingSectionEditRoute(const std::string &sectionKey);

} // namespace movara
