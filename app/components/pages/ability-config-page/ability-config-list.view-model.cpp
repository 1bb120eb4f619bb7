#include "components/pages/ability-config-page/ability-config-list.view-model.h"

#include "components/pages/ability-config-page/ability-config-list.rules.h"
#include "components/pages/ability-config-page/ability-exercise-config.view-model.h"
#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/ability-inclusion.view-model.h"
#include "components/pages/ability-config-page/ability-prescription-config.view-model.h"
#include "components/pages/ability-config-page/ability-volume-slider.view-model.h"
#include "components/pages/ability-config-page/collapsible-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/config-list-cards.list-model.h"
#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/program-volume-selector.view-model.h"
#include "components/pages/ability-config-page/program-working-copy.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/utils.h"
#include "utils/when-done.h"
#include <algorithm>

#include <QVariantMap>

#include <cmath>
#include <map>
#include <unordered_map>

namespace movara {

using namespace abilityConfigList;

namespace {

/// The records' muscle group lists as lists the cards share: a page's abilities name the same few groups,
/// often in the same lists, so each name and each list is converted once.
class MuscleLists {
public:
    const QStringList &list(const std::vector<std::string> &names)
    {
        const auto [place, added] = m_lists.try_emplace(names);
        if (added)
            for (const std::string &name : names)
                place->second << text(name);
        return place->second;
    }

private:
    const QString &text(const std::string &name)
    {
        const auto [place, added] = m_texts.try_emplace(name);
        if (added)
            place->second = QString::fromStdString(name);
        return place->second;
    }

    std::map<std::vector<std::string>, QStringList> m_lists;
    std::unordered_map<std::string, QString> m_texts;
};

template <typename Ability> void addCardMuscles(QStringList (&muscles)[4], const Ability &ability, MuscleLists &lists)
{
    const std::optional<std::vector<std::string>> *names[4] = {
        &ability.primaryMuscleGroups, &ability.secondaryMuscleGroups, &ability.primaryStretchedMuscleGroups,
        &ability.secondaryStretchedMuscleGroups};
    for (size_t i = 0; i < 4; ++i)
        if (*names[i] && !(*names[i])->empty()) {
            const QStringList &list = lists.list(**names[i]);
            if (muscles[i].isEmpty())
                muscles[i] = list;
            else
                muscles[i] << list;
        }
}

template <typename T> std::vector<std::string> phaseKeysOf(const std::optional<PhaseMap<T>> &map)
{
    std::vector<std::string> keys;
    if (!map)
        return keys;
    keys.reserve(map->size());
    for (const auto &[key, value] : *map)
        keys.push_back(key);
    return keys;
}

QString volumeText(double value) { return QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(value)); }

} // namespace

// ---- ConfigCardFigure -----------------------------------------------------------------------------------

ConfigCardFigure::ConfigCardFigure(const QStringList (&muscles)[4], QObject *parent) : QObject(parent)
{
    std::copy(std::begin(muscles), std::end(muscles), std::begin(m_muscles));
}

bool ConfigCardFigure::shows(const QStringList (&muscles)[4]) const
{
    return std::equal(std::begin(muscles), std::end(muscles), std::begin(m_muscles));
}

// ---- ConfigListCardViewModel ----------------------------------------------------------------------------

ConfigListCardViewModel::ConfigListCardViewModel(bool isCategory, QObject *parent)
    : QObject(parent), m_isCategory(isCategory)
{
}

bool ConfigListCardViewModel::hasMuscles() const
{
    return std::any_of(std::begin(m_muscles), std::end(m_muscles), [](const QStringList &l) { return !l.isEmpty(); });
}

bool ConfigListCardViewModel::excluded() const
{
    const auto *inclusion = qobject_cast<AbilityInclusionViewModel *>(this->inclusion());
    return inclusion && inclusion->isExcluded();
}

void ConfigListCardViewModel::runOnce(Maker maker) const
{
    // The card itself is never const: only its readers are.
    auto &card = const_cast<ConfigListCardViewModel &>(*this);
    if (!(card.*maker))
        return;
    const auto make = std::move(card.*maker);
    card.*maker = nullptr;
    make(card);
}

QString ConfigListCardViewModel::title() const
{
    runOnce(&ConfigListCardViewModel::makeTexts);
    return m_title;
}

QString ConfigListCardViewModel::description() const
{
    runOnce(&ConfigListCardViewModel::makeTexts);
    return m_description;
}

double ConfigListCardViewModel::sliderMaximum() const
{
    return m_slider ? static_cast<double>(m_slider->maximum()) : 0;
}

