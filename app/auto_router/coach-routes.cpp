#include "auto_router/coach-routes.h"

#include "models/ai-conversation-log.model.h"

namespace movara {

CoachUsersRoute::CoachUsersRoute() : RouteWithArgs(std::make_shared<CoachUsersRouteArgs>()) {}

CoachUsersRoute::CoachUsersRoute(std::shared_ptr<const CoachUsersRouteArgs> args) : RouteWithArgs(std::move(args)) {}

RoutinesListLazyRoute::RoutinesListLazyRoute() : RouteWithArgs(std::make_shared<RoutinesListLazyRouteArgs>()) {}

CoachSchedulesListRoute::CoachSchedulesListRoute(bool isSelectionDialog)
    : RouteWithArgs(makeRouteArgs<CoachSchedulesListRouteArgs>(
          [&](CoachSchedulesListRouteArgs &args) { args.isSelectionDialog = isSelectionDialog; }))
{
}

std::shared_ptr<const CoachClientRouteArgs> CoachClientRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<CoachClientRouteArgs>([&](CoachClientRouteArgs &args) { args.userId = data.pathParam("userId"); });
}

CoachClientRoute::CoachClientRoute(std::optional<std::string> userId)
    : RouteWithArgs(makeRouteArgs<CoachClientRouteArgs>([&](CoachClientRouteArgs &args) { args.userId = userId; }),
                    optionalParam("userId", userId))
{
}

std::shared_ptr<const AdminAiConversationDetailRouteArgs> AdminAiConversationDetailRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<AdminAiConversationDetailRouteArgs>(
        [&](AdminAiConversationDetailRouteArgs &args) { args.logId = data.pathParam("logId").value_or(""); });
}

AdminAiConversationDetailRoute::AdminAiConversationDetailRoute(std::shared_ptr<const AiConversationLog> log)
    : RouteWithArgs(makeRouteArgs<AdminAiConversationDetailRouteArgs>([&](AdminAiConversationDetailRouteArgs &args) {
                        args.logId = log ? log->id : std::string();
                        args.log = log;
                    }),
                    RouteParams{{"logId", log ? log->id : std::string()}})
{
}

AssessmentFormEditRoute::AssessmentFormEditRoute(AssessmentFormTemplate formTemplate,
                                                 std::function<void(const AssessmentFormTemplate &)> onSave)
    : RouteWithArgs(makeRouteArgs<AssessmentFormEditRouteArgs>([&](AssessmentFormEditRouteArgs &args) {
          args.formTemplate = std::make_shared<const AssessmentFormTemplate>(std::move(formTemplate));
          args.onSave = std::move(onSave);
      }))
{
}

PhaseScheduleBuilderRoute::PhaseScheduleBuilderRoute(SchedulePhase phase, std::optional<std::string> userId,
                                                     std::function<void(const SchedulePhase &)> onDone)
    : RouteWithArgs(makeRouteArgs<PhaseScheduleBuilderRouteArgs>([&](PhaseScheduleBuilderRouteArgs &args) {
          args.phase = std::make_shared<const SchedulePhase>(std::move(phase));
          args.userId = std::move(userId);
          args.onDone = std::move(onDone);
      }))
{
}

std::shared_ptr<const CreateRoutineRouteArgs> CreateRoutineRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<CreateRoutineRouteArgs>([&](CreateRoutineRouteArgs &args) { args.routineId = data.pathParam("id"); });
}

CreateRoutineRoute::CreateRoutineRoute(std::optional<std::string> routineId, std::shared_ptr<const Routine> routine,
                                       bool isDuplicating)
    : RouteWithArgs(makeRouteArgs<CreateRoutineRouteArgs>([&](CreateRoutineRouteArgs &args) {
                        args.routineId = routineId;
                        args.routine = std::move(routine);
                        args.isDuplicating = isDuplicating;
                    }),
                    optionalParam("id", routineId))
{
}

std::shared_ptr<const EditExercisePresetRouteArgs> EditExercisePresetRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<EditExercisePresetRouteArgs>(
        [&](EditExercisePresetRouteArgs &args) { args.presetId = data.pathParam("id"); });
}

EditExercisePresetRoute::EditExercisePresetRoute(std::shared_ptr<const ExercisePreset> initialPreset,
                                                 std::optional<std::string> presetId, bool isDuplicating)
    : RouteWithArgs(makeRouteArgs<EditExercisePresetRouteArgs>([&](EditExercisePresetRouteArgs &args) {
                        args.initialPreset = std::move(initialPreset);
                        args.presetId = presetId;
                        args.isDuplicating = isDuplicating;
                    }),
                    optionalParam("id", presetId))
{
}

std::shared_ptr<const EditProgramRouteArgs> EditProgramRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<EditProgramRouteArgs>([&](EditProgramRouteArgs &args) { args.programId = data.requiredPathParam("id"); });
}

EditProgramRoute::EditProgramRoute(std::string programId, bool isDuplicating)
    : RouteWithArgs(makeRouteArgs<EditProgramRouteArgs>([&](EditProgramRouteArgs &args) {
                        args.programId = programId;
                        args.isDuplicating = isDuplicating;
                    }),
                    {{"id", programId}})
{
}

std::shared_ptr<const EditLectureRouteArgs> EditLectureRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<EditLectureRouteArgs>([&](EditLectureRouteArgs &args) { args.lectureId = data.pathParam("id"); });
}

