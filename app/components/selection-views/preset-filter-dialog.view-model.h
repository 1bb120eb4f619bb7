#pragma once

#include "models/equipment-category.model.h"
#include "models/preset-filters.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

template <typename T> class QPromise;

namespace movara {

/// The filter sheet of the exercise-preset libraries: a working copy of the filters that each tick changes,
/// the ticked equipment names apart from the expanded set the queries use, the badges and the Apply label.
/// Apply hands the working value to the owner and closes; Clear hands over the empty value and stays open.
class PresetFilterDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that opens the filter sheet.")
    /// [{value, label, icon, checked}], strength first.
    Q_PROPERTY(QVariantList modalityRows READ modalityRows NOTIFY filtersChanged)
    /// [{title, rows: [{name, checked}]}] in the fixed category order.
    Q_PROPERTY(QVariantList muscleSections READ muscleSections NOTIFY filtersChanged)
    /// [{title, rows: [{name, checked, picture}]}] of the edition's equipment categories.
    Q_PROPERTY(QVariantList equipmentSections READ equipmentSections NOTIFY filtersChanged)
    Q_PROPERTY(bool noEquipment READ noEquipment NOTIFY filtersChanged)
    /// Empty while the section shows no badge.
    Q_PROPERTY(QString typeBadge READ typeBadge NOTIFY filtersChanged)
    Q_PROPERTY(QString muscleBadge READ muscleBadge NOTIFY filtersChanged)
    Q_PROPERTY(QString equipmentBadge READ equipmentBadge NOTIFY filtersChanged)
    Q_PROPERTY(QString applyText READ applyText NOTIFY filtersChanged)
    Q_PROPERTY(bool showClear READ showClear NOTIFY filtersChanged)
    Q_PROPERTY(bool typeOpen READ typeOpen NOTIFY sectionsChanged)
    Q_PROPERTY(bool muscleOpen READ muscleOpen NOTIFY sectionsChanged)
    Q_PROPERTY(bool equipmentOpen READ equipmentOpen NOTIFY sectionsChanged)
public:
    enum Section { TypeSection = 0, MuscleSection = 1, EquipmentSection = 2 };
    Q_ENUM(Section)

    using OnApply = std::function<void(const PresetFilters &)>;

    PresetFilterDialogViewModel(PresetFilters filters, std::vector<EquipmentCategory> equipmentCategories, OnApply onApply,
                                QObject *parent = nullptr);
    ~PresetFilterDialogViewModel() override;

    /// The muscle groups the sheet offers: a category title key and its muscles, in display order.
    struct MuscleCategory {
        const char *titleKey;
        std::vector<const char *> muscles;
    };
    static const std::vector<MuscleCategory> &muscleGroupCategories();
    /// The translated title of a category key; the key itself for an unknown one.
    static QString muscleGroupCategoryTitle(const QString &titleKey);

    const PresetFilters &filters() const { return m_filters; }
    const PresetFilters::Names &selectedEquipment() const { return m_selectedEquipment; }
    /// The applied filters when Apply closed the sheet; none when it was closed in any other way.
    QFuture<std::optional<PresetFilters>> result() const;

    QVariantList modalityRows() const;
    QVariantList muscleSections() const;
    QVariantList equipmentSections() const;
    bool noEquipment() const { return m_filters.noEquipment; }
    QString typeBadge() const;
    QString muscleBadge() const;
    QString equipmentBadge() const;
    QString applyText() const;
    bool showClear() const { return m_filters.hasActiveFilters(); }
    bool typeOpen() const { return m_open[TypeSection]; }
    bool muscleOpen() const { return m_open[MuscleSection]; }
    bool equipmentOpen() const { return m_open[EquipmentSection]; }

    Q_INVOKABLE void toggleModality(const QString &value);
    Q_INVOKABLE void toggleMuscleGroup(const QString &name);
    Q_INVOKABLE void toggleNoEquipment();
    Q_INVOKABLE void toggleEquipment(const QString &name);
    Q_INVOKABLE void toggleSection(int section);
    Q_INVOKABLE void apply();
    Q_INVOKABLE void clear();
    /// Closed by its close button, by dragging it away or by a tap outside: the working value is dropped.
    Q_INVOKABLE void dismiss();

signals:
    void filtersChanged();
    void sectionsChanged();
    /// The sheet is to close.
    void closeRequested();

private:
    void setFilters(PresetFilters filters);
    void settle(std::optional<PresetFilters> value);

    PresetFilters m_filters;
    PresetFilters::Names m_selectedEquipment;
    std::vector<EquipmentCategory> m_equipmentCategories;
    OnApply m_onApply;
    bool m_open[3] = {false, false, false};
    std::shared_ptr<QPromise<std::optional<PresetFilters>>> m_result;
};

/// The one filter sheet a preset library shows at a time: made anew over the library's filters at each
/// opening and dropped when it asks to close, when the library closes it, or with the library. `changed`
/// tells the library to publish the sheet it now shows (or none).
class PresetFilterSheetSlot {
public:
    PresetFilterSheetSlot(QObject *owner, std::function<void()> changed);
    ~PresetFilterSheetSlot();
    PresetFilterSheetSlot(const PresetFilterSheetSlot &) = delete;
    PresetFilterSheetSlot &operator=(const PresetFilterSheetSlot &) = delete;

    /// Apply reaches `onApply` only while the library lives.
    void open(const PresetFilters &filters, std::vector<EquipmentCategory> equipmentCategories,
              PresetFilterDialogViewModel::OnApply onApply);
    void close();
    PresetFilterDialogViewModel *dialog() const { return m_dialog; }

private:
    QObject *m_owner;
    std::function<void()> m_changed;
    QPointer<PresetFilterDialogViewModel> m_dialog;
};

} // namespace movara