double ConfigListCardViewModel::sliderStep() const
{
    // Half sets while there is room for a whole one; free movement below that.
    return sliderMaximum() >= 1 ? 0.5 : 0;
}

double ConfigListCardViewModel::sliderValue() const
{
    if (!m_slider)
        return 0;
    return m_dragged ? *m_dragged : static_cast<double>(m_slider->total());
}

QString ConfigListCardViewModel::sliderLabel() const
{
    if (!m_slider)
        return {};
    const QString value = m_dragged ? QString::number(*m_dragged) : QString::number(m_slider->total());
    return value + QStringLiteral(" total Volume");
}

void ConfigListCardViewModel::beginDrag()
{
    if (!m_slider)
        return;
    m_dragged = static_cast<double>(m_slider->total());
    emit changed();
}

void ConfigListCardViewModel::drag(double value)
{
    if (!m_slider || m_dragged == value)
        return;
    m_dragged = value;
    emit changed();
}

void ConfigListCardViewModel::endDrag()
{
    if (onRebuild)
        onRebuild();
}

void ConfigListCardViewModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit changed();
}

void ConfigListCardViewModel::refresh()
{
    if (texts)
        texts(*this);
    // Editors not made yet read the records when they are.
    QList<QObject *> editors = m_volumes + m_prescriptions + m_exerciseSelections;
    editors << m_volume << m_prescription << m_inclusion;
    for (QObject *editor : std::as_const(editors)) {
        if (auto *slider = qobject_cast<AbilityVolumeSliderViewModel *>(editor))
            slider->refresh();
        else if (auto *selector = qobject_cast<ProgramVolumeSelectorViewModel *>(editor))
            selector->refresh();
        else if (auto *prescription = qobject_cast<AbilityPrescriptionConfigViewModel *>(editor))
            prescription->refresh();
        else if (auto *inclusion = qobject_cast<AbilityInclusionViewModel *>(editor))
            inclusion->refresh();
        else if (auto *selection = qobject_cast<CollapsibleExerciseSelectionViewModel *>(editor))
            selection->refresh();
    }
    emit changed();
}

namespace {

/// Which of the editors are open; an editor without an open state counts as closed.
std::vector<bool> openStates(const QList<QObject *> &editors)
{
    std::vector<bool> open;
    open.reserve(static_cast<size_t>(editors.size()));
    for (const QObject *editor : editors) {
        const auto *collapsible = qobject_cast<const CollapsibleEditorViewModel *>(editor);
        open.push_back(collapsible && collapsible->expanded());
    }
    return open;
}

} // namespace

const ConfigListCardViewModel::Sections &ConfigListCardViewModel::sectionsIn(Sections &scratch) const
{
    // A query matches every card that leaves against those that come: the plans are read where they are.
    if (makeEditors && plannedSections)
        return *plannedSections;
    ensureEditors();
    scratch = {m_volume != nullptr,    m_prescription != nullptr, m_selection != nullptr,
               m_inclusion != nullptr, openStates(m_volumes),     openStates(m_prescriptions),
               openStates(m_exerciseSelections)};
    return scratch;
}

ConfigListCardViewModel::Sections ConfigListCardViewModel::sections() const
{
    Sections scratch;
    return sectionsIn(scratch);
}

bool ConfigListCardViewModel::hasSectionsOf(const ConfigListCardViewModel &other) const
{
    if (m_isCategory != other.m_isCategory || m_noConfig != other.m_noConfig ||
        bool(m_slider) != bool(other.m_slider))
        return false;
    // A section handed to a view open at another state would slide there, so open states count too.
    Sections mine;
    Sections theirs;
    return sectionsIn(mine) == other.sectionsIn(theirs);
}

// ---- AbilityConfigListViewModel -------------------------------------------------------------------------

struct AbilityConfigListViewModel::Records {
    /// The caller's records as they stood after the opening sort, for the leave guard. The groups' copies are
    /// read back from these, which also sets what a group gives its abilities as it is read.
    std::vector<Json> callerJson;
    /// The program's guard reads the caller's record, which the page leaves as it stood after the opening
    /// sort until a reset marks it; most pages are left through their save, so nothing is written out or
    /// copied for the guard on opening.
    ProgramConfig *callerProgram = nullptr;
    /// The caller's reset mark as it was opened: a reset whose save failed leaves its mark on the caller's
    /// record, which is no edit of the page.
    std::optional<bool> openedResetMark;
    const SequentialSchedule *schedule = nullptr;
    std::vector<AbilityConfigGroup> groups;
    std::optional<ProgramWorkingCopy> program;
    GroupSave groupSave;
    GroupsSave groupsSave;
    ProgramSave programSave;
    std::vector<ListItem> items;
};

