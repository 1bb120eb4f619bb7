#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"

#include "api/analytics-logging.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "embedding/standard-method-codec.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

QString pagerText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

ProgramQuestionnairePageState::ProgramQuestionnairePageState(ProgramQuestionnairePageRework arguments,
                                                             ProgramQuestionnaireServices services, QObject *parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_services(std::move(services)),
      m_actions(std::make_unique<QuestionnairePageActions>([this] { nextPage(); }, [this] { previousQuestion(); }))
{
    if (m_arguments.isWorkoutGeneration)
        analytics::logStartedWorkoutGeneration();
    else
        analytics::logStartedQuestionnaire();
    // Pages that depend on earlier answers come and go as the answers change.
    if (m_arguments.questionnaire)
        connect(m_arguments.questionnaire, &QuestionnaireAnswerMap::changed, this, &ProgramQuestionnairePageState::rebuild);
    rebuild();
}

ProgramQuestionnairePageState::~ProgramQuestionnairePageState() = default;

double ProgramQuestionnairePageState::progress() const
{
    if (m_pages.size() < 2)
        return 0;
    return static_cast<double>(m_currentIndex) / static_cast<double>(m_pages.size() - 1);
}

QString ProgramQuestionnairePageState::title() const
{
    return m_arguments.title.value_or(pagerText("questionnaire.appBarTitle"));
}

QUrl ProgramQuestionnairePageState::pageSourceAt(int index) const
{
    if (index < 0 || index >= pageCount())
        return {};
    return m_pages[static_cast<size_t>(index)].source;
}

QVariantMap ProgramQuestionnairePageState::pagePropertiesAt(int index) const
{
    if (index < 0 || index >= pageCount())
        return {};
    const QuestionnairePageEntry &page = m_pages[static_cast<size_t>(index)];
    QVariantMap properties = page.properties;
    properties.insert(QStringLiteral("actions"), QVariant::fromValue(static_cast<QObject *>(m_actions.get())));
    properties.insert(QStringLiteral("questionnaire"),
                      QVariant::fromValue(static_cast<QObject *>(m_arguments.questionnaire)));
    properties.insert(QStringLiteral("pageId"), QString::fromStdString(page.id.value_or("")));
    return properties;
}

QString ProgramQuestionnairePageState::pageKeyAt(int index) const
{
    if (index < 0 || index >= pageCount())
        return {};
    const QuestionnairePageEntry &page = m_pages[static_cast<size_t>(index)];
    return page.source.toString() + QLatin1Char('#') + QString::fromStdString(page.id.value_or(""));
}

void ProgramQuestionnairePageState::rebuild()
{
    m_pages = m_arguments.buildPages ? m_arguments.buildPages(*m_actions) : std::vector<QuestionnairePageEntry>{};
    if (!m_didLogFirstPage && !m_pages.empty()) {
        m_didLogFirstPage = true;
        logShown(0);
    }
    ++m_pagesRevision;
    emit pagesChanged();
    emit progressChanged();
}

void ProgramQuestionnairePageState::nextPage()
{
    emit clearFocusRequested();
    if (m_currentIndex < pageCount() - 1) {
        if (m_services.setLocalQuestionnaire)
            m_services.setLocalQuestionnaire(answers());
        setIndex(m_currentIndex + 1);
        logShown(m_currentIndex);
        rebuild();
        return;
    }
    // The haptic tap of the last page has no desktop counterpart.
    if (m_arguments.onFinish)
        m_arguments.onFinish();
    else
        onCreateSchedule();
}

void ProgramQuestionnairePageState::previousQuestion()
{
    if (m_actions->interceptBack())
        return;
    if (m_currentIndex == 0) {
        const bool closed = m_services.closeQuestionnaire && m_services.closeQuestionnaire();
        // Opened with nothing below it, a flow that may be left goes home rather than keep the user in it.
        if (!closed && m_arguments.leavableFromFirstPage && m_services.goHome)
            m_services.goHome();
        return;
    }
    emit clearFocusRequested();
    setIndex(m_currentIndex - 1);
    logShown(m_currentIndex);
    rebuild();
}

void ProgramQuestionnairePageState::onCreateSchedule()
{
    try {
        analytics::logFinishedQuestionnaire(answers());
        if (m_services.setLocalQuestionnaire)
            m_services.setLocalQuestionnaire(answers());
        createSchedule();
    } catch (const std::exception &error) {
        setCreatingSchedule(false);
        log().severe(std::string("Error creating schedule: ") + error.what());
        if (m_services.dialogs)
            (void)m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()), pagerText("questionnaire.error"));
    }
}

