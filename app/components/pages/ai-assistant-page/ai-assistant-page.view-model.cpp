#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"

#include "components/content-cards/content-reference.view-model.h"

#include "blocs/ai-assistant.state.h"
#include "components/pages/ai-assistant-page/ai-assistant-rules.h"
#include "components/shared/tagging/taggable-text-field.state.h"
#include "i18n/translations.generated.h"
#include "models/user.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QVariantMap>

namespace movara {

namespace {

constexpr int kProgressTickMs = 1000;

auto *aiTexts()
{
    return Texts::instance().app()->aiAssistant();
}

QVariantList piecesOf(const ChatMessage &message, const ai_assistant::ExerciseIdMapping &mapExercise)
{
    QVariantList list;
    for (const ai_assistant::BubblePiece &piece : ai_assistant::bubblePieces(QString::fromStdString(message.text), mapExercise))
        list.append(QVariantMap{{"type", piece.isReference ? "reference" : "text"},
                                {"kind", piece.kind},
                                {"text", piece.text},
                                {"gapAfter", piece.gapAfter}});
    return list;
}

Json nullableText(const std::optional<std::string> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

// ---- the message list -------------------------------------------------------------------------------------

AIMessagesListModel::AIMessagesListModel(AIAssistantState &state,
                                         std::function<std::optional<std::string>(const std::string &)> mapExercise,
                                         QObject *parent)
    : QAbstractListModel(parent), m_state(state), m_mapExercise(std::move(mapExercise)),
      m_count(int(state.messageCount()))
{
}

int AIMessagesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant AIMessagesListModel::data(const QModelIndex &index, int role) const
{
    const std::vector<ChatMessage> messages = m_state.messages();
    if (!index.isValid() || size_t(index.row()) >= messages.size())
        return {};
    const ChatMessage &message = messages[size_t(index.row())];
    const bool footer = !message.isUser && (message.durationMs || message.cost);
    switch (role) {
    case TextRole:
        return QString::fromStdString(message.text);
    case IsUserRole:
        return message.isUser;
    case IsErrorRole:
        return message.isError;
    case TimeRole:
        return QString::fromStdString(message.formattedTime());
    case DurationRole:
        return message.durationMs ? ai_assistant::durationText(*message.durationMs) : QString();
    case HasFooterRole:
        return footer;
    case HasUndoRole:
        return message.undoSnapshot.has_value();
    case HasMenuRole:
        return index.row() > 0;
    case PiecesRole:
        return piecesOf(message, m_mapExercise);
    case HasReferencesRole: {
        const QVariantList pieces = piecesOf(message, m_mapExercise);
        return pieces.size() > 1 || pieces.value(0).toMap().value("type").toString() == u"reference";
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> AIMessagesListModel::roleNames() const
{
    return {{TextRole, "text"},           {IsUserRole, "isUser"},   {IsErrorRole, "isError"},
            {TimeRole, "time"},           {DurationRole, "duration"}, {HasFooterRole, "hasFooter"},
            {HasUndoRole, "hasUndo"},     {HasMenuRole, "hasMenu"}, {PiecesRole, "pieces"},
            {HasReferencesRole, "hasReferences"}};
}

QVariant AIMessagesListModel::field(int row, const QByteArray &role) const
{
    return data(index(row), roleNames().key(role));
}

void AIMessagesListModel::sync()
{
    const int now = int(m_state.messageCount());
    if (now > m_count) {
        beginInsertRows({}, m_count, now - 1);
        m_count = now;
        endInsertRows();
    } else if (now < m_count) {
        beginRemoveRows({}, now, m_count - 1);
        m_count = now;
        endRemoveRows();
    }
    // A cleared or edited conversation changes the rows that stay too.
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1));
    emit countChanged();
}

// ---- the report dialog ------------------------------------------------------------------------------------

AIReportDialogModel::AIReportDialogModel(OnSubmit onSubmit, const QString &text, QObject *parent)
    : QObject(parent), m_onSubmit(std::move(onSubmit)), m_text(text)
{
}

void AIReportDialogModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QString AIReportDialogModel::title()
{
    return aiTexts()->reportProblemTitle();
}

QString AIReportDialogModel::hint()
{
    return aiTexts()->describeProblemHint();
}

QString AIReportDialogModel::cancelText()
{
    return Texts::instance().app()->general()->cancel();
}

QString AIReportDialogModel::submitText()
{
    return aiTexts()->submit();
}

void AIReportDialogModel::submit()
{
    const QString typed = m_text.trimmed();
    if (typed.isEmpty())
        return;
    emit closeRequested();
    if (m_onSubmit)
        m_onSubmit(typed);
}

// ---- the page ---------------------------------------------------------------------------------------------

AIAssistantPageViewModel::AIAssistantPageViewModel(AIAssistantState &state, AIAssistantPageServices services,
                                                   QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services)),
      m_messages(state, m_services.mapExerciseId, this), m_field(new TaggableTextFieldState(m_services.search, this)),
      m_isOff(m_services.isOff())
{
    m_field->setKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) { return handleKey(key, modifiers); });
    connect(m_field, &TaggableTextFieldState::taggedContentChanged, this, &AIAssistantPageViewModel::taggedChipsChanged);
    // The conversation outlives the page: these connections go with the page (the view model is their
    // context), so reopening the page never piles up listeners on it.
    connect(&m_state, &AIAssistantState::messagesChanged, this, [this] {
        m_messages.sync();
        emit conversationChanged();
        emit scrollToBottomRequested();
    });
    connect(&m_state, &AIAssistantState::loadingChanged, this, [this](bool loading) {
        if (loading)
            m_ticks.start();
        else
            m_ticks.stop();
        refreshProgress();
        emit loadingChanged();
    });
    connect(&m_state, &AIAssistantState::progressTextChanged, this, &AIAssistantPageViewModel::refreshProgress);
    connect(&m_state, &AIAssistantState::providerChanged, this, &AIAssistantPageViewModel::providerChanged);
    m_ticks.setInterval(kProgressTickMs);
    connect(&m_ticks, &QTimer::timeout, this, &AIAssistantPageViewModel::refreshProgress);
    if (m_state.isLoading())
        m_ticks.start();
    refreshProgress();
}

AIAssistantPageViewModel::~AIAssistantPageViewModel() = default;

QString AIAssistantPageViewModel::offMessage()
{
    return Texts::instance().app()->aiAssistant()->assistantOff();
}

QString AIAssistantPageViewModel::title() const
{
    return QString::fromStdString(m_state.title());
}

QString AIAssistantPageViewModel::instanceId() const
{
    return QString::fromStdString(m_state.instanceId());
}

bool AIAssistantPageViewModel::isLoading() const
{
    return m_state.isLoading();
}

QString AIAssistantPageViewModel::offText() const
{
    return offMessage() + QLatin1Char(' ') + aiTexts()->nameModelServer(configurationFileName());
}

QStringList AIAssistantPageViewModel::providerLabels() const
{
    return {aiTexts()->providerSubtitleFlash(), aiTexts()->providerSubtitlePro()};
}

int AIAssistantPageViewModel::providerIndex() const
{
    return m_state.selectedProvider() == LLMProvider::geminiFlash ? 0 : 1;
}

QString AIAssistantPageViewModel::providerLabel() const
{
    return providerLabels().value(providerIndex());
}

bool AIAssistantPageViewModel::showTagButton() const
{
    return m_state.instanceId() != "program-assistant";
}

QString AIAssistantPageViewModel::hintText() const
{
    return aiTexts()->hintAskAboutWorkouts();
}

QVariantList AIAssistantPageViewModel::taggedChips() const
{
    QVariantList chips;
    for (const TaggableContent &item : m_field->taggedContent()) {
        const ai_assistant::ContentTypeLook look = ai_assistant::contentTypeLook(item.type);
        chips.append(QVariantMap{{"name", QString::fromStdString(item.title)}, {"icon", look.icon}, {"color", look.color}});
    }
    return chips;
}

QString AIAssistantPageViewModel::clearTooltip() const
{
    return aiTexts()->clearChatTooltip();
}

QString AIAssistantPageViewModel::fullscreenTooltip() const
{
    return aiTexts()->fullscreenTooltip();
}

QString AIAssistantPageViewModel::undoText() const
{
    return aiTexts()->undoChanges();
}

QStringList AIAssistantPageViewModel::menuTexts() const
{
    return {aiTexts()->copyMessage(), aiTexts()->reportProblemTitle(), Texts::instance().app()->general()->delete_()};
}

QString AIAssistantPageViewModel::userImageUrl() const
{
    const std::optional<User> user = m_services.signedInUser ? m_services.signedInUser() : std::nullopt;
    if (!user || !user->userImageUrl || user->userImageUrl->empty() || *user->userImageUrl == m_services.defaultAvatarUrl)
        return {};
    return QString::fromStdString(*user->userImageUrl);
}

QFuture<void> AIAssistantPageViewModel::handleSubmit()
{
    const QString text = m_field->text().trimmed();
    if (text.isEmpty() || m_state.isLoading() || m_isOff)
        return QtFuture::makeReadyFuture();
    const std::vector<TaggableContent> tagged = m_field->taggedContent();
    m_field->clearText();
    m_field->clearTaggedContent();
    AIAssistantState::SendOptions options;
    options.clientId = m_services.clientId;
    options.taggedContent = tagged;
    return m_state.sendMessage(text.toStdString(), std::move(options));
}

bool AIAssistantPageViewModel::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The number pad's Enter is another key and stays ordinary input.
    if (key != Qt::Key_Return || modifiers.testFlag(Qt::ShiftModifier))
        return false;
    submit();
    return true;
}