AbilityConfigListViewModel::AbilityConfigListViewModel(AbilityConfigGroup &group, GroupSave save,
                                                       std::vector<std::string> equipment,
                                                       std::optional<std::string> focusKey,
                                                       AbilityConfigListServices services, Texts &texts,
                                                       QObject *parent)
    : QObject(parent), m_kind(Kind::Phase), m_texts(texts), m_records(std::make_unique<Records>()),
      m_equipment(equipment), m_givenEquipment(std::move(equipment)), m_focusKey(std::move(focusKey)),
      m_services(std::move(services)), m_dialogs(new DialogStack(this)), m_snackbars(new SnackbarHost(this)),
      m_cardsModel(new ConfigListCardsModel(this))
{
    sortByWeeklyVolume(group);
    m_records->callerJson.push_back(group.toJson());
    m_records->groups.push_back(AbilityConfigGroup::fromJson(m_records->callerJson.front()));
    m_records->groupSave = std::move(save);
    buildCards();
}

AbilityConfigListViewModel::AbilityConfigListViewModel(std::vector<AbilityConfigGroup> &groups, GroupsSave save,
                                                       std::vector<std::string> equipment,
                                                       std::optional<std::string> focusKey,
                                                       AbilityConfigListServices services, Texts &texts,
                                                       QObject *parent)
    : QObject(parent), m_kind(Kind::Combined), m_texts(texts), m_records(std::make_unique<Records>()),
      m_equipment(equipment), m_givenEquipment(std::move(equipment)), m_focusKey(std::move(focusKey)),
      m_services(std::move(services)), m_dialogs(new DialogStack(this)), m_snackbars(new SnackbarHost(this)),
      m_cardsModel(new ConfigListCardsModel(this))
{
    for (auto &group : groups) {
        sortByWeeklyVolume(group);
        m_records->callerJson.push_back(group.toJson());
        m_records->groups.push_back(AbilityConfigGroup::fromJson(m_records->callerJson.back()));
    }
    m_records->groupsSave = std::move(save);
    buildCards();
}

AbilityConfigListViewModel::AbilityConfigListViewModel(ProgramConfig &config, const SequentialSchedule &schedule,
                                                       ProgramSave save, std::vector<std::string> equipment,
                                                       std::optional<std::string> focusKey,
                                                       AbilityConfigListServices services, Texts &texts,
                                                       QObject *parent)
    : QObject(parent), m_kind(Kind::Program), m_texts(texts), m_records(std::make_unique<Records>()),
      m_equipment(equipment), m_givenEquipment(std::move(equipment)), m_focusKey(std::move(focusKey)),
      m_services(std::move(services)), m_dialogs(new DialogStack(this)), m_snackbars(new SnackbarHost(this)),
      m_cardsModel(new ConfigListCardsModel(this))
{
    if (config.categories)
        for (auto &category : *config.categories)
            category.setOriginalWeeklyVolume();
    const SchedulePhase *current = schedule.currentPhase();
    sortByWeeklyVolume(config, current ? current->id : std::nullopt);
    m_records->callerProgram = &config;
    m_records->openedResetMark = config.resetToDefault;
    m_records->schedule = &schedule;
    m_records->program.emplace(config);
    m_records->programSave = std::move(save);
    // A program card's parts follow whichever card the view shows, sections included, so a query can show
    // its cards in the views it has already made.
    m_cardsModel->setHandsOverRows(true);
    buildCards();
}

AbilityConfigListViewModel::~AbilityConfigListViewModel()
{
    // The cards and their editors go before the stack, whose dialogs answer as it closes them, and both
    // before the working copies that the editors point into. The list lets go of its cards first.
    m_cardsModel->setCards({});
    qDeleteAll(m_cards);
    m_cards.clear();
    delete m_dialogs;
}

