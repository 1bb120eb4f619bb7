#pragma once

#include "models/json.h"
#include "models/user.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::organization {

/// The kinds of example content a coach can import, by wire key, in the order the dialog lists and sends them.
const std::vector<std::string> &exampleDataTypes();
/// The dialog's label of a kind; the key itself for a kind the table does not name.
QString dataTypeLabel(const std::string &key);

/// The team card: the selected organisation's coaches as they arrive, the founder marked as owner.
class OrganizationTeamViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings page.")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole, IsOwnerRole };

    struct Services {
        /// Starts following the coaches; calls back on each list and answers the cancel. Throws while no
        /// organisation is selected.
        std::function<std::function<void()>(std::function<void(const std::vector<User> &)>)> listenCoaches;
        /// The latest list the coaches' stream holds (empty before the first).
        std::function<std::vector<User>()> coaches;
        /// The selected organisation's founder, while its record is loaded.
        std::function<std::optional<std::string>()> creatorUid;
        /// For the log line: the selected organisation, the signed-in e-mail and uid.
        std::function<std::optional<std::string>()> selectedOrganizationId;
        std::function<std::optional<std::string>()> signedInEmail;
        std::function<std::optional<std::string>()> signedInUid;
    };

    explicit OrganizationTeamViewModel(Services services, QObject *parent = nullptr);
    ~OrganizationTeamViewModel() override;

    bool isEmpty() const { return m_coaches.empty(); }
    /// The owner mark follows the organisation record: asked again when it changes.
    Q_INVOKABLE void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    void setCoaches(const std::vector<User> &coaches);

    Services m_services;
    std::vector<User> m_coaches;
    std::optional<std::string> m_creatorUid;
    std::function<void()> m_cancel;
};

/// The example-content dialog's choices: every kind ticked at first, "Select All" / "Deselect All" over them.
class ExampleDataSelectionViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the import button.")
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)
    Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY selectionChanged)
    Q_PROPERTY(bool canImport READ canImport NOTIFY selectionChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, SelectedRole };

    explicit ExampleDataSelectionViewModel(QObject *parent = nullptr);

    bool allSelected() const;
    QString selectAllText() const;
    bool canImport() const { return !selectedKeys().empty(); }
    /// The ticked kinds in table order.
    std::vector<std::string> selectedKeys() const;

    /// The select-all row: clears all when all are ticked, else ticks all.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void setSelected(int row, bool selected);
    Q_INVOKABLE void cancel() { emit finished({}); }
    Q_INVOKABLE void importSelected();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectionChanged();
    /// The dialog is done: the chosen keys, or none when cancelled.
    void finished(const std::optional<std::vector<std::string>> &keys);

private:
    std::vector<bool> m_selected;
};

/// The import button: choose the kinds, confirm the overwrite, then let the server copy them in.
class UpdateExampleDataButtonViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings page.")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    struct Services {
        /// Shows the selection dialog; none when it was cancelled.
        std::function<QFuture<std::optional<std::vector<std::string>>>()> chooseDataTypes;
        /// Asks "Overwrite existing data?" with the message; true only for "Overwrite".
        std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message)> confirmOverwrite;
        /// The selected organisation record's id, the selected id, and the signed-in uid.
        std::function<std::optional<std::string>()> organizationId;
        std::function<std::optional<std::string>()> selectedOrganizationId;
        std::function<std::optional<std::string>()> signedInUid;
        std::function<QFuture<void>(const std::string &orgId, const std::string &coachUid,
                                    const std::vector<std::string> &keys)>
            createContent;
        std::function<void(const std::string &event, const Json &properties)> logEvent;
        std::function<void(const QString &message)> showSuccess;
        std::function<void()> showError;
    };

    explicit UpdateExampleDataButtonViewModel(Services services, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    /// The confirmation's text: the warning, then one "• label" line per chosen kind.
    static QString confirmationText(const std::vector<std::string> &keys);

    Q_INVOKABLE void showDataTypeSelectionDialog();

signals:
    void loadingChanged();

private:
    void updateExampleData(const std::vector<std::string> &keys);
    void setLoading(bool loading);
    void fail(const std::string &error);

    Services m_services;
    bool m_loading = false;
};

/// The organisation settings page: the team card above the example-content import.
class OrganizationEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the organisation route.")
    Q_PROPERTY(movara::organization::OrganizationTeamViewModel *team READ team CONSTANT)
    Q_PROPERTY(movara::organization::UpdateExampleDataButtonViewModel *exampleData READ exampleData CONSTANT)
public:
    OrganizationEditPageViewModel(OrganizationTeamViewModel::Services team, UpdateExampleDataButtonViewModel::Services exampleData,
                                  QObject *parent = nullptr);

    OrganizationTeamViewModel *team() const { return m_team; }
    UpdateExampleDataButtonViewModel *exampleData() const { return m_exampleData; }

    /// Another value of the selected organisation: the views below show it.
    Q_INVOKABLE void refresh() { m_team->refresh(); }

private:
    OrganizationTeamViewModel *m_team;
    UpdateExampleDataButtonViewModel *m_exampleData;
};

} // namespace movara::organization