void AIAssistantPageViewModel::triggerTagging()
{
    if (!m_state.isLoading())
        m_field->triggerTagging();
}

void AIAssistantPageViewModel::clearChat()
{
    if (!m_services.confirm)
        return;
    AIAssistantState *state = &m_state;
    whenDone(
        this, m_services.confirm(aiTexts()->clearChatConfirmTitle()),
        [state](const std::optional<bool> &answer) {
            if (answer == true)
                state->clearChat();
        },
        [](const std::exception &) {});
}

void AIAssistantPageViewModel::selectProvider(int index)
{
    if (index < 0 || index > 1)
        return;
    m_state.setSelectedProvider(index == 0 ? LLMProvider::geminiFlash : LLMProvider::geminiPro);
}

void AIAssistantPageViewModel::close()
{
    if (m_services.onClose)
        m_services.onClose();
    else
        m_services.popRoute();
}

void AIAssistantPageViewModel::openFullscreen()
{
    if (!showFullscreenButton())
        return;
    const auto open = m_services.openFullscreen;
    m_services.onClose();
    open();
}

void AIAssistantPageViewModel::copyMessage(int index)
{
    const std::vector<ChatMessage> messages = m_state.messages();
    if (index < 0 || size_t(index) >= messages.size())
        return;
    m_services.copyToClipboard(QString::fromStdString(messages[size_t(index)].text));
    m_services.showSuccess(aiTexts()->messageCopied());
}