void AbilityConfigListViewModel::buildCards()
{
    const auto rebuildPage = [this] { rebuild(); };
    // One environment for every editor made later: the cards' makers share it rather than copy it.
    auto environment = std::make_shared<ExerciseSelectionEnvironment>();
    environment->presets = m_services.presets;
    environment->dialogs = m_dialogs;
    environment->snackbars = m_snackbars;
    environment->selectedEquipment = [this] { return m_equipment; };
    environment->onEquipmentAdded = [this](const std::vector<std::string> &names) {
        m_equipment.insert(m_equipment.end(), names.begin(), names.end());
        rebuild();
    };
    environment->openExerciseLibrary = m_services.openExerciseLibrary;
    environment->getPersonalProgram = m_services.getPersonalProgram;
    environment->allAbilityConfigs = [this] {
        std::vector<const AbilityConfig *> all;
        for (const auto &group : m_records->groups)
            if (group.categories)
                for (const auto &category : *group.categories)
                    if (category.abilities)
                        for (const auto &ability : *category.abilities)
                            all.push_back(&ability);
        return all;
    };

    Texts &texts = m_texts;
    DialogStack *dialogs = m_dialogs;
    auto *program = texts.program();
    MuscleLists muscleLists;
    // A card's editors are made when it is first shown. What they show is read from the records then, but
    // which sections a card has is settled here, on opening, as the records stood.
    if (m_kind == Kind::Program) {
        ProgramWorkingCopy &copy = *m_records->program;
        ProgramConfig &config = copy.partial();
        const SequentialSchedule &schedule = *m_records->schedule;
        const SchedulePhase *current = schedule.currentPhase();
        const std::optional<std::string> currentId = current ? current->id : std::nullopt;
        const std::vector<std::optional<std::string>> phaseIds = schedule.phaseIds();
        // The cards are planned from the record as it stood on opening: the caller's, which holds the parts
        // that the copy takes only as a card's editors need them.
        const ProgramConfig &opened = *m_records->callerProgram;
        m_records->items = listItems(opened);
        for (const auto &item : m_records->items) {
            ProgramAbilityCategory &category = (*config.categories)[static_cast<size_t>(item.category)];
            auto *card = new ConfigListCardViewModel(item.isCategory, this);
            card->key = item.key;
            ConfigListCardViewModel::Sections planned;
            if (item.isCategory) {
                card->m_title = category.name ? QString::fromStdString(*category.name) : program->unknown();
                std::vector<std::string> keys;
                if (category.abilities)
                    for (const auto &ability : *category.abilities) {
                        addCardMuscles(card->m_muscles, ability, muscleLists);
                        // Only which keys occur counts for the sections, not their order.
                        if (ability.weeklyVolume)
                            for (const auto &[key, volume] : *ability.weeklyVolume)
                                if (std::find(keys.begin(), keys.end(), key) == keys.end())
                                    keys.push_back(key);
                    }
                std::vector<std::string> firstKeys =
                    category.abilities && !category.abilities->empty() ? phaseKeysOf(category.abilities->front().weeklyVolume)
                                                                       : std::vector<std::string>{};
                std::vector<std::string> volumeKeys = sectionKeys(phaseIds, keys);
                planned.volumes.reserve(volumeKeys.size());
                for (const auto &key : volumeKeys)
                    planned.volumes.push_back(currentId && key == *currentId);
                card->makeEditors = [&category, &schedule, &texts, currentId, rebuildPage, firstKeys = std::move(firstKeys),
                                     volumeKeys = std::move(volumeKeys)](ConfigListCardViewModel &c) {
                    for (const auto &key : volumeKeys)
                        c.m_volumes << new ProgramVolumeSelectorViewModel(
                            &category, key, getConfigPhaseTitle(key, firstKeys, schedule, texts),
                            currentId && key == *currentId, rebuildPage, texts, &c);
                };
                const size_t count = category.abilities ? category.abilities->size() : 0;
                card->m_countText = program->movementPatternsCount(QString::number(count),
                                                                   QString::fromStdString(category.name.value_or("")));
            } else {
                ProgramAbility &ability = (*category.abilities)[static_cast<size_t>(item.ability)];
                const ProgramAbility &record =
                    (*(*opened.categories)[static_cast<size_t>(item.category)].abilities)[static_cast<size_t>(item.ability)];
                card->makeTexts = [&ability, &texts](ConfigListCardViewModel &c) {
                    c.m_title = abilityTitle(ability.name, texts);
                    c.m_description = QString::fromStdString(ability.description.value_or(""));
                };
                addCardMuscles(card->m_muscles, record, muscleLists);
                std::vector<std::string> volumeKeys = phaseKeysOf(record.weeklyVolume);
                std::vector<std::string> volumeSections = sectionKeys(phaseIds, volumeKeys);
                planned.volumes.reserve(volumeSections.size());
                for (const auto &key : volumeSections)
                    planned.volumes.push_back(startsExpanded(key, volumeKeys, currentId));
                std::vector<std::string> prescriptionKeys = phaseKeysOf(record.prescription);
                planned.prescriptions.reserve(prescriptionKeys.size());
                for (const auto &key : prescriptionKeys)
                    planned.prescriptions.push_back(startsExpanded(key, prescriptionKeys, currentId));
                std::vector<std::string> selectionKeys = phaseKeysOf(record.selectedOptions);
                std::vector<std::string> selectionSections = sectionKeys(phaseIds, selectionKeys);
                planned.exerciseSelections.reserve(selectionSections.size());
                for (const auto &key : selectionSections)
                    planned.exerciseSelections.push_back(startsExpanded(key, selectionKeys, currentId));
                card->makeEditors = [&ability, &copy, &schedule, &texts, dialogs, currentId, rebuildPage, environment,
                                     volumeKeys = std::move(volumeKeys), volumeSections = std::move(volumeSections),
                                     prescriptionKeys = std::move(prescriptionKeys),
                                     selectionKeys = std::move(selectionKeys),
                                     selectionSections = std::move(selectionSections)](ConfigListCardViewModel &c) {
                    copy.bringParts(ability);
                    for (const auto &key : volumeSections) {
                        const SchedulePhase *phase = schedule.getPhaseById(key);
                        c.m_volumes << new ProgramVolumeSelectorViewModel(
                            &ability, key, getConfigPhaseTitle(key, volumeKeys, schedule, texts),
                            phase ? static_cast<int64_t>(phase->schedule.size()) : 0,
                            startsExpanded(key, volumeKeys, currentId), rebuildPage, texts, &c);
                    }
                    // The entries as they stood on opening, one editor each.
                    for (size_t i = 0; ability.prescription && i < prescriptionKeys.size() &&
                                       i < ability.prescription->size();
                         ++i) {
                        const std::string &key = prescriptionKeys[i];
                        auto *editor = new AbilityPrescriptionConfigViewModel(
                            &(*ability.prescription)[i].second, &ability.isManualBehavior,
                            getConfigPhaseTitle(key, prescriptionKeys, schedule, texts), {}, dialogs, texts, &c);
                        if (startsExpanded(key, prescriptionKeys, currentId))
                            editor->toggleExpanded();
                        c.m_prescriptions << editor;
                    }
                    for (const auto &key : selectionSections) {
                        auto *selection = new ProgramAbilityExerciseSelectionViewModel(
                            &ability, key, *environment, [card = &c] { card->refresh(); }, texts);
                        c.m_exerciseSelections << new CollapsibleExerciseSelectionViewModel(
                            getConfigPhaseTitle(key, selectionKeys, schedule, texts),
                            startsExpanded(key, selectionKeys, currentId), selection, &c);
                    }
                };
            }
            card->plannedSections = std::move(planned);
            m_cards << card;
        }
    } else {
        AbilityConfigGroup &first = m_records->groups.front();
        m_records->items = listItems(first);
        for (const auto &item : m_records->items) {
            AbilityCategorieConfig &category = (*first.categories)[static_cast<size_t>(item.category)];
            auto *card = new ConfigListCardViewModel(item.isCategory, this);
            card->key = item.key;
            const size_t count = category.abilities ? category.abilities->size() : 0;
            if (item.isCategory) {
                if (category.abilities)
                    for (const auto &ability : *category.abilities)
                        addCardMuscles(card->m_muscles, ability, muscleLists);
                card->m_countText = program->movementPatternsCount(QString::number(count),
                                                                   QString::fromStdString(category.name.value_or("")));
                if (m_kind == Kind::Phase) {
                    card->m_title = category.name ? QString::fromStdString(*category.name) : program->unknown();
                    card->m_slider = ConfigListCardViewModel::Slider{
                        [&category] { return category.totalVolume().value_or(0); },
                        [&category] { return category.totalMaxVolume().value_or(1); }};
                    card->texts = [&category, program, count](ConfigListCardViewModel &c) {
                        c.m_lines = QStringList{
                            QStringLiteral("Total Volume: ") + QString::number(category.totalVolume().value_or(0)),
                            program->distributedOverPatterns(QString::number(count))};
                    };
                } else {
                    card->m_figureSize = 80;
                    card->m_title = category.name ? QString::fromStdString(*category.name)
                                                  : program->abilityConfigList()->unnamedCategory();
                    const std::string key = item.key;
                    card->texts = [this, key, program](ConfigListCardViewModel &c) {
                        c.m_lines.clear();
                        for (const auto &group : m_records->groups) {
                            if (!group.categories)
                                continue;
                            for (const auto &other : *group.categories)
                                if (other.key && *other.key == key) {
                                    const auto total = other.totalVolume();
                                    c.m_lines << program->abilityConfigList()->setsPerWeekSummary(
                                        QString::fromStdString(group.name.value_or("")),
                                        QString::number(summarySetsPerWeek(total, group.weekCount)),
                                        QString::number(total.value_or(0)));
                                    break;
                                }
                        }
                    };
                    card->texts(*card);
                    card->m_noConfig = card->m_lines.isEmpty();
                }
            } else {
                AbilityConfig &ability = (*category.abilities)[static_cast<size_t>(item.ability)];
                card->m_title = abilityTitle(ability.name, texts);
                if (m_kind == Kind::Phase) {
                    card->m_description = QString::fromStdString(ability.description.value_or(""));
                    addCardMuscles(card->m_muscles, ability, muscleLists);
                    card->makeEditors = [&ability, &first, &texts, dialogs, rebuildPage, environment,
                                         hasPrescription = ability.prescription.has_value(),
                                         hasVolume = ability.weeklyVolume.has_value()](ConfigListCardViewModel &c) {
                        const QString groupName = QString::fromStdString(first.name.value_or(""));
                        c.m_volume = new AbilityVolumeSliderViewModel(&ability, groupWeekCount(first.weekCount), {},
                                                                      AbilityVolumeSliderViewModel::Form::Inline,
                                                                      rebuildPage, texts, &c);
                        if (hasPrescription && ability.prescription)
                            c.m_prescription = new AbilityPrescriptionConfigViewModel(
                                &*ability.prescription, &ability.isManualBehavior, groupName, {}, dialogs, texts, &c);
                        if (!hasVolume)
                            c.m_inclusion = new AbilityInclusionViewModel({&ability}, dialogs, texts, &c);
                        c.m_selection = new AbilityExerciseSelectionViewModel(
                            AbilityExerciseSelectionViewModel::Mode::Inline, &ability, *environment, {}, texts, &c);
                    };
                } else {
                    card->m_figureSize = 80;
                    // Each group's configuration of this ability, the first of the group's categories to hold it.
                    struct Found {
                        AbilityConfig *config;
                        const AbilityConfigGroup *group;
                        bool hasPrescription;
                    };
                    std::vector<Found> found;
                    for (auto &group : m_records->groups) {
                        if (!group.categories)
                            continue;
                        AbilityConfig *config = nullptr;
                        for (auto &other : *group.categories)
                            if (other.abilities && !config)
                                for (auto &candidate : *other.abilities)
                                    if (candidate.key && *candidate.key == item.key) {
                                        config = &candidate;
                                        break;
                                    }
                        if (config)
                            found.push_back({config, &group, config->prescription.has_value()});
                    }
                    card->m_noConfig = found.empty();
                    if (!found.empty()) {
                        card->m_title = abilityTitle(found.front().config->name, texts);
                        addCardMuscles(card->m_muscles, *found.front().config, muscleLists);
                    }
                    card->makeEditors = [this, &texts, dialogs, rebuildPage, environment,
                                         found = std::move(found)](ConfigListCardViewModel &c) {
                        std::vector<AbilityConfig *> configs;
                        for (const Found &entry : found) {
                            AbilityConfig *config = entry.config;
                            const QString title = QString::fromStdString(entry.group->name.value_or(""));
                            configs.push_back(config);
                            c.m_volumes << new AbilityVolumeSliderViewModel(
                                config, groupWeekCount(entry.group->weekCount), title,
                                AbilityVolumeSliderViewModel::Form::Collapsible, rebuildPage, texts, &c);
                            if (entry.hasPrescription && config->prescription)
                                c.m_prescriptions << new AbilityPrescriptionConfigViewModel(
                                    &*config->prescription, &config->isManualBehavior, title, {}, dialogs, texts, &c);
                        }
                        if (configs.empty())
                            return;
                        c.m_inclusion = new AbilityInclusionViewModel(configs, dialogs, texts, &c);
                        auto *selection = new AbilityExerciseConfigViewModel(texts.app()->abilityConfig()->allPhases(),
                                                                             configs, *environment, texts, &c);
                        // An edited selection changes what the rest of the card and the page show.
                        connect(selection, &AbilityExerciseConfigViewModel::changed, this, rebuildPage);
                        c.m_selection = selection;
                    };
                }
            }
            if (card->texts)
                card->texts(*card);
            m_cards << card;
        }
    }
    std::vector<ConfigCardFigure *> figures;
    for (auto *card : std::as_const(m_cards)) {
        card->onRebuild = rebuildPage;
        const auto same = std::find_if(figures.begin(), figures.end(),
                                       [card](const ConfigCardFigure *figure) { return figure->shows(card->m_muscles); });
        card->m_figure = same != figures.end() ? *same : figures.emplace_back(new ConfigCardFigure(card->m_muscles, this));
    }
    m_cardsModel->setCards(m_cards);
    applyFilter();
}

