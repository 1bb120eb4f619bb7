#include "components/pages/knowledge/knowledge-gallery.h"

#include "blocs/bulk-lecture-creation.state.h"
#include "components/pages/knowledge/assigned-courses.view-model.h"
#include "components/pages/knowledge/bulk-lecture-ai-creation-page.view-model.h"
#include "components/pages/knowledge/coaching-courses-list.view-model.h"
#include "components/pages/knowledge/edit-course.view-model.h"
#include "components/pages/knowledge/coaching-lectures-list-lazy-page.h"
#include "components/pages/knowledge/coaching-lectures-list-page.view-model.h"
#include "components/pages/knowledge/edit-lecture-page.view-model.h"
#include "components/pages/knowledge/lecture-list-page.view-model.h"
#include "components/pages/knowledge/lecture-page.view-model.h"
#include "components/pages/knowledge/lectures-group.view-model.h"
#include "components/shared/lists/list-row.h"

#include "api/dataconnect/_base.h"

#include <QDateTime>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace movara::knowledge {

namespace {

constexpr int64_t kGalleryDayMs = 24LL * 3600 * 1000;

class GalleryListFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(false); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

InfoItem gallerySection(const std::string &id, const std::string &title, const std::string &body,
                        std::vector<InfoItem> items = {})
{
    InfoItem item;
    item.id = id;
    item.title = title;
    item.body = body;
    if (!items.empty())
        item.items = std::move(items);
    return item;
}

std::vector<Tutor> galleryLectures(int64_t now)
{
    const char *titles[] = {"Breathing under load", "Hip hinge basics", "Mobility for desk workers", "Protein timing",
                            "Sleep and recovery", "Squat depth", "Warm-up routines"};
    const char *types[] = {"video", "text", "image", "audio", "text", "video", "text"};
    std::vector<Tutor> lectures;
    for (int i = 0; i < 7; ++i) {
        Tutor t;
        t.id = "gallery-" + std::to_string(i);
        t.title = titles[i];
        t.body = "What every client should know.";
        t.mediaType = types[i];
        t.createdAt = now - int64_t(i) * 2 * kGalleryDayMs;
        t.availability = i % 3 == 0 ? "public" : "private";
        if (i == 1)
            t.assignedUserIds = std::vector<std::string>{"lea", "max"};
        if (i == 0) {
            // A poster that is not there (a resource address fails at once, with no network in between):
            // the lists show the media icon in its place.
            FileAttachment clip;
            clip.fileType = "video";
            clip.fileUrl = "qrc:/gallery/missing-breathing.mp4";
            clip.thumbnailUrl = "qrc:/gallery/missing-breathing-poster.jpg";
            t.attachment = clip;
        }
        lectures.push_back(t);
    }
    return lectures;
}

/// A paged source over the lectures, answered at once.
coaching::PagedSource<LecturePage> galleryPages(std::shared_ptr<const std::vector<Tutor>> lectures)
{
    const auto page = [lectures](int64_t limit, int64_t offset) {
        LecturePage result;
        for (int64_t i = offset; i < std::min<int64_t>(offset + limit, int64_t(lectures->size())); ++i)
            result.items.push_back((*lectures)[size_t(i)]);
        result.totalCount = int64_t(lectures->size());
        result.hasMore = offset + limit < int64_t(lectures->size());
        return QtFuture::makeReadyFuture(result);
    };
    coaching::PagedSource<LecturePage> pages;
    pages.fetch = [page](int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
        return page(limit, offset);
    };
    pages.search = [page](const std::string &, int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
        return page(limit, offset);
    };
    return pages;
}

std::vector<Tutor> manyGalleryLectures()
{
    std::vector<Tutor> lectures;
    for (int i = 1; i <= 45; ++i) {
        Tutor t;
        t.id = "many-" + std::to_string(i);
        t.title = QStringLiteral("Lecture %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        t.body = "One of many.";
        t.mediaType = "text";
        lectures.push_back(t);
    }
    return lectures;
}

Tutor galleryLecture()
{
    Tutor t;
    t.id = "gallery-sections";
    t.title = "Hip hinge basics";
    t.createdBy = "gallery-coach";
    t.availability = "private";
    t.body = "The **hip hinge** is the pattern behind deadlifts, swings and good mornings.\n\n"
             "- Push the hips back\n- Keep a neutral spine\n- Feel the hamstrings load";
    t.infoItems = std::vector{
        gallerySection("setup", "Set-up", "Feet hip-width apart, soft knees.",
                       {gallerySection("stance", "Stance", "Weight over mid-foot."),
                        gallerySection("grip", "Grip", "Hands just outside the knees.")}),
        gallerySection("cues", "Coaching cues", "Long spine, proud chest, push the floor away.")};
    return t;
}

std::vector<Course> galleryCourses()
{
    Course mobility;
    mobility.id = "gallery-course-1";
    mobility.title = "Move well";
    mobility.description = "Three short reads on moving without pain.";
    mobility.lectureIds = {"gallery-2", "gallery-1", "gallery-5"};
    mobility.assignedUserIds = {"lea"};
    mobility.organizationId = "gallery-org";
    Course recovery;
    recovery.id = "gallery-course-2";
    recovery.title = "Recover faster";
    recovery.lectureIds = {"gallery-4", "gallery-missing"};
    recovery.organizationId = "gallery-org";
    return {mobility, recovery};
}

/// Courses kept in memory over the gallery's lectures.
CourseServices galleryCourseServices(std::shared_ptr<const std::vector<Tutor>> lectures, int64_t now,
                                     std::function<void(const std::string &)> open)
{
    const auto courses = std::make_shared<std::vector<Course>>(galleryCourses());
    CourseServices c;
    c.organizationCourses = [courses] { return QtFuture::makeReadyFuture(*courses); };
    c.assignedCourses = [courses] { return QtFuture::makeReadyFuture(*courses); };
    c.saveCourse = [courses](const Course &course) {
        const auto found = std::find_if(courses->begin(), courses->end(), [&](const Course &c) { return c.id == course.id; });
        if (found == courses->end())
            courses->push_back(course);
        else
            *found = course;
        return QtFuture::makeReadyFuture();
    };
    c.deleteCourse = [courses](const Course &course) {
        std::erase_if(*courses, [&](const Course &c) { return c.id == course.id; });
        return QtFuture::makeReadyFuture();
    };
    c.organizationLectures = [lectures] { return QtFuture::makeReadyFuture(*lectures); };
    c.getLecture = [lectures](const std::string &id) {
        for (const Tutor &lecture : *lectures)
            if (lecture.id == id)
                return QtFuture::makeReadyFuture(std::optional<Tutor>(lecture));
        return QtFuture::makeReadyFuture(std::optional<Tutor>());
    };
    c.pickClients = [](const std::vector<std::string> &) {
        return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>(std::vector<std::string>{"lea"}));
    };
    c.openLecture = std::move(open);
    c.confirm = [](const QString &, const QString &) { return QtFuture::makeReadyFuture(true); };
    c.askUnsavedChanges = [] { return QtFuture::makeReadyFuture(std::optional<bool>()); };
    c.uid = [] { return std::optional<std::string>("gallery-coach"); };
    c.organizationId = [] { return std::optional<std::string>("gallery-org"); };
    c.nowMs = [now] { return now; };
    c.newId = [counter = std::make_shared<int>(0)] { return "gallery-new-course-" + std::to_string(++*counter); };
    return c;
}

} // namespace

