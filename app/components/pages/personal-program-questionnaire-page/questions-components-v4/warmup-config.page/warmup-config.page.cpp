#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace movara {

WarmupExerciseConfigComponentState::WarmupExerciseConfigComponentState(WarmupExerciseConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_exercises(config.exercises.value_or(std::vector<SupersetExerciseRoutine>{})),
      m_selectedIds(config.selectedOptions.value_or(std::vector<std::string>{}))
{
    for (const SupersetExerciseRoutine &block : m_exercises)
        m_handles.push_back(ExerciseHandle::plan(ValuePtr<ExerciseRoutine>(block)));
}

QString WarmupExerciseConfigComponentState::name() const
{
    return QString::fromStdString(m_config.name.value_or(std::string()));
}

QString WarmupExerciseConfigComponentState::description() const
{
    return QString::fromStdString(m_config.description.value_or(std::string()));
}

QVariantList WarmupExerciseConfigComponentState::blocks() const
{
    QVariantList rows;
    for (size_t i = 0; i < m_exercises.size(); ++i) {
        const SupersetExerciseRoutine &block = m_exercises[i];
        const bool selected = std::find(m_selectedIds.begin(), m_selectedIds.end(), block.id) != m_selectedIds.end();
        rows.append(QVariantMap{{"exercise", QVariant::fromValue(m_handles[i])},
                                {"isWarmup", block.isWarmup.value_or(false)},
                                {"selected", selected},
                                {"expanded", static_cast<int>(i) == m_expanded}});
    }
    return rows;
}

void WarmupExerciseConfigComponentState::toggleSelection(int index)
{
    if (index < 0 || index >= static_cast<int>(m_exercises.size()))
        return;
    const SupersetExerciseRoutine &block = m_exercises[static_cast<size_t>(index)];
    // A block without an id could not be named in the choice.
    if (!block.isWarmup.value_or(false) || block.id.empty())
        return;
    const auto found = std::find(m_selectedIds.begin(), m_selectedIds.end(), block.id);
    if (found != m_selectedIds.end())
        m_selectedIds.erase(found);
    else
        m_selectedIds.push_back(block.id);
    m_config.selectedOptions = m_selectedIds;
    emit changed();
}

void WarmupExerciseConfigComponentState::toggleExpansion(int index)
{
    m_expanded = index == m_expanded ? -1 : index;
    emit changed();
}

WarmupConfigListPageState::WarmupConfigListPageState(std::vector<WarmupExerciseConfig> &configs, QObject *parent)
    : QObject(parent)
{
    for (WarmupExerciseConfig &config : configs)
        m_components.append(new WarmupExerciseConfigComponentState(config, this));
}

SingleWarmupConfigPageState::SingleWarmupConfigPageState(WarmupExerciseConfig config, Finished finished, QObject *parent)
    : QObject(parent), m_given(std::move(config)), m_finished(std::move(finished)),
      m_component(new WarmupExerciseConfigComponentState(m_given, this))
{
}

void SingleWarmupConfigPageState::save()
{
    // Through the JSON form, so that keys this client does not read travel with the copy.
    finish(WarmupExerciseConfig::fromJson(m_given.toJson()));
}

void SingleWarmupConfigPageState::leave()
{
    finish(std::nullopt);
}

void SingleWarmupConfigPageState::finish(const std::optional<WarmupExerciseConfig> &config)
{
    // One answer per page: a second press while the page closes is not a second result.
    if (Finished finished = std::exchange(m_finished, nullptr))
        finished(config);
}

} // namespace movara
