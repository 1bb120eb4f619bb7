#pragma once

#include "models/coaching-service.model.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFuture>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace movara::organization {

/// The organisation's coaching services: loaded when the page opens (three samples for an organisation that has
/// never kept a list), a form that creates a service or edits one, and the card menu's edit, duplicate,
/// (de)activate and delete. Every change stores the whole list; a change that cannot be stored is undone.
class CoachingServicesPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the services route.")
    Q_PROPERTY(int totalCount READ totalCount NOTIFY listChanged)
    Q_PROPERTY(int featuredCount READ featuredCount NOTIFY listChanged)
    Q_PROPERTY(int publishedCount READ publishedCount NOTIFY listChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(bool canChange READ canChange NOTIFY stateChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY formChanged)
    Q_PROPERTY(bool formVisible READ formVisible NOTIFY formChanged)
    Q_PROPERTY(QString name READ name NOTIFY formChanged)
    Q_PROPERTY(QString description READ description NOTIFY formChanged)
    Q_PROPERTY(QString price READ price NOTIFY formChanged)
    Q_PROPERTY(QString durationWeeks READ durationWeeks NOTIFY formChanged)
    Q_PROPERTY(QString maxClients READ maxClients NOTIFY formChanged)
    Q_PROPERTY(QString sessionMinutes READ sessionMinutes NOTIFY formChanged)
    Q_PROPERTY(QString sessionsPerWeek READ sessionsPerWeek NOTIFY formChanged)
    Q_PROPERTY(QString includedInput READ includedInput NOTIFY formChanged)
    Q_PROPERTY(QStringList includedServices READ includedServices NOTIFY formChanged)
    Q_PROPERTY(int billingCycleIndex READ billingCycleIndex NOTIFY formChanged)
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY formChanged)
    Q_PROPERTY(int levelIndex READ levelIndex NOTIFY formChanged)
    Q_PROPERTY(QStringList billingCycleLabels READ billingCycleLabels CONSTANT)
    Q_PROPERTY(QStringList categoryLabels READ categoryLabels CONSTANT)
    Q_PROPERTY(QStringList levelLabels READ levelLabels CONSTANT)
    Q_PROPERTY(QString nameError READ nameError NOTIFY formChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY formChanged)
    Q_PROPERTY(QString priceError READ priceError NOTIFY formChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        DescriptionRole,
        PriceTextRole,
        CategoryTextRole,
        CategoryColorRole,
        LevelTextRole,
        LevelColorRole,
        HighlightsRole,
        WeeksTextRole,
        MinutesTextRole,
        PerWeekTextRole,
        AvailableRole,
        BadgeTextRole,
        ToggleTextRole,
    };

    struct Services {
        std::function<void(const QString &message)> showSnackbar;
        /// "Delete Service" for the named service; true only for "Delete".
        std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message)> confirmDelete;
        /// The organisation's stored list, or none when it has never kept one.
        std::function<QFuture<std::optional<std::vector<CoachingService>>>()> load;
        /// Replaces the organisation's stored list.
        std::function<QFuture<void>(const std::vector<CoachingService> &)> save;
    };

    explicit CoachingServicesPageViewModel(Services services, QObject *parent = nullptr);

    /// The three sample services an organisation without a stored list starts with.
    static std::vector<CoachingService> sampleServices();
    /// A tag's colour: by category or level, grey for any other value.
    static QColor tagColor(const std::string &value);
    /// A form field read as a whole number: none when empty or not whole.
    static std::optional<int64_t> wholeNumber(const QString &text);

    int totalCount() const { return int(m_list.size()); }
    int featuredCount() const;
    int publishedCount() const;
    bool isEmpty() const { return m_list.empty() && !m_loading && m_loadError.isEmpty(); }
    bool loading() const { return m_loading; }
    QString loadError() const { return m_loadError; }
    /// The list has loaded: only then may it be changed, so that a change never overwrites a list not yet read.
    bool canChange() const { return !m_loading && m_loadError.isEmpty(); }
    bool isEditing() const { return m_editingRow >= 0; }
    const std::vector<CoachingService> &services() const { return m_list; }

    bool formVisible() const { return m_formVisible; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString price() const { return m_price; }
    QString durationWeeks() const { return m_durationWeeks; }
    QString maxClients() const { return m_maxClients; }
    QString sessionMinutes() const { return m_sessionMinutes; }
    QString sessionsPerWeek() const { return m_sessionsPerWeek; }
    QString includedInput() const { return m_includedInput; }
    QStringList includedServices() const { return m_included; }
    int billingCycleIndex() const { return m_billingCycle; }
    int categoryIndex() const { return m_category; }
    int levelIndex() const { return m_level; }
    QStringList billingCycleLabels() const;
    QStringList categoryLabels() const;
    QStringList levelLabels() const;
    QString nameError() const;
    QString descriptionError() const;
    QString priceError() const;

    Q_INVOKABLE void showForm();
    /// Closes the form and resets it.
    Q_INVOKABLE void hideForm();
    Q_INVOKABLE void setName(const QString &text) { setField(m_name, text); }
    Q_INVOKABLE void setDescription(const QString &text) { setField(m_description, text); }
    Q_INVOKABLE void setPrice(const QString &text) { setField(m_price, text); }
    Q_INVOKABLE void setDurationWeeks(const QString &text) { setField(m_durationWeeks, text); }
    Q_INVOKABLE void setMaxClients(const QString &text) { setField(m_maxClients, text); }
    Q_INVOKABLE void setSessionMinutes(const QString &text) { setField(m_sessionMinutes, text); }
    Q_INVOKABLE void setSessionsPerWeek(const QString &text) { setField(m_sessionsPerWeek, text); }
    Q_INVOKABLE void setIncludedInput(const QString &text) { setField(m_includedInput, text); }
    Q_INVOKABLE void setBillingCycleIndex(int index);
    Q_INVOKABLE void setCategoryIndex(int index);
    Q_INVOKABLE void setLevelIndex(int index);
    Q_INVOKABLE void addIncludedService();
    /// Removes the first entry equal to the one at the position.
    Q_INVOKABLE void removeIncludedService(int position);
    /// Validates; a valid form becomes a new service at the end of the list, or replaces the one being edited.
    Q_INVOKABLE void saveService();
    /// A card menu's choice: "edit", "duplicate", "toggle" or "delete".
    Q_INVOKABLE void handleServiceAction(const QString &action, int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void listChanged();
    void formChanged();
    void stateChanged();

private:
    void setField(QString &field, const QString &text);
    void resetForm();
    void load();
    void editService(int row);
    void append(CoachingService service);
    void removeAt(int row);
    void replaceAll(std::vector<CoachingService> list);
    /// Stores the list as it is now; on failure puts back the list as it was before the change.
    void store(std::vector<CoachingService> before, const QString &doneMessage);
    void snackbar(const QString &message);

    Services m_services;
    std::vector<CoachingService> m_list;
    bool m_loading = false;
    QString m_loadError;
    bool m_formVisible = false;
    int m_editingRow = -1;
    bool m_validated = false;
    QString m_name;
    QString m_description;
    QString m_price;
    QString m_durationWeeks;
    QString m_maxClients;
    QString m_sessionMinutes;
    QString m_sessionsPerWeek;
    QString m_includedInput;
    QStringList m_included;
    int m_billingCycle = 0;
    int m_category = 0;
    int m_level = 3;
};

} // namespace movara::organization