KnowledgeGalleryState::KnowledgeGalleryState(QObject *parent)
    : QObject(parent), m_feedback(std::make_unique<GalleryListFeedback>())
{
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    const auto lectures = std::make_shared<std::vector<Tutor>>(galleryLectures(now));
    KnowledgeServices s;
    s.lecturePages = galleryPages(lectures);
    s.nowMs = [now] { return now; };
    s.aiConfigured = [] { return true; };
    s.webUrl = [] { return QStringLiteral("https://app.movara.example"); };
    s.editorServices = [now] {
        EditLectureState::Services e;
        e.uid = [] { return std::optional<std::string>("gallery-coach"); };
        e.nowMs = [now] { return now; };
        e.newId = [] { return std::string("gallery-new"); };
        return e;
    };
    // Held for the gallery's life: the tasks they answer stay in progress.
    const auto running = std::make_shared<std::vector<std::shared_ptr<QPromise<Json>>>>();
    m_bulk = std::make_unique<BulkLectureCreationState>(BulkLectureCreationState::Services{
        .createLectureWithAI = [running](const Json &request) {
            // The first task is answered at once; the others keep running.
            if (request["task"]["title"] != "Sleep and recovery") {
                running->push_back(std::make_shared<QPromise<Json>>());
                running->back()->start();
                return running->back()->future();
            }
            return QtFuture::makeReadyFuture(Json{{"success", true}, {"lectureId", "made"}});
        },
        .fetchLecture = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<Tutor>(galleryLecture())); },
        .organizationId = [] { return std::optional<std::string>("gallery-org"); }});
    s.bulk = m_bulk.get();
    s.listFeedback = m_feedback.get();
    m_listPage = new CoachingLecturesListLazyPageViewModel(s, this);
    m_lecturePage = new LecturePageViewModel("gallery-sections", galleryLecture(), s, this);
    KnowledgeServices waiting = s;
    // The read is never answered: the reader stays on its placeholder.
    waiting.getLecture = [unanswered = std::make_shared<QPromise<std::optional<Tutor>>>()](const std::string &) {
        unanswered->start();
        return unanswered->future();
    };
    m_loadingLecturePage = new LecturePageViewModel("gallery-waiting", std::nullopt, waiting, this);
    m_editPage = new EditLecturePageViewModel(galleryLecture(), s, this);
    m_bulkPage = new BulkLectureAiCreationPageViewModel(s, this);

    const auto open = [this](const std::string &id) {
        m_opened.append(QString::fromStdString(id));
        emit openedChanged();
    };
    m_athleteList = new LectureListPageViewModel({s.lecturePages, {}, open}, this);
    m_manyLectures = new LectureListPageViewModel(
        {galleryPages(std::make_shared<const std::vector<Tutor>>(manyGalleryLectures())), {}, open}, this);
    LecturesGroupServices group;
    group.getLecture = [lectures](const std::string &id) {
        for (const Tutor &lecture : *lectures)
            if (lecture.id == id)
                return QtFuture::makeReadyFuture(std::optional<Tutor>(lecture));
        return QtFuture::makeReadyFuture(std::optional<Tutor>());
    };
    group.openLecture = [open](const Tutor &lecture) { open(lecture.id.value_or("")); };
    m_group = new LecturesGroupViewModel(std::vector<std::string>{"gallery-5", "gallery-missing", "gallery-0"},
                                         std::move(group), this);
    CourseServices courses = galleryCourseServices(lectures, now, open);
    // The page the editor would be pushed as is not made here: each opening is counted and settles at once.
    courses.openEditor = [this](std::optional<Course>) {
        ++m_openedCourseEditors;
        emit openedCourseEditorsChanged();
        return QtFuture::makeReadyFuture();
    };
    m_courseEditor = new EditCourseViewModel(galleryCourses().front(), courses, this);
    m_coursesPage = new CoachingCoursesListViewModel(courses, this);
    m_coursesPage->reload();
    m_assignedCourses = new AssignedCoursesViewModel(courses, this);
    LecturePickerServices picker;
    picker.lectures = [lectures] { return *lectures; };
    picker.isLoaded = [] { return true; };
    m_picker = new CoachingLecturesListPageViewModel(
        std::move(picker), *m_feedback, {QStringLiteral("gallery-1")}, {},
        [this](const QSet<QString> &ids) {
            m_picked = QStringList(ids.begin(), ids.end());
            m_picked.sort();
            emit pickedChanged();
        },
        this);
}

KnowledgeGalleryState::~KnowledgeGalleryState()
{
    delete m_bulkPage;
    m_bulkPage = nullptr;
}

void KnowledgeGalleryState::showMidRun()
{
    const char *titles[] = {"Sleep and recovery", "Protein timing", "Breathing under load", "Mobility for desk workers"};
    for (const char *title : titles) {
        BulkLectureCreation task;
        task.title = title;
        task.description = "A short lecture for beginners on this topic.";
        m_bulk->addTask(task);
    }
    (void)m_bulk->startTasks();
}

} // namespace movara::knowledge