void ProgramQuestionnairePageState::createSchedule()
{
    if (m_isCreatingSchedule)
        return;
    setCreatingSchedule(true);

    const std::optional<std::string> signedIn = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    // A program made for someone else must not put its answers on the signed-in user's document.
    const bool forSignedInUser = !m_arguments.uid || m_arguments.uid == signedIn;
    User *user = forSignedInUser && m_services.signedInUser ? m_services.signedInUser() : nullptr;
    if (user && !user->questionnaire) {
        user->questionnaire = answers();
        if (m_services.saveUserChanges) {
            whenDone(this, failedOnThrow([this] { return m_services.saveUserChanges(); }), [] {},
                     [](const std::exception &error) {
                         log().info(std::string("Error saving questionnaire: ") + error.what());
                     });
        }
    }

    QFuture<bool> creation =
        m_services.creation
            ? failedOnThrow([this] {
                  return m_services.creation->createPersonalProgram(m_arguments.exercisePreferenceStatus, answers(),
                                                                    m_arguments.uid);
              })
            : UnavailableQuestionnaireProgramCreation().createPersonalProgram(std::nullopt, Json(), std::nullopt);
    if (m_services.dialogs && !(m_services.creation && m_services.creation->showsOwnProgress())) {
        creation = m_services.dialogs->showSpinnerWhile(
            creation, SpinnerOptions{.message = pagerText("questionnaire.creatingSchedule"),
                                     .subtitle = pagerText("questionnaire.creatingScheduleSubtitle"),
                                     .dismissible = false});
    }
    whenDone(
        this, creation,
        [this](bool saved) {
            setCreatingSchedule(false);
            // Left without saving: the user stays on the last page and may finish again.
            if (saved && m_services.goHome)
                m_services.goHome();
        },
        [this](const std::exception &error) { failCreation(error); });
}

void ProgramQuestionnairePageState::failCreation(const std::exception &error)
{
    setCreatingSchedule(false);
    const std::string what = error.what();
    log().severe("Error creating schedule: " + what);
    if (m_services.reportCaughtException)
        m_services.reportCaughtException("Saving Program in Creating or Updating Program", what, "", false);
    if (m_services.dialogs)
        (void)m_services.dialogs->showErrorDialog(QString::fromStdString(what), pagerText("questionnaire.error"));
    const auto *failure = dynamic_cast<const embedding::PlatformException *>(&error);
    if ((failure && failure->code() == "internal") || !m_services.saveError)
        return;
    // The report holds what tells the failure apart, not the answers: ages, weights, injuries and nutrition
    // stay out of the error records.
    const std::optional<std::string> userId = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    whenDone(
        this, failedOnThrow([&] { return m_services.saveError("Error creating or updating program: " + what, "", Json(), userId); }),
        [](const std::string &) {},
        [](const std::exception &saving) { log().severe(std::string("Error saving error: ") + saving.what()); });
}

void ProgramQuestionnairePageState::setIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
    emit progressChanged();
}

void ProgramQuestionnairePageState::setCreatingSchedule(bool creating)
{
    if (creating == m_isCreatingSchedule)
        return;
    m_isCreatingSchedule = creating;
    emit isCreatingScheduleChanged();
}

void ProgramQuestionnairePageState::logShown(int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    if (const auto identifier = m_pages[static_cast<size_t>(index)].pageIdentifier(); identifier && !identifier->empty())
        analytics::logQuestionnairePageShown(identifier);
}

const Json &ProgramQuestionnairePageState::answers() const
{
    static const Json none = Json::object();
    // Every step stores the answers: they are handed on as they are, never copied on the way.
    return m_arguments.questionnaire ? m_arguments.questionnaire->answers() : none;
}

} // namespace movara
