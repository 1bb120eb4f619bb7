#include "components/pages/routine-page/questionnaire-update-new.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/phase-selection/phase-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"
#include "components/pages/routine-page/adjustment-tile-pages.h"
#include "components/pages/routine-page/missed-workout-behavior.page.h"
#include "components/pages/routine-page/routine-exercises/ability-option-preview.h"
#include "components/pages/routine-page/training-philosophy.page.h"
#include "components/shared/dialogs/full-screen-page.h"
#include "models/questionnaire-weekdays.h"
#include "utils/when-done.h"

#include <QJSEngine>

#include <algorithm>

namespace movara {

namespace {

template <typename Record> std::vector<Record> jsonCopies(const std::optional<std::vector<Record>> &records)
{
    std::vector<Record> copies;
    // Through the JSON form, so that keys this client does not read travel along.
    if (records)
        for (const Record &record : *records)
            copies.push_back(Record::fromJson(record.toJson()));
    return copies;
}

/// A missing list counts as the empty one the page works on, so that opening and leaving asks nothing.
template <typename Record>
bool sameJsonForms(const std::vector<Record> &copies, const std::optional<std::vector<Record>> &given)
{
    const std::vector<Record> &original = given ? *given : std::vector<Record>{};
    if (copies.size() != original.size())
        return false;
    for (size_t i = 0; i < copies.size(); ++i)
        if (copies[i].toJson() != original[i].toJson())
            return false;
    return true;
}

QVariantList shown(const std::vector<AdjustmentTileSlot> &built)
{
    QVariantList tiles;
    for (const AdjustmentTileSlot &slot : built)
        if (slot)
            tiles.append(QVariantMap{{"key", QString::fromStdString(slot->key)}, {"title", slot->title}, {"summary", slot->summary}});
    return tiles;
}

std::vector<std::string> selectedEquipmentKeys(const Json &answers)
{
    try {
        const auto entry = answers.find("equipment");
        if (entry != answers.end() && entry->is_object() && entry->contains("equipment"))
            return entry->at("equipment").get<std::vector<std::string>>();
    } catch (const std::exception &) {
        // Keys of another shape are no keys.
    }
    return {};
}

} // namespace

QuestionnaireUpdatePageNewViewModel::QuestionnaireUpdatePageNewViewModel(Inputs inputs, Services services, QObject *parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_services(std::move(services)),
      // A deep copy through the JSON text, as the answers are stored.
      m_questionnaire(new QuestionnaireAnswerMap(Json::parse(m_inputs.questionnaire.dump()), this)),
      m_availablePhases(jsonCopies(m_inputs.availablePhases)), m_warmupConfigs(jsonCopies(m_inputs.warmupConfigs))
{
    QJSEngine::setObjectOwnership(m_questionnaire, QJSEngine::CppOwnership);
}

QuestionnaireUpdatePageNewViewModel::~QuestionnaireUpdatePageNewViewModel() = default;

QVariantList QuestionnaireUpdatePageNewViewModel::scheduleTiles() const
{
    return shown(movara::scheduleTiles());
}

QVariantList QuestionnaireUpdatePageNewViewModel::goalTiles() const
{
    return shown(movara::goalTiles(m_questionnaire->answers(), m_services.mobilityEdition));
}

bool QuestionnaireUpdatePageNewViewModel::showsGoalSection() const
{
    // Asked before the card drops the tiles that failed.
    return !movara::goalTiles(m_questionnaire->answers(), m_services.mobilityEdition).empty();
}

std::vector<AdjustmentTileSlot> QuestionnaireUpdatePageNewViewModel::settingsSlots() const
{
    return movara::settingsTiles(m_questionnaire->answers(), m_inputs.warmupConfigs.has_value(), m_inputs.schedule.get());
}

QVariantList QuestionnaireUpdatePageNewViewModel::settingsTiles() const
{
    return shown(settingsSlots());
}

bool QuestionnaireUpdatePageNewViewModel::advancedAvailable() const
{
    if (!m_inputs.schedule)
        return false;
    const std::vector<SchedulePhase> *phases = m_inputs.schedule->workingPhases();
    return phases && std::all_of(phases->begin(), phases->end(),
                                 [](const SchedulePhase &phase) { return phase.abilityConfig.has_value(); });
}

bool QuestionnaireUpdatePageNewViewModel::selectedWorkoutDays() const
{
    const Json *schedule = m_questionnaire->get({"schedule"});
    if (!schedule || !schedule->is_object())
        return false;
    const auto days = schedule->find("selectedDays");
    if (days != schedule->end() && days->is_array() &&
        std::any_of(days->begin(), days->end(), [](const Json &day) { return day.is_boolean() && day.get<bool>(); }))
        return true;
    const auto useFrequency = schedule->find("useFrequency");
    return useFrequency != schedule->end() && useFrequency->is_boolean() && useFrequency->get<bool>();
}

bool QuestionnaireUpdatePageNewViewModel::hasChanges() const
{
    return m_questionnaire->answers() != m_inputs.questionnaire || !sameJsonForms(m_availablePhases, m_inputs.availablePhases) ||
           !sameJsonForms(m_warmupConfigs, m_inputs.warmupConfigs);
}

void QuestionnaireUpdatePageNewViewModel::openTile(const QString &key)
{
    const std::string tileKey = key.toStdString();
    QString title;
    for (const QVariantList &section : {scheduleTiles(), goalTiles(), settingsTiles()})
        for (const QVariant &tile : section)
            if (tile.toMap().value("key").toString() == key)
                title = tile.toMap().value("title").toString();
    if (title.isEmpty() || !m_openTile.empty())
        return;
    const AdjustmentTilePage page = adjustmentTilePage(tileKey, m_services.mobilityEdition);
    if (page.source.isEmpty())
        return;
    QVariantMap properties{{"questionnaire", QVariant::fromValue<QObject *>(m_questionnaire)}, {"showBottomNavigation", false}};
    if (page.withDurationOptions) {
        properties.insert("showSeparateDurationOption", true);
        properties.insert("showSupersetOption", true);
    }
    if (tileKey == adjustmentTile::trainingPhilosophy) {
        m_tilePageModel = new TrainingPhilosophyPageViewModel(*m_questionnaire, this);
    } else if (tileKey == adjustmentTile::missedWorkoutBehavior) {
        // The choice goes into the shared schedule at once, whether or not the answers are applied.
        m_tilePageModel = new MissedWorkoutBehaviorPageViewModel(
            getScheduleWeekdays(m_questionnaire->answers()).has_value(), m_inputs.schedule->handleMissedWorkouts,
            [schedule = m_inputs.schedule](int behavior) { schedule->handleMissedWorkouts = behavior; }, this);
    } else if (tileKey == adjustmentTile::phaseSelection) {
        // Both edit the page's copies in place, which the change test compares with the schedule's lists.
        auto *phases = new PhaseSelectionPageState(m_availablePhases, this);
        phases->setQuestionnaire(m_questionnaire);
        phases->setShowBottomNavigation(false);
        m_tilePageModel = phases;
    } else if (tileKey == adjustmentTile::warmupSettings) {
        m_tilePageModel = new WarmupConfigListPageState(m_warmupConfigs, this);
    }
    if (m_tilePageModel) {
        QJSEngine::setObjectOwnership(m_tilePageModel, QJSEngine::CppOwnership);
        properties = {{"model", QVariant::fromValue<QObject *>(m_tilePageModel.data())}};
    // The tile's frame gives the list its title bar.
    if (tileKey == adjustmentTile::warmupSettings)
        properties.insert("showsAppBar", false);
    }
    m_openTile = tileKey;
    emit tilePageRequested({{"key", key},
                            {"title", title},
                            {"showAppBar", page.showAppBar},
                            {"source", page.source},
                            {"properties", properties}});
}

void QuestionnaireUpdatePageNewViewModel::leaveTilePage()
{
    if (m_openTile.empty())
        return;
    const AdjustmentTilePage page = adjustmentTilePage(m_openTile, m_services.mobilityEdition);
    if (!page.checksManualVolume || !m_inputs.schedule || !m_services.askOverwriteManualVolume) {
        emit tilePageMayClose();
        return;
    }
    // Whatever the user answers, the page closes afterwards.
    whenDone(
        this,
        questionnaire::userPromptOverwriteManualVolume(m_questionnaire->answers(), m_inputs.schedule,
                                                       m_services.askOverwriteManualVolume),
        [this] { emit tilePageMayClose(); }, [this](const std::exception &) { emit tilePageMayClose(); });
}

void QuestionnaireUpdatePageNewViewModel::tilePageClosed()
{
    m_openTile.clear();
    if (m_tilePageModel)
        m_tilePageModel->deleteLater();
    m_tilePageModel.clear();
    refresh();
}

void QuestionnaireUpdatePageNewViewModel::refresh()
{
    emit tilesChanged();
}

void QuestionnaireUpdatePageNewViewModel::apply()
{
    if (!selectedWorkoutDays()) {
        m_showWorkoutDaysWarning = true;
        refresh();
        return;
    }
    if (m_services.onSave)
        m_services.onSave(m_questionnaire->answers(), m_availablePhases, m_warmupConfigs);
}

void QuestionnaireUpdatePageNewViewModel::leave()
{
    const auto close = [this] {
        if (m_services.close)
            m_services.close();
    };
    if (!hasChanges() || !m_services.askUnsavedChanges) {
        close();
        return;
    }
    whenDone(
        this, m_services.askUnsavedChanges(),
        [this, close](const std::optional<bool> &save) {
            // Discard closes, a dismissed question keeps the page.
            if (save == false)
                close();
            // Saving takes the same weekday test as Apply: a program without a training day cannot be made.
            else if (save == true)
                apply();
        },
        [](const std::exception &) {});
}

void QuestionnaireUpdatePageNewViewModel::openAdvancedSettings()
{
    if (!advancedAvailable() || !m_services.openAdvancedConfigurations)
        return;
    m_advancedGroups.clear();
    for (const SchedulePhase &phase : *m_inputs.schedule->workingPhases())
        m_advancedGroups.push_back(*phase.abilityConfig);
    QPointer<QuestionnaireUpdatePageNewViewModel> self(this);
    m_services.openAdvancedConfigurations(
        m_advancedGroups, selectedEquipmentKeys(m_questionnaire->answers()),
        [self](const std::vector<AbilityConfigGroup> &groups, const std::vector<std::string> &equipment) {
            if (self)
                self->saveAdvanced(groups, equipment);
            return QtFuture::makeReadyFuture();
        });
}

void QuestionnaireUpdatePageNewViewModel::saveAdvanced(const std::vector<AbilityConfigGroup> &groups,
                                                       const std::vector<std::string> &equipment)
{
    if (m_inputs.schedule)
        matchAbilityConfigGroups(*m_inputs.schedule, groups);
    m_questionnaire->edit([&equipment](Json &answers) {
        auto entry = answers.find("equipment");
        if (entry == answers.end() || !entry->is_object())
            answers["equipment"] = Json::object();
        answers["equipment"]["equipment"] = equipment;
    });
    refresh();
}

} // namespace movara

namespace movara {

std::function<void()> showQuestionnaireUpdatePageNew(DialogStack &stack, QuestionnaireUpdatePageNewViewModel::Inputs inputs,
                                    QuestionnaireUpdatePageNewViewModel::Services services)
{
    auto close = std::make_shared<std::function<void()>>();
    services.close = [close] {
        if (*close)
            (*close)();
    };
    auto *page = new QuestionnaireUpdatePageNewViewModel(std::move(inputs), std::move(services));
    *close = showFullScreenPage(stack, page,
                                QUrl(QStringLiteral("qrc:/qt/qml/Movara/RoutinePage/QuestionnaireUpdatePageNew.qml")));
    return *close;
}

} // namespace movara
