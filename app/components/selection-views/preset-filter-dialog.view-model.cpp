#include "components/selection-views/preset-filter-dialog.view-model.h"

#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-constants.h"

#include <QPromise>
#include <QVariantMap>

#include <algorithm>

namespace movara {

namespace {

QString presetFilterText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

/// The ticked names with all they imply; only these count as the query set.
PresetFilters::Names impliedBy(const std::string &name)
{
    return questionnaire::expandEquipment({name});
}

} // namespace

PresetFilterDialogViewModel::PresetFilterDialogViewModel(PresetFilters filters,
                                                         std::vector<EquipmentCategory> equipmentCategories,
                                                         OnApply onApply, QObject *parent)
    : QObject(parent), m_filters(std::move(filters)), m_selectedEquipment(m_filters.equipment),
      m_equipmentCategories(std::move(equipmentCategories)), m_onApply(std::move(onApply)),
      m_result(std::make_shared<QPromise<std::optional<PresetFilters>>>())
{
    m_result->start();
    m_open[TypeSection] = !m_filters.modalities.empty();
    m_open[MuscleSection] = !m_filters.muscleGroups.empty();
    m_open[EquipmentSection] = !m_filters.equipment.empty() || m_filters.noEquipment;
}

PresetFilterDialogViewModel::~PresetFilterDialogViewModel()
{
    // A sheet that goes away unanswered was closed without applying.
    settle(std::nullopt);
}

const std::vector<PresetFilterDialogViewModel::MuscleCategory> &PresetFilterDialogViewModel::muscleGroupCategories()
{
    static const std::vector<MuscleCategory> categories = {
        {"chestShoulders", {"Chest", "Upper Chest", "Lower Chest", "Front Shoulder", "Side Shoulder", "Rear Shoulder"}},
        {"back", {"Lat", "Upper Back", "Lower Back", "Trapezius", "Middle Traps", "Upper Traps"}},
        {"arms", {"Bicep", "Tricep", "Forearm Flexors", "Forearm Extensors"}},
        {"core", {"Abs", "Obliques", "Serratus", "Back Extensors"}},
        {"legs", {"Quadrizeps", "Hamstrings", "Gluteus", "Hip Flexors", "Hip Adductors", "Hip Abductors", "Calf", "Tibialis"}},
    };
    return categories;
}

QString PresetFilterDialogViewModel::muscleGroupCategoryTitle(const QString &titleKey)
{
    for (const MuscleCategory &category : muscleGroupCategories())
        if (titleKey == QLatin1String(category.titleKey))
            return QString::fromStdString(
                services::text("app.exerciseLibrary.muscleGroupCategories." + titleKey.toStdString()));
    return titleKey;
}

QFuture<std::optional<PresetFilters>> PresetFilterDialogViewModel::result() const
{
    return m_result->future();
}

QVariantList PresetFilterDialogViewModel::modalityRows() const
{
    QVariantList rows;
    const std::pair<const char *, const char *> modalities[] = {{"strength", "fitness_center"}, {"mobility", "accessibility_new"}};
    for (const auto &[value, icon] : modalities)
        rows.append(QVariantMap{
            {"value", QString::fromLatin1(value)},
            {"label", presetFilterText(std::string_view(value) == "strength" ? "app.exerciseLibrary.modalityStrength"
                                                                              : "app.exerciseLibrary.modalityMobility")},
            {"icon", QString::fromLatin1(icon)},
            {"checked", PresetFilters::holds(m_filters.modalities, value)}});
    return rows;
}

QVariantList PresetFilterDialogViewModel::muscleSections() const
{
    QVariantList sections;
    for (const MuscleCategory &category : muscleGroupCategories()) {
        QVariantList rows;
        for (const char *muscle : category.muscles)
            rows.append(QVariantMap{{"name", QString::fromLatin1(muscle)},
                                    {"checked", PresetFilters::holds(m_filters.muscleGroups, muscle)}});
        sections.append(QVariantMap{{"title", muscleGroupCategoryTitle(QString::fromLatin1(category.titleKey))}, {"rows", rows}});
    }
    return sections;
}

QVariantList PresetFilterDialogViewModel::equipmentSections() const
{
    QVariantList sections;
    for (const EquipmentCategory &category : m_equipmentCategories) {
        QVariantList rows;
        for (const std::string &name : category.equipment) {
            rows.append(QVariantMap{{"name", QString::fromStdString(name)},
                                    {"checked", PresetFilters::holds(m_selectedEquipment, name)},
                                    {"picture", questionnaire::equipmentPicture(name)}});
        }
        sections.append(QVariantMap{{"title", QString::fromStdString(category.title.value_or(""))}, {"rows", rows}});
    }
    return sections;
}

QString PresetFilterDialogViewModel::typeBadge() const
{
    return m_filters.hasActiveModalityFilter() ? QStringLiteral("1") : QString();
}

QString PresetFilterDialogViewModel::muscleBadge() const
{
    return m_filters.muscleGroups.empty() ? QString() : QString::number(m_filters.muscleGroups.size());
}

QString PresetFilterDialogViewModel::equipmentBadge() const
{
    const size_t count = m_selectedEquipment.size() + (m_filters.noEquipment ? 1 : 0);
    return count == 0 ? QString() : QString::number(count);
}

QString PresetFilterDialogViewModel::applyText() const
{
    const QString apply = presetFilterText("app.general.apply");
    if (!m_filters.hasActiveFilters())
        return apply;
    // The ticked names count, not the expanded set the queries use.
    const size_t count = m_filters.muscleGroups.size() + m_selectedEquipment.size() + (m_filters.noEquipment ? 1 : 0) +
                         (m_filters.hasActiveModalityFilter() ? 1 : 0);
    return apply + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

void PresetFilterDialogViewModel::setFilters(PresetFilters filters)
{
    m_filters = std::move(filters);
    emit filtersChanged();
}

void PresetFilterDialogViewModel::toggleModality(const QString &value)
{
    setFilters(m_filters.copyWith({}, {}, {}, PresetFilters::toggled(m_filters.modalities, value.toStdString())));
}

void PresetFilterDialogViewModel::toggleMuscleGroup(const QString &name)
{
    setFilters(m_filters.copyWith(PresetFilters::toggled(m_filters.muscleGroups, name.toStdString())));
}

void PresetFilterDialogViewModel::toggleNoEquipment()
{
    const bool noEquipment = !m_filters.noEquipment;
    if (noEquipment) {
        m_selectedEquipment.clear();
        setFilters(m_filters.copyWith({}, PresetFilters::Names{}, true));
    } else {
        setFilters(m_filters.copyWith({}, {}, false));
    }
}

void PresetFilterDialogViewModel::toggleEquipment(const QString &name)
{
    const std::string x = name.toStdString();
    PresetFilters::Names ticked = m_selectedEquipment;
    PresetFilters::Names query = m_filters.equipment;
    const PresetFilters::Names implied = impliedBy(x);
    const auto drop = [](PresetFilters::Names &set, const std::string &n) { std::erase(set, n); };
    if (PresetFilters::holds(ticked, x)) {
        drop(ticked, x);
        drop(query, x);
        for (const std::string &r : implied) {
            if (r == x)
                continue;
            // A name another ticked name implies stays in the query set.
            const bool stillImplied = std::any_of(ticked.begin(), ticked.end(), [&](const std::string &y) {
                return PresetFilters::holds(impliedBy(y), r);
            });
            if (!stillImplied)
                drop(query, r);
        }
    } else {
        ticked.push_back(x);
        for (const std::string &r : implied)
            if (!PresetFilters::holds(query, r))
                query.push_back(r);
    }
    m_selectedEquipment = std::move(ticked);
    setFilters(m_filters.copyWith({}, std::move(query), false));
}

void PresetFilterDialogViewModel::toggleSection(int section)
{
    if (section < TypeSection || section > EquipmentSection)
        return;
    m_open[section] = !m_open[section];
    emit sectionsChanged();
}

void PresetFilterDialogViewModel::apply()
{
    const PresetFilters applied = m_filters;
    if (m_onApply)
        m_onApply(applied);
    settle(applied);
    emit closeRequested();
}

void PresetFilterDialogViewModel::clear()
{
    m_selectedEquipment.clear();
    setFilters(PresetFilters::empty());
    if (m_onApply)
        m_onApply(PresetFilters::empty());
}

void PresetFilterDialogViewModel::dismiss()
{
    settle(std::nullopt);
    emit closeRequested();
}

void PresetFilterDialogViewModel::settle(std::optional<PresetFilters> value)
{
    if (!m_result || m_result->future().isFinished())
        return;
    m_result->addResult(std::move(value));
    m_result->finish();
}

PresetFilterSheetSlot::PresetFilterSheetSlot(QObject *owner, std::function<void()> changed)
    : m_owner(owner), m_changed(std::move(changed))
{
}

PresetFilterSheetSlot::~PresetFilterSheetSlot()
{
    delete m_dialog;
}

void PresetFilterSheetSlot::open(const PresetFilters &filters, std::vector<EquipmentCategory> equipmentCategories,
                                 PresetFilterDialogViewModel::OnApply onApply)
{
    delete m_dialog;
    QPointer<QObject> owner(m_owner);
    m_dialog = new PresetFilterDialogViewModel(
        filters, std::move(equipmentCategories),
        [owner, onApply = std::move(onApply)](const PresetFilters &applied) {
            if (owner && onApply)
                onApply(applied);
        },
        m_owner);
    // Queued: the sheet asks to close from within its own handler.
    QObject::connect(m_dialog, &PresetFilterDialogViewModel::closeRequested, m_owner, [this] { close(); },
                     Qt::QueuedConnection);
    m_changed();
}

void PresetFilterSheetSlot::close()
{
    if (!m_dialog)
        return;
    m_dialog->deleteLater();
    m_dialog = nullptr;
    m_changed();
}

} // namespace movara
