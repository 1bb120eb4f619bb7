#pragma once

#include "components/shared/tagging/taggable-text-field.state.h"
#include "models/json.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class AIAssistantState;
class ContentSearchService;
struct User;

/// What the assistant page reaches beyond its conversation.
struct AIAssistantPageServices {
    /// The page's close control; given by a host that shows the page in a card (which also allows the
    /// full-screen button). Without it the close control pops the page's route.
    std::function<void()> onClose;
    bool isFullscreen = false;
    /// The client the conversation is about; sent with every message.
    std::optional<std::string> clientId;
    std::function<void()> popRoute = [] {};
    /// Opens the same conversation as a full-screen page without a close callback.
    std::function<void()> openFullscreen = [] {};
    /// The instance's switch reads "none": no language model is configured.
    std::function<bool()> isOff = [] { return false; };
    bool isCoachingPlatform = true;
    /// Built once per page, such as "Context aware of routine " and the routine's name.
    QString contextLabel;
    ContentSearchService *search = nullptr;
    /// "Cancel" (false), "Confirm" (true), or dismissed.
    std::function<QFuture<std::optional<bool>>(const QString &title)> confirm;
    /// The delete-messages and undo dialogs; true for the destructive choice.
    std::function<QFuture<bool>()> askDeleteMessages;
    std::function<QFuture<bool>()> askUndo;
    /// The report dialog over its model, which asks to close itself.
    std::function<void(QObject *model)> showReportDialog;
    std::function<QFuture<void>(const Json &ticket)> pushSupportTicket;
    /// None while nobody is signed in.
    std::function<std::optional<User>()> signedInUser;
    std::function<void(const QString &text)> copyToClipboard = [](const QString &) {};
    std::function<void(const QString &text)> showSuccess = [](const QString &) {};
    std::function<void(const QString &text)> showError = [](const QString &) {};
    /// An error with one action, such as "Try Again".
    std::function<void(const QString &text, const QString &action, std::function<void()> onAction)> showErrorWithAction;
    /// The running workout's base exercise of that id gives its preset id.
    std::function<std::optional<std::string>(const std::string &exerciseId)> mapExerciseId;
    /// Edit opens the item's page; delete runs under the progress dialog and fails when it did not delete.
    std::function<void(const QString &kind, const QString &id)> editReference = [](const QString &, const QString &) {};
    std::function<QFuture<void>(const QString &kind, const QString &id)> deleteReference;
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
    /// The default picture of new accounts, shown as the person icon instead.
    std::string defaultAvatarUrl;
};

/// The messages of a conversation, oldest first, each ready to show: its blocks of text and references,
/// side, time, footer and whether it has a menu and an undo.
class AIMessagesListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The assistant page holds the list.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { TextRole = Qt::UserRole + 1, IsUserRole, IsErrorRole, TimeRole, DurationRole, HasFooterRole,
                HasUndoRole, HasMenuRole, PiecesRole, HasReferencesRole };

    AIMessagesListModel(AIAssistantState &state, std::function<std::optional<std::string>(const std::string &)> mapExercise,
                        QObject *parent = nullptr);

    int count() const { return m_count; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /// The conversation changed: rows added or removed at the end, the others brought up to date.
    void sync();
    /// A row's field by role name, for tests and the page's actions.
    QVariant field(int row, const QByteArray &role) const;

signals:
    void countChanged();

private:
    AIAssistantState &m_state;
    std::function<std::optional<std::string>(const std::string &)> m_mapExercise;
    int m_count = 0;
};

/// The report dialog of one message: the typed text; Submit with only blanks keeps it open.
class AIReportDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The assistant page opens the report dialog.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString submitText READ submitText CONSTANT)
public:
    using OnSubmit = std::function<void(const QString &text)>;
    AIReportDialogModel(OnSubmit onSubmit, const QString &text, QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    static QString title();
    static QString hint();
    static QString cancelText();
    static QString submitText();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel() { emit closeRequested(); }

signals:
    void textChanged();
    void closeRequested();

private:
    OnSubmit m_onSubmit;
    QString m_text;
};