void AIAssistantPageViewModel::reportMessage(int index)
{
    if (!m_services.showReportDialog)
        return;
    QPointer<AIAssistantPageViewModel> self(this);
    auto *dialog = new AIReportDialogModel([self, index](const QString &text) {
        if (self)
            self->sendReport(index, text);
    }, {});
    m_services.showReportDialog(dialog);
}

void AIAssistantPageViewModel::sendReport(int index, const QString &text)
{
    const std::vector<ChatMessage> messages = m_state.messages();
    if (index < 0 || size_t(index) >= messages.size() || !m_services.pushSupportTicket)
        return;
    const std::optional<User> user = m_services.signedInUser ? m_services.signedInUser() : std::nullopt;
    // Only the keys the support tickets have always had.
    Json ticket = Json::object();
    ticket["date"] = QDateTime::currentMSecsSinceEpoch();
    ticket["subject"] = "ai-assistant-report";
    ticket["email"] = user ? nullableText(user->email) : Json(nullptr);
    ticket["message"] = text.trimmed().toStdString();
    ticket["uid"] = user ? Json(user->uid) : Json(nullptr);
    ticket["os"] = "macos";
    ticket["conversationId"] = m_state.conversationId();
    ticket["reportedMessage"] = messages[size_t(index)].text;
    QPointer<AIAssistantPageViewModel> self(this);
    whenDone(
        this, m_services.pushSupportTicket(ticket), [self] {
            if (self)
                self->m_services.showSuccess(aiTexts()->reportSubmitted());
        },
        [self, index, text](const std::exception &error) {
            log().warning(std::string("Sending a report of an assistant message failed: ") + error.what());
            if (!self)
                return;
            // The typed text is kept: trying again sends it as it was.
            if (self->m_services.showErrorWithAction)
                self->m_services.showErrorWithAction(aiTexts()->reportSubmitFailed(), AIAssistantPageViewModel::tryAgainText(),
                                                     [self, index, text] {
                                                         if (self)
                                                             self->sendReport(index, text);
                                                     });
            else
                self->m_services.showError(aiTexts()->reportSubmitFailed());
        });
}