void AbilityConfigListViewModel::rebuild()
{
    for (auto *card : std::as_const(m_cards))
        card->refresh();
    emit changed();
}

void AbilityConfigListViewModel::applyFilter()
{
    const std::vector<int> passing = passingIndices(m_records->items, m_query);
    m_shown.clear();
    for (int index : passing)
        m_shown << m_cards[index];
    m_cardsModel->show(passing);
    emit itemsChanged();
    emit filtered();
}

QString AbilityConfigListViewModel::title() const
{
    auto *program = m_texts.program();
    if (m_kind == Kind::Program)
        return m_records->program->partial().name ? QString::fromStdString(*m_records->program->partial().name)
                                                  : program->abilityConfig();
    if (m_kind == Kind::Phase && m_records->groups.front().name)
        return QString::fromStdString(*m_records->groups.front().name);
    return program->abilityConfig();
}

QString AbilityConfigListViewModel::subtitle() const
{
    if (m_kind != Kind::Phase)
        return {};
    double total = 0;
    const auto &group = m_records->groups.front();
    if (group.categories)
        for (const auto &category : *group.categories)
            total += category.totalWeeklyVolume().value_or(0);
    return m_texts.program()->totalVolume() + QStringLiteral(": ") + volumeText(total);
}

QString AbilityConfigListViewModel::foundText() const
{
    return m_texts.program()->foundMatchingPatterns(QString::number(m_shown.size()));
}

