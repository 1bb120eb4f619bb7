#pragma once

#include "models/json.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

namespace support {
/// Whether the address belongs to the relay service that hides a user's real address; such an address
/// reaches nobody who reads it, so the form asks for another.
bool isPrivateRelayAddress(const std::string &email);
/// Whether the text starts with an e-mail address (words after it are allowed).
bool startsWithEmailAddress(const QString &text);
/// The stored subject values, in the order of the choice list.
const std::vector<std::string> &subjectValues();
/// The form's labels of the subjects, in the order of subjectValues().
QStringList subjectLabels();
/// What a stored subject reads as: the form's label of a value it offers, else the stored text itself.
QString subjectLabel(const std::string &value);
} // namespace support

/// The support form: subject, e-mail address, message and picked pictures or videos, sent as one ticket.
class SupportPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router builds the support page")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool showLoginPrompt READ showLoginPrompt NOTIFY signedInChanged)
    Q_PROPERTY(QStringList subjectLabels READ subjectLabels CONSTANT)
    /// The choice list's entries: {label, value} with the entry's index as value.
    Q_PROPERTY(QVariantList subjectItems READ subjectItems CONSTANT)
    Q_PROPERTY(int subjectIndex READ subjectIndex NOTIFY formChanged)
    Q_PROPERTY(QString email READ email NOTIFY formChanged)
    Q_PROPERTY(QString message READ message NOTIFY formChanged)
    Q_PROPERTY(QString subjectError READ subjectError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString messageError READ messageError NOTIFY errorsChanged)
    Q_PROPERTY(bool hasAttachments READ hasAttachments NOTIFY attachmentsChanged)
    Q_PROPERTY(QString selectedFilesText READ selectedFilesText NOTIFY attachmentsChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    struct Arguments {
        std::optional<std::string> initialSubject;
        std::optional<std::string> error;
        std::optional<std::string> stacktrace;
    };

    struct Services {
        std::function<std::optional<std::string>()> uid;
        /// The signed-in user's e-mail address, if any.
        std::function<std::optional<std::string>()> userEmail;
        std::function<int64_t()> nowMs;
        /// Local paths of the picked pictures and videos; empty when the user picked nothing.
        std::function<QFuture<std::vector<std::string>>()> pickMedia;
        /// Settles once the user answered; the answer does not matter here.
        std::function<QFuture<void>(const std::string &reason)> requestNotifications;
        /// Uploads one file under the name and answers its download address.
        std::function<QFuture<std::string>(const std::string &localPath, const std::string &name)> upload;
        std::function<QFuture<void>(const Json &ticket)> pushTicket;
        /// Runs the work under the progress dialog (with the message, or none when empty).
        std::function<QFuture<void>(QFuture<void> work, const QString &message)> whileBusy;
        /// Settles when the alert is closed.
        std::function<QFuture<void>(const QString &title, const QString &text)> showAlert;
        std::function<void(const QString &title, const QString &text, const QString &error)> showError;
        std::function<void()> openLogin;
        /// Closes the page unless it is the router's only page.
        std::function<void()> closePage;
        std::string supportEmail;
    };

    SupportPageViewModel(Arguments arguments, Services services, QObject *parent = nullptr);

    QString title() const;
    bool showLoginPrompt() const;
    QStringList subjectLabels() const;
    QVariantList subjectItems() const;
    int subjectIndex() const;
    QString email() const;
    QString message() const;
    QString subjectError() const { return m_subjectError; }
    QString emailError() const { return m_emailError; }
    QString messageError() const { return m_messageError; }
    bool hasAttachments() const { return !m_files.empty(); }
    QString selectedFilesText() const;
    bool sending() const { return m_sending; }

    /// The ticket as it stands; sending adds the attachments and the failure's details.
    const Json &ticket() const { return m_data; }

    Q_INVOKABLE void setSubjectIndex(int index);
    Q_INVOKABLE void setEmail(const QString &email);
    Q_INVOKABLE void setMessage(const QString &message);
    Q_INVOKABLE void addAttachments();
    Q_INVOKABLE void removeAttachments();
    Q_INVOKABLE void openLogin();
    /// Re-reads the sign-in state (the prompt card hides once signed in; the ticket keeps its values).
    Q_INVOKABLE void refreshSignIn();
    Q_INVOKABLE void submit();

signals:
    void signedInChanged();
    void formChanged();
    void errorsChanged();
    void attachmentsChanged();
    void sendingChanged();

private:
    bool validate();
    void uploadAndStore();
    void store();
    void setSending(bool sending);
    std::string text(const char *key) const;

    Arguments m_arguments;
    Services m_services;
    Json m_data;
    std::vector<std::string> m_files;
    bool m_signedIn = false;
    bool m_sending = false;
    QString m_subjectError;
    QString m_emailError;
    QString m_messageError;
};

} // namespace movara
