#pragma once

#include "support/done-recorder.h"
#include "support/fake-preferences.h"

#include "api/functions.h"
#include "blocs/ai-assistant.state.h"
#include "components/content-cards/content-cards.singleton.h"
#include "components/content-cards/content-links.singleton.h"
#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"
#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"
#include "models/ai-assistant-response.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "utils/content-search/content-search.service.h"

#include <QPromise>
#include <QtQuick/QQuickItem>

#include <deque>
#include <memory>

namespace movara::test_support {

/// The assistant page over conversations held in memory: the server answers what the test queues (an
/// answer, an error, or one held back until released), the content search finds two routines, and the
/// reference cards find the routine "w1" and the exercise "e1". What the page asks for is listed in `done`.
class AssistantFixture : public DoneRecorder {
    Q_OBJECT
    /// "confirm", "cancel" or "dismiss": how the clear dialog is answered.
    Q_PROPERTY(QString confirmAnswer MEMBER m_confirmAnswer)
    /// Where the screenshots go; empty (no screenshots) unless MOVARA_SCREENSHOT_DIR is set.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit AssistantFixture(QObject *parent = nullptr) : DoneRecorder(parent)
    {
        AIAssistantStates::Services s;
        s.preferences = &m_preferences;
        s.callAIAssistant = [this](const functions::AssistantRequest &request) { return answer(request); };
        m_table = std::make_unique<AIAssistantStates>(std::move(s));
        m_scope = std::make_unique<AIAssistantStates::Instance::Scope>(*m_table);
        ContentSearchService::Sources sources;
        sources.searchRoutines = [](const std::string &) {
            return QtFuture::makeReadyFuture(std::vector<Routine>{
                Routine::fromJson({{"id", "r1"}, {"name", "Push Day"}, {"exercises", Json::array()}}),
                Routine::fromJson({{"id", "r2"}, {"name", "Pull Day"}, {"exercises", Json::array()}})});
        };
        m_search = std::make_unique<ContentSearchService>(sources);
        ContentCards::current().setServices(ContentCards::Services{
            .getRoutine = [](const std::string &id) {
                return QtFuture::makeReadyFuture(
                    id == "w1" ? std::make_shared<const Routine>(Routine::fromJson(
                                     {{"id", "w1"}, {"name", "Upper Body Strength"}, {"exercises", Json::array()}}))
                               : std::shared_ptr<const Routine>());
            },
        });
        ContentLinks::Services links;
        links.getPreset = [](const std::string &id) {
            return QtFuture::makeReadyFuture(
                id == "e1" ? std::make_shared<const ExercisePreset>(ExercisePreset::fromJson({{"id", "e1"}, {"name", "Bench Press"}}))
                           : std::shared_ptr<const ExercisePreset>());
        };
        ContentLinks::current().setServices(links);
    }
    ~AssistantFixture() override
    {
        AIAssistantButtons::current().setServices({});
        qDeleteAll(findChildren<AIAssistantPageViewModel *>(Qt::FindDirectChildrenOnly));
        ContentCards::current().setServices({});
        ContentLinks::current().setServices({});
    }

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A page of the instance; with a close callback as a card host gives one.
    Q_INVOKABLE QObject *page(const QString &instanceId, bool withClose, bool isFullscreen)
    {
        AIAssistantPageServices s;
        s.search = m_search.get();
        if (withClose)
            s.onClose = [this] { record("close"); };
        s.isFullscreen = isFullscreen;
        s.popRoute = [this] { record("pop"); };
        s.openFullscreen = [this, instanceId] { record("fullscreen:" + instanceId); };
        s.confirm = [this](const QString &title) {
            record("confirm:" + title);
            return QtFuture::makeReadyFuture(m_confirmAnswer == u"confirm" ? std::optional<bool>(true)
                                             : m_confirmAnswer == u"cancel" ? std::optional<bool>(false)
                                                                            : std::optional<bool>());
        };
        return new AIAssistantPageViewModel(AIAssistantState::instance({.instanceId = instanceId.toStdString()}), std::move(s),
                                            this);
    }

