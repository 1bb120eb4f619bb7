#include "assessment-forms-gallery.h"

#include "assessment-form-edit-page.view-model.h"
#include "assessment-form-page.view-model.h"
#include "assessment-form.list-model.h"
#include "coaching-automation-page.view-model.h"
#include "components/shared/lists/list-row.h"

#include <QDateTime>

namespace movara::assessments {
namespace {

class GalleryAssessmentFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(false); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

std::vector<Json> galleryQuestions()
{
    const auto options = [](std::initializer_list<const char *> labels) {
        Json list = Json::array();
        int id = 0;
        for (const char *label : labels)
            list.push_back({{"id", "o" + std::to_string(++id)}, {"label", label}});
        return list;
    };
    return {Json{{"id", "q1"}, {"type", "text"}, {"title", "What are your training goals?"},
                 {"explanation", "Please describe in as much detail as possible"}},
            Json{{"id", "q2"}, {"type", "radio"}, {"title", "When do you prefer to train?"}, {"explanation", ""},
                 {"options", options({"Morning", "Noon", "Evening"})}, {"hasOtherOption", true}},
            Json{{"id", "q3"}, {"type", "checkbox"}, {"title", "Which areas bother you?"}, {"explanation", "Select all that apply"},
                 {"options", options({"Knees", "Lower back", "Shoulders"})}, {"hasOtherOption", true}},
            Json{{"id", "q4"}, {"type", "equipment"}, {"title", "What equipment do you have access to?"}}};
}

AssessmentFormTemplate galleryTemplate(int64_t now)
{
    AssessmentFormTemplate t;
    t.id = "gallery-template";
    t.title = "Client Onboarding";
    t.organizationId = "gallery-org";
    t.createdAt = now - 3 * 24 * 3600 * 1000LL;
    t.form = galleryQuestions();
    return t;
}

Json gallerySubmission(int64_t now)
{
    Json submission = galleryTemplate(now).toJson();
    submission["id"] = "gallery-submission";
    submission["submittedBy"] = "gallery-client";
    submission["submittedAt"] = now - 3600 * 1000LL;
    Json &form = submission["form"];
    form[0]["value"] = "Get stronger and run a half marathon in spring.";
    form[1]["value"] = 2;
    form[2]["values"] = Json::array({"Knees", "__other__"});
    form[2]["otherValue"] = "Wrists after push-ups";
    form[3]["equipment"] = Json::array({"Dumbbells", "Dumbbells or Kettlebells", "Pull Up Bar", "Pull Up Bar or Gymnastic Rings"});
    return submission;
}

} // namespace

AssessmentFormsGalleryState::AssessmentFormsGalleryState(QObject *parent)
    : QObject(parent), m_feedback(std::make_unique<GalleryAssessmentFeedback>())
{
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    AssessmentFormsServices s;
    s.listFeedback = m_feedback.get();
    s.nowMs = [now] { return now; };
    s.viewerIsCoach = [] { return true; };
    s.getUser = [](const std::optional<std::string> &uid, const std::optional<std::string> &) {
        std::optional<User> user;
        if (uid) {
            user.emplace();
            user->uid = *uid;
            user->username = "Mia Keller";
            user->email = "mia@example.com";
        }
        return QtFuture::makeReadyFuture(user);
    };
    s.templates = [now] {
        AssessmentFormTemplate second = galleryTemplate(now);
        second.id = "gallery-second";
        second.title = "";
        second.createdAt.reset();
        return std::vector<AssessmentFormTemplate>{galleryTemplate(now), second};
    };
    const auto page = [now](int64_t limit, int64_t offset) {
        SubmissionPage result;
        const std::vector<Json> rows = {
            gallerySubmission(now),
            Json{{"id", "lead-1"}, {"title", "Client Onboarding"}, {"name", "Jonas Berg"}, {"email", "jonas@example.com"},
                 {"submittedAt", now - 26 * 3600 * 1000LL}},
            Json{{"id", "lead-2"}, {"title", ""}, {"email", "sam@example.com"}, {"submittedAt", now - 50 * 3600 * 1000LL}},
        };
        for (int64_t i = offset; i < std::min<int64_t>(offset + limit, int64_t(rows.size())); ++i)
            result.items.push_back(rows[size_t(i)]);
        result.totalCount = int64_t(rows.size());
        return QtFuture::makeReadyFuture(result);
    };
    s.fetchSubmissions = [page](int64_t limit, int64_t offset, bool) { return page(limit, offset); };
    s.searchSubmissions = [page](const std::string &, int64_t limit, int64_t offset, bool) { return page(limit, offset); };
    s.pickClients = [] { return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>({"Mia Keller"})); };
    s.assignForm = [this](const std::string &uid, const Json &) {
        m_assignedClients.append(QString::fromStdString(uid));
        emit assignedClientsChanged();
        return QtFuture::makeReadyFuture();
    };
    m_automationPage = new CoachingAutomationPageViewModel(s, this);
    m_editPage = new AssessmentFormEditPageViewModel(galleryTemplate(now), {}, this);

    Json filled = galleryTemplate(now).toJson();
    m_fillPage = new AssessmentFormPageViewModel(s, filled, std::nullopt, true, this);
    m_fillPage->form()->setText(0, "Build strength for climbing.");
    m_fillPage->form()->chooseRadio(1, -1);
    m_fillPage->form()->setOtherValue(1, "Late evenings");
    m_fillPage->form()->toggleCheckbox(2, 1);
    m_fillPage->form()->toggleEquipment(3, "Kettlebells");
    m_viewPage = new AssessmentFormPageViewModel(s, gallerySubmission(now), std::nullopt, false, this);
}

AssessmentFormsGalleryState::~AssessmentFormsGalleryState() = default;

} // namespace movara::assessments