QVariantList AbilityConfigListViewModel::categories() const
{
    QVariantList tiles;
    auto *program = m_texts.program();
    const auto tile = [&](const std::optional<std::string> &name, QString detail, bool unnamedHeading) {
        const QString fallback = unnamedHeading ? program->abilityConfigList()->unnamedCategory() : program->unknown();
        tiles << QVariantMap{{QStringLiteral("title"), name ? QString::fromStdString(*name) : fallback},
                             {QStringLiteral("detail"), detail}};
    };
    if (m_kind == Kind::Program) {
        const ProgramConfig &copy = m_records->program->partial();
        if (copy.categories)
            for (const auto &category : *copy.categories)
                tile(category.name,
                     QString::number(category.abilities ? category.abilities->size() : 0) + QLatin1Char(' ') +
                         program->movementPatterns(),
                     false);
        return tiles;
    }
    const auto &group = m_records->groups.front();
    if (group.categories)
        for (const auto &category : *group.categories) {
            if (m_kind == Kind::Phase)
                tile(category.name,
                     volumeText(category.totalWeeklyVolume().value_or(0)) + QLatin1Char(' ') + program->setsPerWeek(), false);
            else
                tile(category.name,
                     QString::number(category.abilities ? category.abilities->size() : 0) + QLatin1Char(' ') +
                         program->movementPatterns(),
                     true);
        }
    return tiles;
}

