#include "components/pages/anatomy-selection-page/muscle-group-selector.component.h"

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "i18n/translations.generated.h"
#include "utils/values.h"

#include <algorithm>

namespace movara {

QStringList muscleGroupSelectorChipNames()
{
    QStringList names;
    for (const std::string &name : MuscleGroupValues::values())
        names.append(QString::fromStdString(name));
    // Plain text order; a copy, the shared list stays as it is.
    std::sort(names.begin(), names.end());
    return names;
}

void toggleMuscleGroup(QStringList &list, const QString &name)
{
    if (list.contains(name))
        list.removeAll(name);
    else
        list.append(name);
}

MuscleGroupSelectorTab::MuscleGroupSelectorTab(QString key, QString title, QStringList &list,
                                               std::function<void()> onChange, QObject *parent)
    : QObject(parent), m_key(std::move(key)), m_title(std::move(title)), m_list(list), m_onChange(std::move(onChange))
{
    rebuildState();
}

QVariantList MuscleGroupSelectorTab::chips() const
{
    QVariantList chips;
    // The stored name is what the lists keep and what a click hands back; the label is that name in the language
    // shown, or the stored name where the tree has none.
    for (const QString &name : muscleGroupSelectorChipNames())
        chips.append(QVariantMap{{QStringLiteral("name"), name},
                                 {QStringLiteral("label"),
                                  currentTree().mapEntry(u"constants.muscleGroups", name).value_or(name)},
                                 {QStringLiteral("selected"), m_list.contains(name)}});
    return chips;
}

void MuscleGroupSelectorTab::toggleChip(const QString &name)
{
    toggle(name);
}

void MuscleGroupSelectorTab::toggle(const QString &name)
{
    toggleMuscleGroup(m_list, name);
    if (m_onChange)
        m_onChange();
    // The tap or click that got here still runs in the chip or the map that the rebuild replaces.
    if (m_rebuildDue)
        return;
    m_rebuildDue = true;
    QMetaObject::invokeMethod(this, [this] { rebuildState(); }, Qt::QueuedConnection);
}

void MuscleGroupSelectorTab::rebuildState()
{
    m_rebuildDue = false;
    anatomy::MuscleGroupVolume category;
    for (const QString &name : m_list)
        category[name.toStdString()] = 1.0;
    const auto volumeOf = [&](const char *key) {
        return std::make_shared<const anatomy::MuscleGroupVolume>(m_key == QLatin1String(key) ? category
                                                                                              : anatomy::MuscleGroupVolume{});
    };
    if (m_state)
        m_state->deleteLater();
    // A tap gives the region's group, which goes into the list or out of it; a region without one does nothing.
    m_state = new anatomy::AnatomyViewState(
        [this](const std::optional<std::string> &group, anatomy::AnatomyViewState &) {
            if (group)
                toggle(QString::fromStdString(*group));
        },
        volumeOf("primary"), volumeOf("primaryStretched"), volumeOf("secondary"), volumeOf("secondaryStretched"),
        anatomy::AnatomyViewState::Options{false, false}, this);
    emit changed();
}

MuscleGroupSelector::MuscleGroupSelector(anatomy::MuscleGroupLists &lists, std::function<void()> onChange, QObject *parent)
    : QObject(parent)
{
    const auto *texts = currentTree().editRoutine()->editBaseExercise()->muscleGroupsSelection();
    m_tabs = {new MuscleGroupSelectorTab(QStringLiteral("primary"), texts->primary(), lists.primary, onChange, this),
              new MuscleGroupSelectorTab(QStringLiteral("secondary"), texts->secondary(), lists.secondary, onChange, this),
              new MuscleGroupSelectorTab(QStringLiteral("primaryStretched"), texts->primaryStretched(),
                                         lists.primaryStretched, onChange, this),
              new MuscleGroupSelectorTab(QStringLiteral("secondaryStretched"), texts->secondaryStretched(),
                                         lists.secondaryStretched, onChange, this)};
}

QString MuscleGroupSelector::title() const
{
    return currentTree().editRoutine()->editBaseExercise()->muscleGroupsSelection()->explanation()->title();
}

AnatomySelectionPageModel::AnatomySelectionPageModel(QObject *parent) : QObject(parent) {}

void AnatomySelectionPageModel::setFemale(bool female)
{
    if (female == m_female)
        return;
    m_female = female;
    emit changed();
}

void AnatomySelectionPageModel::openSelector()
{
    if (m_selector)
        m_selector->deleteLater();
    m_selector = new MuscleGroupSelector(m_lists, [this] { emit changed(); }, this);
    emit selectorChanged();
}

void AnatomySelectionPageModel::selectorClosed()
{
    emit changed();
}

} // namespace movara
