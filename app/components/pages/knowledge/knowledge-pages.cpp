#include "components/pages/knowledge/knowledge-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/knowledge/assigned-courses.view-model.h"
#include "components/pages/knowledge/bulk-lecture-ai-creation-page.view-model.h"
#include "components/pages/knowledge/coaching-courses-list.view-model.h"
#include "components/pages/knowledge/coaching-lectures-list-lazy-page.h"
#include "components/pages/knowledge/edit-course.view-model.h"
#include "components/pages/knowledge/edit-lecture-page.view-model.h"
#include "components/pages/knowledge/lecture-list-page.view-model.h"
#include "components/pages/knowledge/lecture-page.view-model.h"
#include "components/pages/page-urls.h"
#include "i18n/translations.generated.h"

namespace movara::knowledge {

namespace {

PageSpec knowledgePage(const QUrl &view, QObject *model)
{
    return PageSpec{view, {{QStringLiteral("model"), QVariant::fromValue(model)}}};
}

PageSpec knowledgePage(const char *file, QObject *model)
{
    return knowledgePage(QUrl(QStringLiteral("qrc:/qt/qml/Movara/Knowledge/") + QLatin1String(file)), model);
}

} // namespace

void addKnowledgePages(PageCatalog &catalog, std::function<KnowledgeServices()> services)
{
    catalog.add({CoachingKnowledgeListRoute::kName, [services](const RouteData &) {
                     const KnowledgeServices s = services();
                     PageSpec page = knowledgePage("CoachingKnowledgeListPage.qml", new CoachingLecturesListLazyPageViewModel(s));
                     page.properties.insert(QStringLiteral("courses"), QVariant::fromValue<QObject *>(new CoachingCoursesListViewModel(s.courses)));
                     return page;
                 }});
    catalog.add({LectureListRoute::kName, [services](const RouteData &) {
                     const KnowledgeServices s = services();
                     PageSpec page = knowledgePage(lectureListPageUrl(),
                                                   new LectureListPageViewModel({s.lecturePages, s.singleShot, s.openLecture}));
                     page.properties.insert(QStringLiteral("courses"), QVariant::fromValue<QObject *>(new AssignedCoursesViewModel(s.courses)));
                     return page;
                 }});
    catalog.add({LectureRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<LectureRouteArgs>(&LectureRouteArgs::fromPath);
                     return knowledgePage("LecturePage.qml", new LecturePageViewModel(args->lectureId, std::nullopt, services()));
                 }});
    catalog.add({EditLectureRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<EditLectureRouteArgs>(&EditLectureRouteArgs::fromPath);
                     // Opened by its path alone (or with "new") the editor starts a new lecture.
                     std::optional<Tutor> lecture;
                     if (args->initialLecture)
                         lecture = *args->initialLecture;
                     return knowledgePage("EditLecturePage.qml", new EditLecturePageViewModel(std::move(lecture), services()));
                 }});
    catalog.add({EditCourseRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<EditCourseRouteArgs>(&EditCourseRouteArgs::fromPath);
                     std::optional<Course> course;
                     if (args->initialCourse)
                         course = *args->initialCourse;
                     return knowledgePage("EditCoursePage.qml",
                                          new EditCourseViewModel(std::move(course), services().courses, nullptr, args->courseId));
                 }});
    catalog.add({BulkLectureAiCreationRoute::kName, [services](const RouteData &) {
                     return knowledgePage("BulkLectureAiCreationPage.qml", new BulkLectureAiCreationPageViewModel(services()));
                 }});
}

void addPresetPage(PageCatalog &catalog, std::function<PresetPageServices()> services)
{
    catalog.add({PresetRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<PresetRouteArgs>(&PresetRouteArgs::fromPath);
                     PresetPageArgs page{.preset = args->preset,
                                         .presetId = args->presetId,
                                         .startProgressionId = args->startProgressionId,
                                         .fetchFullPreset = args->fetchFullPreset,
                                         .showWorkoutControls = args->showWorkoutControls};
                     return knowledgePage("PresetPage.qml", new PresetPageViewModel(std::move(page), services()));
                 }});
}

} // namespace movara::knowledge
