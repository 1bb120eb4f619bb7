#pragma once

#include "models/organization.model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {
struct PickedFile;
}

namespace movara::organization {

/// The page on which a signed-in user founds an organisation: name and identifier (the identifier follows
/// the name), an optional logo and the demo content switch; the creation runs on the server, its progress
/// follows the task it names, and success switches the App to the new organisation.
class CreateOrganizationPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the creation route.")
    Q_PROPERTY(QString name READ name NOTIFY formChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY formChanged)
    Q_PROPERTY(QString nameError READ nameErrorText NOTIFY formChanged)
    Q_PROPERTY(QString identifierError READ identifierErrorText NOTIFY formChanged)
    Q_PROPERTY(QString logoSource READ logoSource NOTIFY formChanged)
    Q_PROPERTY(bool withExampleContent READ withExampleContent WRITE setWithExampleContent NOTIFY formChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY stateChanged)
    /// The bar's filled fraction while above 0; otherwise the bar runs without an end.
    Q_PROPERTY(bool progressKnown READ progressKnown NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progressValue NOTIFY stateChanged)
public:
    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        /// The theme a new record starts with, and the one a record with an uploaded logo copies.
        std::function<AppTheme()> baseTheme;
        std::function<AppTheme()> logoBaseTheme;
        std::function<QFuture<std::optional<PickedFile>>()> pickLogo;
        /// Uploads the file under the name and answers its public address.
        std::function<QFuture<std::string>(const QString &file, const std::string &name)> uploadLogo;
        /// Follows the task's progress until the returned cancel is called.
        std::function<std::function<void()>(const std::string &taskId, std::function<void(double)> onProgress)>
            listenProgress;
        std::function<QFuture<void>(const Organization &, bool withExampleContent, const std::string &taskId)> create;
        /// The App's selected organisation: held, selected locally and put back.
        std::function<std::optional<Organization>()> selectedOrganization;
        std::function<void(const Organization &)> selectLocally;
        std::function<void(const std::optional<Organization> &)> restoreSelection;
        /// Writes the new organisation into the signed-in user's record, when one is loaded.
        std::function<QFuture<void>(const std::string &organizationId)> saveUserOrganization;
        /// Loads the created organisation and makes it the App's.
        std::function<void(const std::string &organizationId)> selectCreated;
        /// After the page has closed: says so and opens the coach home.
        std::function<void()> finish;
        std::function<void(const QString &title, const QString &message)> showError;
        std::function<void(const QString &message)> showErrorSnackbar;
        std::function<void(const std::string &event, const Json &properties)> logEvent;
        std::function<QFuture<void>()> logout;
        std::function<void()> openLanding;
    };

    explicit CreateOrganizationPageViewModel(Services services, QObject *parent = nullptr);
    ~CreateOrganizationPageViewModel() override;

    QString name() const { return m_name; }
    QString identifier() const { return m_identifier; }
    QString nameErrorText() const { return m_validated ? m_nameError : QString(); }
    QString identifierErrorText() const { return m_validated ? m_identifierError : QString(); }
    QString logoSource() const;
    bool withExampleContent() const { return m_withExampleContent; }
    void setWithExampleContent(bool on);
    bool creating() const { return m_creating; }
    bool progressKnown() const;
    double progressValue() const;
    /// The record as it stands: a new id and the base theme named "New Organization" until creation.
    const Organization &organization() const { return m_organization; }

    /// The name as typed; the identifier is derived from it again, over any hand edit.
    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setIdentifier(const QString &identifier);
    Q_INVOKABLE void pickLogo();
    Q_INVOKABLE void toggleExampleContent() { setWithExampleContent(!m_withExampleContent); }
    /// Validates, then uploads the logo, creates the organisation and switches to it.
    Q_INVOKABLE void create();
    Q_INVOKABLE void signOut();
    /// The app bar's back button; nothing while creating.
    Q_INVOKABLE void close();

signals:
    void formChanged();
    void stateChanged();
    /// The page is done: its host closes it.
    void closed();

private:
    void validate();
    void runCreation(std::optional<std::string> logoUrl);
    void fail(const std::exception &error, const std::optional<Organization> &previous);
    void setIdle();
    void stopListening();

    Services m_services;
    Organization m_organization;
    QString m_name;
    QString m_identifier;
    QString m_nameError;
    QString m_identifierError;
    bool m_validated = false;
    std::optional<std::string> m_logoPath;
    bool m_withExampleContent = true;
    bool m_creating = false;
    double m_progress = 0;
    std::function<void()> m_cancelProgress;
};

} // namespace movara::organization