/// The assistant page over one conversation that outlives it: title bar, messages, the input with "@"
/// tagging and its progress line. It follows the conversation's signals only while it lives.
class AIAssistantPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The App opens the assistant page.")
    Q_PROPERTY(QString title READ title NOTIFY conversationChanged)
    Q_PROPERTY(QString instanceId READ instanceId CONSTANT)
    Q_PROPERTY(movara::AIMessagesListModel *messages READ messages CONSTANT)
    Q_PROPERTY(movara::TaggableTextFieldState *field READ field CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isOff READ isOff CONSTANT)
    Q_PROPERTY(QString offText READ offText CONSTANT)
    Q_PROPERTY(bool showProviderChoice READ showProviderChoice CONSTANT)
    Q_PROPERTY(QStringList providerLabels READ providerLabels CONSTANT)
    Q_PROPERTY(int providerIndex READ providerIndex NOTIFY providerChanged)
    Q_PROPERTY(QString providerLabel READ providerLabel NOTIFY providerChanged)
    Q_PROPERTY(bool showFullscreenButton READ showFullscreenButton CONSTANT)
    Q_PROPERTY(bool showTagButton READ showTagButton CONSTANT)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(QString contextLabel READ contextLabel CONSTANT)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString progressSeconds READ progressSeconds NOTIFY progressChanged)
    Q_PROPERTY(QString progressTotal READ progressTotal NOTIFY progressChanged)
    /// The tagged items as chips: "name", "icon", "color".
    Q_PROPERTY(QVariantList taggedChips READ taggedChips NOTIFY taggedChipsChanged)
    Q_PROPERTY(QString clearTooltip READ clearTooltip CONSTANT)
    Q_PROPERTY(QString fullscreenTooltip READ fullscreenTooltip CONSTANT)
    Q_PROPERTY(QString taggedContentTitle READ taggedContentTitle CONSTANT)
    Q_PROPERTY(QString undoText READ undoText CONSTANT)
    Q_PROPERTY(QStringList menuTexts READ menuTexts CONSTANT)
    Q_PROPERTY(QString userImageUrl READ userImageUrl CONSTANT)
public:
    AIAssistantPageViewModel(AIAssistantState &state, AIAssistantPageServices services, QObject *parent = nullptr);
    ~AIAssistantPageViewModel() override;

    static QString offMessage();
    static QString configurationFileName() { return QStringLiteral("ai-endpoint.json"); }

    QString title() const;
    QString instanceId() const;
    AIMessagesListModel *messages() { return &m_messages; }
    TaggableTextFieldState *field() { return m_field; }
    bool isLoading() const;
    bool isOff() const { return m_isOff; }
    QString offText() const;
    bool showProviderChoice() const { return m_services.isCoachingPlatform; }
    QStringList providerLabels() const;
    int providerIndex() const;
    QString providerLabel() const;
    bool showFullscreenButton() const { return bool(m_services.onClose) && !m_services.isFullscreen; }
    bool showTagButton() const;
    QString hintText() const;
    QString contextLabel() const { return m_services.contextLabel; }
    QString progressText() const { return m_progress.text; }
    QString progressSeconds() const { return m_progress.seconds; }
    QString progressTotal() const { return m_progress.total; }
    QVariantList taggedChips() const;
    QString clearTooltip() const;
    QString fullscreenTooltip() const;
    static QString taggedContentTitle() { return QStringLiteral("Tagged Content:"); }
    static QString tryAgainText() { return QStringLiteral("Try Again"); }
    QString undoText() const;
    /// Copy, report and delete, in the menu's order.
    QStringList menuTexts() const;
    QString userImageUrl() const;

    /// Sends the input with its tagged content; blank input stays as it is. Settles when the answer is in.
    QFuture<void> handleSubmit();
    Q_INVOKABLE void submit() { (void)handleSubmit(); }
    /// Enter without Shift sends; true when the key was taken.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    Q_INVOKABLE void triggerTagging();
    Q_INVOKABLE void clearChat();
    Q_INVOKABLE void selectProvider(int index);
    Q_INVOKABLE void close();
    Q_INVOKABLE void openFullscreen();
    Q_INVOKABLE void copyMessage(int index);
    Q_INVOKABLE void reportMessage(int index);
    Q_INVOKABLE void deleteMessage(int index);
    Q_INVOKABLE void undoMessage(int index);
    Q_INVOKABLE void editReference(const QString &kind, const QString &id);
    Q_INVOKABLE void deleteReference(const QString &kind, const QString &id);
    /// A found reference card (a ContentReferenceViewModel) offers edit and delete only for an item the
    /// signed-in user may change.
    Q_INVOKABLE bool canChangeReference(QObject *card) const;
    /// Writes the report of the message with the typed text; a failure offers to try again with it.
    void sendReport(int index, const QString &text);
    /// The progress line as of now, rebuilt every second while a request runs.
    void refreshProgress();

signals:
    void conversationChanged();
    void loadingChanged();
    void providerChanged();
    void progressChanged();
    void taggedChipsChanged();
    /// After every change of the conversation: the list scrolls to its newest message.
    void scrollToBottomRequested();

private:
    struct Progress {
        QString text;
        QString seconds;
        QString total;
    };

    AIAssistantState &m_state;
    AIAssistantPageServices m_services;
    AIMessagesListModel m_messages;
    TaggableTextFieldState *m_field = nullptr;
    bool m_isOff = false;
    Progress m_progress;
    QTimer m_ticks;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace movara
