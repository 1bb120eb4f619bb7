#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara::coaching {

/// The dialog in which a coach invites a client by e-mail: the address, a name and whether an invitation
/// mail goes out. Invalid input never reaches the creator; a successful invitation is handed on as `invited`.
class CreateMemberDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by whoever invites.")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool sendEmail READ sendEmail WRITE setSendEmail NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    /// Invites; the server's answer ("inviteLink", "uid"), or none after a failure the creator reported.
    using OnCreate = std::function<QFuture<std::optional<Json>>(const std::string &email, const std::string &name, bool sendEmail)>;

    CreateMemberDialogViewModel(OnCreate onCreate, const QString &email = {}, const QString &name = {},
                                QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool sendEmail() const { return m_sendEmail; }
    void setSendEmail(bool sendEmail);
    QString emailError() const { return m_emailError; }
    QString nameError() const { return m_nameError; }
    bool busy() const { return m_busy; }

    /// The option box: a tap anywhere on it flips the flag.
    Q_INVOKABLE void toggleSendEmail() { setSendEmail(!m_sendEmail); }
    /// Validates; only valid input goes to the creator.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel() { emit closeRequested(); }

    /// The e-mail field's message: required, then a valid address; empty when it passes.
    static QString emailFieldError(const QString &email);
    /// The name field's message: required, then at least three characters; empty when it passes.
    static QString nameFieldError(const QString &name);

signals:
    void changed();
    void closeRequested();
    /// The invitation went through: the link (empty for an account that existed), the address entered and the
    /// client's id (empty when the answer has none).
    void invited(const QString &inviteLink, const QString &email, const QString &uid);

private:
    OnCreate m_onCreate;
    QString m_email;
    QString m_name;
    bool m_sendEmail = true;
    QString m_emailError;
    QString m_nameError;
    bool m_busy = false;
};

/// The invitation's result: the link to share, with a copy button, and the way to the new client's page. An
/// account that existed gets no link: its person was asked to join, or is a member already.
class InviteSuccessDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by whoever invites.")
    Q_PROPERTY(QString inviteLink READ inviteLink CONSTANT)
    Q_PROPERTY(bool hasLink READ hasLink CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool canViewClient READ canViewClient CONSTANT)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
public:
    InviteSuccessDialogViewModel(QString inviteLink, QString email, QString uid, std::function<void(const QString &)> copyText,
                                 std::function<void(const std::string &uid)> openClient, QObject *parent = nullptr);

    QString inviteLink() const { return m_inviteLink; }
    bool hasLink() const { return !m_inviteLink.isEmpty(); }
    /// The same words whether or not a mail was asked for.
    QString message() const;
    bool canViewClient() const { return !m_uid.isEmpty(); }
    bool copied() const { return m_copied; }

    /// Puts the link on the clipboard; the mark stays for the rest of the dialog's life.
    Q_INVOKABLE void copy();
    Q_INVOKABLE void done() { emit closeRequested(); }
    /// Closes, then opens the client's page.
    Q_INVOKABLE void viewClient();

signals:
    void copiedChanged();
    void closeRequested();

private:
    QString m_inviteLink;
    QString m_email;
    QString m_uid;
    std::function<void(const QString &)> m_copyText;
    std::function<void(const std::string &)> m_openClient;
    bool m_copied = false;
};

/// One enquiry in a dialog: its kind, the template of its assessment form once loaded, its type, message and
/// time, and the way to the submitted answers.
class LeadDetailsDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the leads table and the activity feed.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString kindText READ kindText CONSTANT)
    Q_PROPERTY(QColor kindColor READ kindColor CONSTANT)
    Q_PROPERTY(QString kindIcon READ kindIcon CONSTANT)
    Q_PROPERTY(bool isAssessment READ isAssessment CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /// The form's title ("Untitled Form" without one); empty while none is loaded.
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY changed)
    /// The lead's type, message and time where it has them: {"label", "value"} each.
    Q_PROPERTY(QVariantList details READ details CONSTANT)
    Q_PROPERTY(bool canViewResults READ canViewResults NOTIFY changed)
public:
    LeadDetailsDialogViewModel(CoachingLead lead, MembersServices services, QObject *parent = nullptr);

    QString title() const;
    QString kindText() const;
    QColor kindColor() const;
    QString kindIcon() const;
    bool isAssessment() const;
    bool loading() const { return m_loading; }
    QString formTitle() const;
    QVariantList details() const;
    bool canViewResults() const { return isAssessment() && !m_loading; }

    /// Opens the submitted answers above the dialog, which stays open.
    Q_INVOKABLE void viewResults();
    Q_INVOKABLE void close() { emit closeRequested(); }

signals:
    void changed();
    void closeRequested();

private:
    CoachingLead m_lead;
    MembersServices m_services;
    bool m_loading = false;
    std::optional<AssessmentFormTemplate> m_form;
};

/// Opens the new member dialog over the services' dialogs; on success its result dialog follows.
void openCreateMemberDialog(const MembersServices &services, CreateMemberDialogViewModel::OnCreate onCreate,
                            const QString &email = {}, const QString &name = {});
void openLeadDetailsDialog(const MembersServices &services, const CoachingLead &lead);

} // namespace movara::coaching