QStringList AbilityConfigListViewModel::menuEntries() const
{
    auto *program = m_texts.program();
    if (m_kind == Kind::Combined)
        return {m_texts.app()->general()->resetSettings(), m_texts.app()->general()->help(),
                m_texts.app()->navigation()->search()};
    if (m_kind == Kind::Program)
        return {program->resetToDefaultSettings(), program->programConfigExplanation(),
                program->searchAbilitiesAndExercises()};
    return {};
}

bool AbilityConfigListViewModel::isUnchanged() const
{
    if (m_kind == Kind::Program) {
        Json caller = m_records->callerProgram->toJson();
        if (m_records->openedResetMark)
            caller["resetToDefault"] = *m_records->openedResetMark;
        else
            caller.erase("resetToDefault");
        return m_records->program->whole().toJson() == caller;
    }
    // Every copy against the caller's group of the same key, the first such.
    for (const auto &copy : m_records->groups) {
        const Json json = copy.toJson();
        const Json *caller = nullptr;
        for (const auto &candidate : m_records->callerJson)
            if (candidate.value("key", Json()) == json.value("key", Json())) {
                caller = &candidate;
                break;
            }
        if (!caller || *caller != json)
            return false;
    }
    return true;
}

void AbilityConfigListViewModel::toggleSearch()
{
    m_searchMode = !m_searchMode;
    const bool cleared = !m_searchMode && !m_query.isEmpty();
    if (cleared)
        m_query.clear();
    emit searchChanged();
    if (cleared) {
        emit queryChanged();
        applyFilter();
    }
}

void AbilityConfigListViewModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    applyFilter();
}

void AbilityConfigListViewModel::setFirstVisibleItem(int index)
{
    if (index < 0)
        return;
    // The walk reads the unfiltered layout, also while a query filters the list.
    const int category = categoryAtIndex(abilityCounts(m_records->items), index);
    if (category < 0 || category == m_currentCategory)
        return;
    m_currentCategory = category;
    emit currentCategoryChanged();
    if (!m_searchMode)
        emit scrollStripTo(category);
}

void AbilityConfigListViewModel::showCategory(int index)
{
    int seen = -1;
    for (const auto &item : m_records->items)
        if (item.isCategory && ++seen == index) {
            scrollToKey(item.key);
            return;
        }
}

void AbilityConfigListViewModel::scrollToFocus()
{
    if (m_focusKey)
        scrollToKey(*m_focusKey);
}

void AbilityConfigListViewModel::scrollToKey(const std::string &key)
{
    const auto shown = filterItems(m_records->items, m_query);
    const int index = indexOfKey(shown, key);
    if (index >= 0)
        emit scrollToItem(index);
}

void AbilityConfigListViewModel::save()
{
    if (m_saving)
        return;
    m_saving = true;
    if (m_kind == Kind::Phase)
        whenSaved(m_records->groupSave(m_records->groups.front(), m_equipment));
    else if (m_kind == Kind::Combined)
        whenSaved(m_records->groupsSave(m_records->groups, m_equipment));
    else
        whenSaved(m_records->programSave(m_records->program->whole(), m_equipment));
}

void AbilityConfigListViewModel::whenSaved(QFuture<void> saved)
{
    whenDone(
        this, saved, [this] { emit closed(); },
        [this](const std::exception &) { m_saving = false; });
}

void AbilityConfigListViewModel::done() { save(); }

void AbilityConfigListViewModel::showHelp()
{
    CommonDialogs(*m_dialogs, m_texts, {})
        .showHelpItemDialog(m_texts.program()->phaseConfigurationHelp(), m_texts.program()->phaseConfiguration());
}

void AbilityConfigListViewModel::reset()
{
    if (m_kind == Kind::Program) {
        if (m_saving)
            return;
        m_saving = true;
        // Edits on the page are dropped: the owner rebuilds its configuration from the defaults.
        m_records->callerProgram->resetToDefault = true;
        whenSaved(m_records->programSave(*m_records->callerProgram, m_givenEquipment));
        return;
    }
    auto *program = m_texts.program();
    QList<DialogButton> choices;
    const QStringList labels{program->resetExerciseSelection(), program->resetVolumeSelection(),
                             program->resetPrescriptions(), program->resetAll()};
    for (int i = 0; i < labels.size(); ++i)
        choices << DialogButton{labels[i], DialogButtonStyle::Plain, i};
    choices << DialogButton{program->cancel(), DialogButtonStyle::Plain, QVariant()};
    whenDone(this, CommonDialogs(*m_dialogs, m_texts, {}).showAlertDialog({}, program->resetOptions(), choices),
             [this](const QVariant &choice) {
                 if (choice.isValid() && !choice.isNull())
                     resetFlags(choice.toInt());
             },
             [](const std::exception &) {});
}

void AbilityConfigListViewModel::resetFlags(int choice)
{
    // The phase page leaves the flags out; the combined page writes them as false, as stored data expects.
    const ClearedFlag cleared = m_kind == Kind::Phase ? ClearedFlag::Absent : ClearedFlag::False;
    for (auto &group : m_records->groups)
        resetManualFlags(group, static_cast<ResetChoice>(choice), cleared);
    save();
}

void AbilityConfigListViewModel::menu(int entry)
{
    if (entry == 0)
        reset();
    else if (entry == 1)
        showHelp();
    else if (entry == 2)
        toggleSearch();
}

void AbilityConfigListViewModel::leave()
{
    if (isUnchanged()) {
        emit closed();
        return;
    }
    whenDone(this,
             CommonDialogs(*m_dialogs, m_texts, {})
                 .showConfirmDialog(m_texts.program()->discardChangesMessage(), m_texts.program()->discardChanges()),
             [this](const std::optional<bool> &yes) {
                 if (yes.value_or(false))
                     emit closed();
             },
             [](const std::exception &) {});
}

} // namespace movara