EditLectureRoute::EditLectureRoute(std::shared_ptr<const Tutor> initialLecture, std::optional<std::string> lectureId)
    : RouteWithArgs(makeRouteArgs<EditLectureRouteArgs>([&](EditLectureRouteArgs &args) {
                        args.initialLecture = std::move(initialLecture);
                        args.lectureId = lectureId;
                    }),
                    optionalParam("id", lectureId))
{
}

std::shared_ptr<const EditCourseRouteArgs> EditCourseRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<EditCourseRouteArgs>([&](EditCourseRouteArgs &args) { args.courseId = data.pathParam("id"); });
}

EditCourseRoute::EditCourseRoute(std::shared_ptr<const Course> initialCourse, std::optional<std::string> courseId)
    : RouteWithArgs(makeRouteArgs<EditCourseRouteArgs>([&](EditCourseRouteArgs &args) {
                        args.initialCourse = std::move(initialCourse);
                        args.courseId = courseId;
                    }),
                    optionalParam("id", courseId))
{
}

std::shared_ptr<const EditOrganizationProductRouteArgs> EditOrganizationProductRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<EditOrganizationProductRouteArgs>(
        [&](EditOrganizationProductRouteArgs &args) { args.productId = data.pathParam("productId"); });
}

EditOrganizationProductRoute::EditOrganizationProductRoute(std::optional<std::string> productId)
    : RouteWithArgs(makeRouteArgs<EditOrganizationProductRouteArgs>(
                        [&](EditOrganizationProductRouteArgs &args) { args.productId = productId; }),
                    optionalParam("productId", productId))
{
}

std::shared_ptr<const ProductDetailRouteArgs> ProductDetailRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<ProductDetailRouteArgs>([&](ProductDetailRouteArgs &args) { args.productId = data.requiredPathParam("id"); });
}

ProductDetailRoute::ProductDetailRoute(std::string productId)
    : RouteWithArgs(makeRouteArgs<ProductDetailRouteArgs>([&](ProductDetailRouteArgs &args) { args.productId = productId; }),
                    {{"id", productId}})
{
}

std::shared_ptr<const AffiliateDashboardRouteArgs> AffiliateDashboardRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<AffiliateDashboardRouteArgs>(
        [&](AffiliateDashboardRouteArgs &args) { args.affiliatePartnerId = data.requiredPathParam("id"); });
}

AffiliateDashboardRoute::AffiliateDashboardRoute(std::string affiliatePartnerId)
    : RouteWithArgs(makeRouteArgs<AffiliateDashboardRouteArgs>(
                        [&](AffiliateDashboardRouteArgs &args) { args.affiliatePartnerId = affiliatePartnerId; }),
                    {{"id", affiliatePartnerId}})
{
}

std::shared_ptr<const LandingContentEditRouteArgs> LandingContentEditRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<LandingContentEditRouteArgs>(
        [&](LandingContentEditRouteArgs &args) { args.contentId = data.requiredPathParam("contentId"); });
}

LandingContentEditRoute::LandingContentEditRoute(std::string contentId)
    : RouteWithArgs(makeRouteArgs<LandingContentEditRouteArgs>([&](LandingContentEditRouteArgs &args) { args.contentId = contentId; }),
                    {{"contentId", contentId}})
{
}

std::shared_ptr<const LandingBannerEditRouteArgs> LandingBannerEditRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<LandingBannerEditRouteArgs>(
        [&](LandingBannerEditRouteArgs &args) { args.bannerId = data.requiredPathParam("bannerId"); });
}

LandingBannerEditRoute::LandingBannerEditRoute(std::string bannerId)
    : RouteWithArgs(makeRouteArgs<LandingBannerEditRouteArgs>([&](LandingBannerEditRouteArgs &args) { args.bannerId = bannerId; }),
                    {{"bannerId", bannerId}})
{
}

std::shared_ptr<const LandingGalleryEditRouteArgs> LandingGalleryEditRouteArgs::fromPath(const RouteData &data)
{
    return makeRouteArgs<LandingGalleryEditRouteArgs>(
        [&](LandingGalleryEditRouteArgs &args) { args.galleryId = data.requiredPathParam("galleryId"); });
}

LandingGalleryEditRoute::LandingGalleryEditRoute(std::string galleryId)
    : RouteWithArgs(makeRouteArgs<LandingGalleryEditRouteArgs>([&](LandingGalleryEditRouteArgs &args) { args.galleryId = galleryId; }),
                    {{"galleryId", galleryId}})
{
}

std::optional<PageRouteInfo> landingSectionEditRoute(const std::string &sectionKey)
{
    const auto after = [&sectionKey](const std::string &prefix) -> std::optional<std::string> {
        if (sectionKey.rfind(prefix, 0) != 0)
            return std::nullopt;
        return sectionKey.substr(prefix.size());
    };
    if (auto id = after("content_"))
        return LandingContentEditRoute(*id);
    if (auto id = after("banner_"))
        return LandingBannerEditRoute(*id);
    if (auto id = after("gallery_"))
        return LandingGalleryEditRoute(*id);
    if (sectionKey == "services")
        return LandingServicesEditRoute();
    if (sectionKey == "expertise")
        return LandingExpertiseEditRoute();
    if (sectionKey == "testimonials")
        return LandingTestimonialsEditRoute();
    if (sectionKey == "faqs")
        return LandingFaqsEditRoute();
    if (sectionKey == "certifications")
        return LandingCertificationsEditRoute();
    return std::nullopt;
}

} // namespace movara