    /// Lets the assistant buttons read the switch of every assistant as this value, for a signed-in user who is
    /// a coach or not; the full-screen chat is recorded as "route:<id>" and the panel shows a page of the id.
    Q_INVOKABLE void installButtons(const QString &switchValue, bool coach)
    {
        AIAssistantButtons::Services b;
        b.switchValue = [value = switchValue.toStdString()](const std::string &) { return std::optional(value); };
        b.isSignedIn = [] { return true; };
        b.isCoach = [coach] { return coach; };
        b.instance = [](const std::string &id) -> AIAssistantState & { return AIAssistantState::instance({.instanceId = id}); };
        b.openFullscreen = [this](const std::string &id, const std::optional<std::string> &, const QString &) {
            record("route:" + QString::fromStdString(id));
        };
        b.makeChatPage = [this](const std::string &id, const std::optional<std::string> &, const QString &,
                                std::function<void()> onClose) {
            AIAssistantPageServices s;
            s.search = m_search.get();
            s.onClose = std::move(onClose);
            return new AIAssistantPageViewModel(AIAssistantState::instance({.instanceId = id}), std::move(s), this);
        };
        AIAssistantButtons::current().setServices(std::move(b));
    }

    /// One exchange: the question and the queued answer, with its time and, when asked, an undo snapshot.
    Q_INVOKABLE void exchange(const QString &instanceId, const QString &question, const QString &answerText,
                              int durationMs = 0, bool withUndo = false)
    {
        Json answer = {{"message", answerText.toStdString()}};
        if (durationMs > 0)
            answer["durationMs"] = durationMs;
        if (withUndo)
            answer["result"] = {{"update_workout_before", {{"id", "w1"}, {"name", "Upper Body"}, {"exercises", Json::array()}}}};
        m_answers.push_back(answer);
        (void)stateOf(instanceId).sendMessage(question.toStdString());
    }
    /// A question whose request fails, so that the chat shows its error message.
    Q_INVOKABLE void failedExchange(const QString &instanceId, const QString &question)
    {
        m_answers.push_back(nullptr);
        (void)stateOf(instanceId).sendMessage(question.toStdString());
    }
    Q_INVOKABLE bool isLoading(const QString &instanceId) { return stateOf(instanceId).isLoading(); }
    /// The next request hangs until released.
    Q_INVOKABLE void holdNext(const QString &instanceId, const QString &question)
    {
        m_hold = true;
        (void)stateOf(instanceId).sendMessage(question.toStdString());
    }

    /// Answers the held request.
    Q_INVOKABLE void releaseHeld(const QString &answerText)
    {
        if (!m_held)
            return;
        m_held->addResult(AIAssistantResponse::fromJson({{"message", answerText.toStdString()}}));
        m_held->finish();
        m_held.reset();
    }

    Q_INVOKABLE int messageCount(const QString &instanceId) { return int(stateOf(instanceId).messageCount()); }
    Q_INVOKABLE QString conversationId(const QString &instanceId)
    {
        return QString::fromStdString(stateOf(instanceId).conversationId());
    }
    Q_INVOKABLE QString storedProvider() const
    {
        const auto found = m_preferences.values.find(AIAssistantState::kProviderKey);
        return found == m_preferences.values.end() ? QString() : QString::fromStdString(std::get<std::string>(found->second));
    }

private:
    AIAssistantState &stateOf(const QString &instanceId)
    {
        return AIAssistantState::instance({.instanceId = instanceId.toStdString()});
    }

    QFuture<AIAssistantResponse> answer(const functions::AssistantRequest &request)
    {
        record("asked:" + QString::fromStdString(request.message));
        if (m_hold) {
            m_hold = false;
            m_held = std::make_shared<QPromise<AIAssistantResponse>>();
            m_held->start();
            return m_held->future();
        }
        const Json next = m_answers.empty() ? Json{{"message", "ok"}} : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        if (next.is_null())
            return QtFuture::makeExceptionalFuture<AIAssistantResponse>(
                std::make_exception_ptr(std::runtime_error("The model server did not answer.")));
        return QtFuture::makeReadyFuture(AIAssistantResponse::fromJson(next));
    }

    FakePreferences m_preferences;
    std::unique_ptr<AIAssistantStates> m_table;
    std::unique_ptr<AIAssistantStates::Instance::Scope> m_scope;
    std::unique_ptr<ContentSearchService> m_search;
    std::deque<Json> m_answers;
    bool m_hold = false;
    std::shared_ptr<QPromise<AIAssistantResponse>> m_held;
    QString m_confirmAnswer = QStringLiteral("confirm");
};

} // namespace movara::test_support
