#include "components/pages/statistics-page/recent-new-personal-record-overview.view-model.h"

#include "components/shared/personal-records/pr-achievement-card.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

namespace movara::statistics {

RecentNewPersonalRecordOverviewModel::RecentNewPersonalRecordOverviewModel(std::shared_ptr<ExerciseEntriesState> state,
                                                                           Services services, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_services(std::move(services))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &RecentNewPersonalRecordOverviewModel::changed);
    rebuild();
}

QString RecentNewPersonalRecordOverviewModel::title() const
{
    return Texts::instance().statistics()->personalRecords()->newRecord(double(m_achievements.size()));
}

QVariantList RecentNewPersonalRecordOverviewModel::achievements() const
{
    return PrAchievements::looks(m_achievements);
}

void RecentNewPersonalRecordOverviewModel::rebuild()
{
    std::vector<PrAchievement> collected;
    if (m_services.statusesFor && m_services.cachedPreset)
        collected = collectRecentAchievements(m_services.statusesFor(m_state->uid()), m_services.cachedPreset);
    // Rebuilt at every change of the statistics, which mostly leaves the records as they were: the strip
    // would make all its cards anew for the same looks.
    const bool same = PrAchievements::looks(collected) == PrAchievements::looks(m_achievements);
    m_achievements = std::move(collected);
    if (!same)
        emit changed();
}

void RecentNewPersonalRecordOverviewModel::open(int index)
{
    if (index < 0 || index >= int(m_achievements.size()) || !m_services.openStatistics)
        return;
    const ExercisePreset &preset = m_achievements.at(std::size_t(index)).preset();
    // The card holds the cached preset; the page opens with that same one.
    std::shared_ptr<const ExercisePreset> shown = m_services.cachedPreset(preset.id);
    if (!shown)
        shown = std::make_shared<const ExercisePreset>(preset);
    m_services.openStatistics(preset.id, std::move(shown), m_state->uid());
}

} // namespace movara::statistics