void AIAssistantPageViewModel::deleteMessage(int index)
{
    if (index <= 0 || !m_services.askDeleteMessages)
        return;
    AIAssistantState *state = &m_state;
    whenDone(
        this, m_services.askDeleteMessages(),
        [state, index](bool yes) {
            if (yes)
                state->deleteMessageAndAfter(index);
        },
        [](const std::exception &) {});
}

void AIAssistantPageViewModel::undoMessage(int index)
{
    if (!m_services.askUndo)
        return;
    AIAssistantState *state = &m_state;
    whenDone(
        this, m_services.askUndo(),
        [state, index](bool yes) {
            if (yes)
                leaveRunning(continuationAnchor(), state->undoModification(index), "Undoing an assistant change");
        },
        [](const std::exception &) {});
}

void AIAssistantPageViewModel::editReference(const QString &kind, const QString &id)
{
    m_services.editReference(kind, id);
}

void AIAssistantPageViewModel::deleteReference(const QString &kind, const QString &id)
{
    if (!m_services.deleteReference)
        return;
    QPointer<AIAssistantPageViewModel> self(this);
    const QString failure = kind == u"exercise" ? aiTexts()->deleteExerciseFailed()
                            : kind == u"workout" ? aiTexts()->deleteWorkoutFailed()
                            : kind == u"program" ? aiTexts()->deleteProgramFailed()
                                                 : aiTexts()->deleteArticleFailed();
    whenDone(
        this, m_services.deleteReference(kind, id), [self] {
            // The card shows the lookup's new answer once the list is built again.
            if (self)
                self->m_messages.sync();
        },
        [self, failure](const std::exception &error) {
            log().warning(std::string("Deleting from an assistant card failed: ") + error.what());
            if (self)
                self->m_services.showError(failure);
        });
}

bool AIAssistantPageViewModel::canChangeReference(QObject *card) const
{
    const auto *reference = qobject_cast<const ContentReferenceViewModel *>(card);
    if (!reference || reference->state() != ContentReferenceViewModel::Found || !m_services.signedInUser)
        return false;
    const std::optional<User> user = m_services.signedInUser();
    if (!user)
        return false;
    return ai_assistant::mayChangeReferencedItem(reference->owner().creator, reference->owner().organization,
                                                 user->uid, user->organizationId, user->isCoach == true);
}

void AIAssistantPageViewModel::refreshProgress()
{
    const ai_assistant::ProgressLine line = ai_assistant::progressLine(
        m_state.progressText(), m_services.now(), m_state.requestStartedAt(), m_state.statusUpdatedAt());
    if (line.text == m_progress.text && line.sinceProgress == m_progress.seconds && line.total == m_progress.total)
        return;
    m_progress = Progress{line.text, line.sinceProgress, line.total};
    emit progressChanged();
}

} // namespace movara
