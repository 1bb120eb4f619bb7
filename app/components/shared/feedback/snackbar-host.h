#pragma once

#include "utils/tick-source.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>

namespace movara {

/// The snack-bar host of a page: shows one transient message at a time for two seconds, queues the ones
/// shown meanwhile, and hides the current one early when the user closes it.
class SnackbarHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing READ isShowing NOTIFY currentChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY currentChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    /// The label of the current message's action; empty without one.
    Q_PROPERTY(QString actionText READ actionText NOTIFY currentChanged)
    Q_PROPERTY(int queued READ queued NOTIFY queuedChanged)
    /// Whether a message has ever been shown: most pages never show one, so their layers make the bars on
    /// the first. Told before that message is set, so the bars start from the hidden, empty state.
    Q_PROPERTY(bool used READ isUsed NOTIFY usedChanged)
public:
    enum class Kind { Success, Error, Plain };
    Q_ENUM(Kind)

    /// How long a message stays before it hides itself.
    static constexpr int kDisplayMs = 2000;

    explicit SnackbarHost(QObject *parent = nullptr);
    SnackbarHost(std::unique_ptr<ITickSource> ticks, QObject *parent = nullptr);
    ~SnackbarHost() override;

    bool isShowing() const { return m_showing; }
    Kind kind() const { return m_current.kind; }
    QString message() const { return m_current.message; }
    QString actionText() const { return m_current.actionText; }
    int queued() const { return static_cast<int>(m_queue.size()); }
    bool isUsed() const { return m_used; }

    Q_INVOKABLE void showSuccess(const QString &message);
    Q_INVOKABLE void showError(const QString &message);
    /// An error with one action ("Try Again"); choosing it hides the message and runs the action.
    void showError(const QString &message, const QString &actionText, std::function<void()> action);
    Q_INVOKABLE void triggerAction();
    /// A message that is neither a success nor an error ("coming soon", "fix the errors first").
    Q_INVOKABLE void showMessage(const QString &message);
    /// Hides the current message (its close symbol) and shows the next one in the queue.
    Q_INVOKABLE void hideCurrent();

signals:
    void currentChanged();
    void queuedChanged();
    void usedChanged();

private:
    struct Entry {
        Kind kind = Kind::Success;
        QString message;
        QString actionText;
        std::function<void()> action;
    };
    void enqueue(Entry entry);
    void display(Entry entry);

    std::unique_ptr<ITickSource> m_ticks;
    std::deque<Entry> m_queue;
    Entry m_current;
    bool m_showing = false;
    bool m_used = false;
};

} // namespace movara
