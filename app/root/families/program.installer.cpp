// How a program page's state reaches the live holders, the program generator and this root's dialogs.
#include "api/analytics-logging.h"
#include "api/functions.h"
#include "api/storage.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "blocs/auth.state.h"
#include "blocs/lecture.state.h"
#include "blocs/program.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "auto_router/coach-routes.h"
#include "components/pages/coach-dashboard/schedules-tab-refactored.h"
#include "components/pages/edit-program-page/edit-program-pages.h"
#include "components/pages/knowledge/coaching-lectures-list-page.view-model.h"
#include "components/pages/knowledge/lectures-group.view-model.h"
#include "components/pages/program-page/program-pages.h"
#include "components/shared/lectures/lecture-media.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/dialogs/program-page-ui.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "root/root-context.h"
#include "root/services/content-libraries.service.h"
#include "root/services/program-page-states.service.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

QSet<QString> idSet(const std::vector<std::string> &ids)
{
    QSet<QString> set;
    for (const std::string &id : ids)
        set.insert(QString::fromStdString(id));
    return set;
}

/// A picker's ticked set as the editor takes it: ids in a stable order.
std::function<void(const QSet<QString> &)> reportingSorted(std::function<void(std::vector<std::string>)> report)
{
    return [report = std::move(report)](const QSet<QString> &set) {
        std::vector<std::string> picked;
        for (const QString &id : set)
            picked.push_back(id.toStdString());
        std::sort(picked.begin(), picked.end());
        report(std::move(picked));
    };
}

} // namespace

void installProgramPages(PageCatalog &catalog, RootContext &root)
{
    programpage::addProgramPages(catalog, [&root] {
        ProgramPageViewModel::Services s;
        s.getProgram = [](const std::string &id) { return ProgramState::instance().getProgram(id); };
        s.makeState = [&root](ProgramPageState::Options options) { return root.services().programPageStates().makeState(std::move(options)); };
        s.getScheduleStatusSync = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatusSync(id); };
        s.getScheduleStatus = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); };
        s.schedulesOfUser = [](const std::string &uid) { return ScheduleStatusState::instance().getSchedulesForUid(uid); };
        s.storeSchedule = [](const SchedulePtr &schedule) { return ScheduleStatusState::instance().updateScheduleStatus(schedule); };
        s.startScheduleForUser = &SequentialSchedule::startScheduleForUser;
        s.newId = &generateUniqueId;
        s.signedInUid = [] { return services::signedInUserId(); };
        s.currentOrganizationId = [] { return services::currentOrganizationId(); };
        s.dialogs = &root.commonDialogs();
        s.nowMs = [] { return services::nowMs(); };
        s.showSnackbar = [&root](const QString &message) { root.snackbars().showMessage(message); };
        s.isCoach = [&root] { return root.app().auth().isCoach(); };
        s.openSchedule = [&root](const std::string &id) { root.navigator()->push(ScheduleRoute(id)); };
        s.openProgramList = [&root] { root.navigator()->replace(ProgramListRoute()); };
        s.closePage = [&root] { root.navigator()->pop(); };
        s.openEditor = [&root](const std::string &id) { root.navigator()->push(EditProgramRoute(id)); };
        s.makeLecturesGroup = [&root](const std::vector<std::string> &ids, QObject *parent) -> QObject * {
            knowledge::LecturesGroupServices group;
            group.getLecture = [&root](const std::string &id) { return root.app().lectures().getLecture(id); };
            group.openLecture = [&root](const Tutor &lecture) {
                root.navigator()->push(LectureRoute(lecture.id.value_or("missing")));
            };
            return new knowledge::LecturesGroupViewModel(ids, std::move(group), parent);
        };
        // Bundled, so that the header has its picture offline.
        s.defaultHeaderImage = QStringLiteral("qrc:/assets/images/jump.jpg");
        s.makePreview = [&root](ProgramPageState &state, bool showCompletedWorkouts, QObject *parent) {
            return root.services().programPageStates().makePreview(state, showCompletedWorkouts, parent);
        };
        return s;
    });
    editprogrampage::addEditProgramPages(
        catalog,
        [&root] {
            EditProgramPageViewModel::Services s;
            s.getProgram = [](const std::string &id) { return ProgramState::instance().getProgram(id); };
            s.createProgram = &Program::create;
            s.editProgram = [](const Program &program) { return ProgramState::instance().editProgram(program); };
            // Our own storage, in the signed-in user's upload folder: the client holds no storage key.
            s.uploadAttachment = [](std::shared_ptr<FileAttachment> attachment) {
                 return media::uploadAttachmentFileBunnyCDN(std::move(attachment));
            };
            s.getScheduleSync = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatusSync(id); };
            s.pickableSchedules = [] { return ScheduleStatusState::instance().cachedSchedules(); };
            s.openSchedule = [&root](const std::string &id) { root.navigator()->push(ScheduleRoute(id)); };
            s.dialogs = &root.commonDialogs();
            s.showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); };
            s.closePage = [&root] { root.navigator()->pop(); };
            s.lectureTitleSync = [&root](const std::string &id) -> std::optional<QString> {
                 const auto &held = root.app().lectures().lectures();
                 if (held)
                     for (const Tutor &lecture : *held)
                         if (lecture.id == id)
                             return lectureTitle(lecture);
                 return std::nullopt;
            };
            s.makeLecturePicker = [&root](const std::vector<std::string> &initial,
                                          std::function<void(std::vector<std::string>)> selectionChanged,
                                          std::function<void()> done, QObject *parent) -> QObject * {
                 LectureState &holder = root.app().lectures();
                 knowledge::LecturePickerServices picker;
                 picker.lectures = [&holder] { return holder.lectures().value_or(std::vector<Tutor>{}); };
                 picker.isLoaded = [&holder] { return holder.isLoaded(); };
                 picker.loadAll = [&holder] { (void)holder.loadAll(); };
                 picker.followLectures = [&holder](QObject *context, std::function<void()> changed) {
                     QObject::connect(&holder, &LectureState::lecturesChanged, context, std::move(changed));
                 };
                 return new knowledge::CoachingLecturesListPageViewModel(
                     std::move(picker), root.services().listFeedback(), idSet(initial),
                     reportingSorted(std::move(selectionChanged)), [done](const QSet<QString> &) { done(); }, parent);
            };
            s.makeSchedulePicker = [&root](const std::vector<std::string> &initial,
                                           std::function<void(std::vector<std::string>)> selectionChanged,
                                           QObject *parent) -> QObject * {
                 return new coaching::SchedulesTabRefactoredViewModel(root.services().contentLibraries().services(),
                                                                      idSet(initial),
                                                                      reportingSorted(std::move(selectionChanged)), parent);
            };
            return s;
        },
        [&root](EditProgramPageViewModel &page) {
            QObject::connect(&ScheduleStatusState::instance(), &ScheduleStatusState::schedulesChanged, &page,
                             &EditProgramPageViewModel::refreshSelection);
            // The selected lectures are listed from the lecture holder, which reads its whole list once.
            LectureState &lectures = root.app().lectures();
            QObject::connect(&lectures, &LectureState::lecturesChanged, &page, &EditProgramPageViewModel::refreshSelection);
            if (!lectures.isLoaded())
                (void)lectures.loadAll();
        });
}

} // namespace movara
