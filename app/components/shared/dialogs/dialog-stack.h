#pragma once

#include "components/shared/dialogs/dialog-button.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

template <typename T> class QPromise;

namespace movara {

/// The fraction of an upload that a progress dialog shows (0 to 1); the caller owns it and sets it.
class ProgressHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("handed out by the progress dialog")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int percent READ percent NOTIFY valueChanged)
public:
    using QObject::QObject;
    double value() const { return m_value; }
    void setValue(double value);
    /// The whole percent reached, truncated: 0.999 is 99.
    int percent() const;

signals:
    void valueChanged();

private:
    double m_value = 0;
};

/// How a dialog was closed: the value of its button (null when dismissed) and its check box's last state.
struct DialogOutcome {
    QVariant value;
    bool checked = false;
};

/// The dialogs open above one window, the newest last; the window's DialogLayer draws them. Each is
/// modal and gives its outcome when it is closed, by one of its buttons or, where allowed, by a click
/// beside it or Escape.
class DialogStack : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// True from the first dialog on: the window's layer makes the view of its dialogs then, and keeps it.
    Q_PROPERTY(bool used READ isUsed NOTIFY usedChanged)
public:
    enum class Kind {
        Message,  ///< title, message, buttons
        Markdown, ///< the message is formatted text
        Spinner,  ///< a busy indicator with an optional message and subtitle
        Progress, ///< an upload's percentage and bar
        Terms,    ///< the sign-up terms with the e-mail permission box
        Custom,   ///< a feature's own body (a QML file given its view model as `model`) above the buttons
        FullScreen, ///< a feature's own body over the whole window, without title or buttons
        Peek,       ///< a feature's own page in a rounded window of 70 % by 90 % of the window, without buttons
        Inset,      ///< a feature's own page inset 80 pixels left and right and 48 above and below, rounded
    };
    Q_ENUM(Kind)

    enum Role {
        DialogIdRole = Qt::UserRole + 1,
        KindRole,
        TitleRole,
        MessageRole,
        SubtitleRole,
        ButtonsRole,
        DismissibleRole,
        ProgressRole,
        CheckedRole,
        BodyRole,
        BodyModelRole,
    };

    struct Request {
        Kind kind = Kind::Message;
        QString title;
        QString message;
        QString subtitle;
        QList<DialogButton> buttons;
        /// Whether a click beside the dialog or Escape closes it (with a null value).
        bool dismissible = true;
        QPointer<ProgressHolder> progress;
        /// For a custom dialog: the QML file of its body and the view model it is given.
        QUrl body;
        QPointer<QObject> bodyModel;
    };

    struct Shown {
        int id;
        /// Once the dialog is gone from the window.
        QFuture<DialogOutcome> outcome;
        /// As soon as the user chose a button, while the dialog may still play its exit; a dialog closed
        /// any other way gives it together with its outcome. Whoever only needs the choice starts on it here.
        QFuture<DialogOutcome> answer;
    };

    explicit DialogStack(QObject *parent = nullptr);
    ~DialogStack() override;

    Shown show(Request request);
    bool isOpen(int id) const;
    int count() const { return static_cast<int>(m_open.size()); }
    bool isUsed() const { return m_used; }

    /// The user chose the button of this value; the dialog stays until its view closes it after its exit.
    /// Only the first answer counts.
    Q_INVOKABLE void answer(int id, const QVariant &value);
    /// Whether the dialog has answered but is still on screen, going.
    bool isLeaving(int id) const;
    /// Settles once no dialog that has answered is still on screen (at once when none is).
    QFuture<void> whenNoneLeaving();
    /// Closes the dialog with a button's value.
    Q_INVOKABLE void close(int id, const QVariant &value);
    /// A click beside the dialog or Escape: closes it with null where the dialog allows it.
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void setChecked(int id, bool checked);
    /// A link inside a dialog's text was clicked; the dialog stays open.
    Q_INVOKABLE void activateLink(const QString &link);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void usedChanged();
    void linkActivated(const QString &link);
    /// A dialog's answer is known (it may still be on screen, going).
    void answered(int id);
    /// Sent just before the dialog leaves the stack, so that a view still showing it can take it down at
    /// once: a popup torn down in the middle of its own closing breaks the window's next press.
    void closing(int id);

private:
    struct Open;
    int rowOf(int id) const;
    bool anyLeaving() const;
    static void settleAnswer(Open &open, const QVariant &value);
    void settleNoneLeaving();

    std::vector<std::unique_ptr<Open>> m_open;
    bool m_used = false;
    std::vector<std::shared_ptr<QPromise<void>>> m_noneLeaving;
    int m_nextId = 1;
};

} // namespace movara
