#pragma once

#include "blocs/chat-thread.state.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {


/// One shown chat thread page: the thread state it draws over (its own for a conversation, the opener's for
/// a workout's discussion) and how the page shows it.
class ChatPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root opens chat pages.")
    Q_PROPERTY(movara::ChatThreadState *state READ state CONSTANT)
    Q_PROPERTY(QString rootMessageId READ rootMessageId CONSTANT)
    Q_PROPERTY(bool showAppBar READ showAppBar CONSTANT)
    Q_PROPERTY(bool isNested READ isNested CONSTANT)
    Q_PROPERTY(bool showMessageForm READ showMessageForm CONSTANT)
    Q_PROPERTY(QString selectedPresetId READ selectedPresetId CONSTANT)
    /// The workout shown beside the feed; empty for none.
    Q_PROPERTY(QString workoutThreadId READ workoutThreadId CONSTANT)
    /// Whether the page has a close control: it stands over the window rather than inside a list.
    Q_PROPERTY(bool closable READ closable CONSTANT)
public:
    struct Parameters {
        std::optional<std::string> rootMessageId;
        bool showAppBar = true;
        bool isNested = false;
        bool showMessageForm = true;
        std::optional<std::string> selectedPresetId;
        std::optional<std::string> workoutThreadId;
    };
    struct Services {
        /// The log of a workout without its header bar, for the panel beside the feed.
        std::function<QObject *(const std::string &workoutId, QObject *parent)> makeWorkoutLog;
        /// Closes the page; none for a page that cannot be closed (beside the thread list).
        std::function<void()> close;
    };

    /// A conversation page with a thread state of its own, which ends with it.
    ChatPageModel(std::unique_ptr<ChatThreadState> state, Parameters parameters, Services services, QObject *parent = nullptr);
    /// A page over another page's thread state.
    ChatPageModel(ChatThreadState *state, Parameters parameters, Services services, QObject *parent = nullptr);
    ~ChatPageModel() override;

    ChatThreadState *state() const { return m_state; }
    QString rootMessageId() const { return QString::fromStdString(m_parameters.rootMessageId.value_or("")); }
    bool showAppBar() const { return m_parameters.showAppBar; }
    bool isNested() const { return m_parameters.isNested; }
    bool showMessageForm() const { return m_parameters.showMessageForm; }
    QString selectedPresetId() const { return QString::fromStdString(m_parameters.selectedPresetId.value_or("")); }
    QString workoutThreadId() const { return QString::fromStdString(m_parameters.workoutThreadId.value_or("")); }
    bool closable() const { return static_cast<bool>(m_services.close); }
    void setClose(std::function<void()> close) { m_services.close = std::move(close); }

    /// The workout log of the panel beside the feed; null without a maker.
    Q_INVOKABLE QObject *makeWorkoutLog(const QString &workoutId, QObject *parent);
    Q_INVOKABLE void close();

private:
    std::unique_ptr<ChatThreadState> m_owned;
    QPointer<ChatThreadState> m_state;
    Parameters m_parameters;
    Services m_services;
};

} // namespace movara
