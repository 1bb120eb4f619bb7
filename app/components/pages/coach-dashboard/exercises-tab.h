#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QAbstractListModel>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara::coaching {

/// The sort choice of the cached template list; its text form is "ExerciseSortOption." and the name.
class ExerciseSortOptions {
    Q_GADGET
public:
    enum class ExerciseSortOption { name, type, setCount };
    Q_ENUM(ExerciseSortOption)
};
using ExerciseSortOption = ExerciseSortOptions::ExerciseSortOption;
QString toString(ExerciseSortOption option);

/// The cached templates of the document back end as the add-exercise menu's "Select Exercise from Library"
/// list: searched, sorted by its own header, with selection, mass deletion, row editing and a create menu;
/// a tap hands the template to the dialog.
class ExercisesTabViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the add-exercise menu's dialog.")
    Q_PROPERTY(bool showPlaceholders READ showPlaceholders NOTIFY stateChanged)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(bool showEmptyAction READ showEmptyAction NOTIFY stateChanged)
    Q_PROPERTY(bool isWide READ isWide NOTIFY stateChanged)
    Q_PROPERTY(bool showMassActionBar READ showMassActionBar NOTIFY stateChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY stateChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY stateChanged)
    Q_PROPERTY(int sortOption READ sortOptionValue NOTIFY stateChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    static constexpr int kPlaceholderRows = 8;

    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
        SetCountRole,
        PictureRole,
        ChipsRole,
        SelectedRole,
        PlaceholderRole
    };
    Q_ENUM(Role)

    ExercisesTabViewModel(ContentLibraryServices services, std::function<void(const ValuePtr<ExerciseRoutine> &)> onExerciseSelected,
                          QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isLoaded() const;
    bool showPlaceholders() const { return !isLoaded(); }
    bool showEmptyState() const { return isLoaded() && m_shown.empty(); }
    QString emptyTitle() const;
    bool showEmptyAction() const { return m_search.isEmpty(); }
    /// The list area is wider than 800: the header row, the type and set count cells and the row icons.
    bool isWide() const { return m_width > 800; }
    bool showMassActionBar() const { return !m_selection.isEmpty(); }
    QString selectionText() const;
    bool allSelected() const { return m_allSelected; }
    ExerciseSortOption sortOption() const { return m_sortOption; }
    int sortOptionValue() const { return int(m_sortOption); }
    bool ascending() const { return m_ascending; }
    const QSet<QString> &selection() const { return m_selection; }
    /// The listed templates, pointing into the snapshot of the cache taken at its last change.
    const std::vector<const ValuePtr<ExerciseRoutine> *> &shown() const { return m_shown; }
    QVariantMap texts() const;

    Q_INVOKABLE void setAvailableWidth(double width);
    Q_INVOKABLE void setSearch(const QString &text);
    /// A header title: the active option flips the direction, another one sorts ascending.
    Q_INVOKABLE void sortBy(int option);
    Q_INVOKABLE void toggleSelection(const QString &id);
    Q_INVOKABLE void toggleSelectAll();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void massDeleteSelected();
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void editRow(int row);
    Q_INVOKABLE void deleteRow(int row);
    Q_INVOKABLE void openCreateMenu();

signals:
    void stateChanged();

private:
    /// Takes a new snapshot of the cache, then lists it.
    void takeCache();
    /// The rows whose name holds the search, in the cache's order.
    void filter();
    /// Shows the matching rows in the chosen order.
    void sortShown();
    void setSelection(QSet<QString> selection, bool allSelected);
    const ValuePtr<ExerciseRoutine> *at(int row) const;

    ContentLibraryServices m_services;
    std::function<void(const ValuePtr<ExerciseRoutine> &)> m_onExerciseSelected;
    ExerciseRoutineList m_cache;
    std::vector<QString> m_foldedNames;
    /// Each template's place in name order; equal names share one.
    std::vector<int> m_nameRanks;
    std::vector<size_t> m_matching;
    std::vector<const ValuePtr<ExerciseRoutine> *> m_shown;
    QString m_search;
    ExerciseSortOption m_sortOption = ExerciseSortOption::name;
    bool m_ascending = true;
    QSet<QString> m_selection;
    bool m_allSelected = false;
    double m_width = 0;
};

} // namespace movara::coaching
