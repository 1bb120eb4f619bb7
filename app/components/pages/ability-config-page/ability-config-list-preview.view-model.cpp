#include "components/pages/ability-config-page/ability-config-list-preview.view-model.h"

#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-config-fixture.h"
#include "components/pages/ability-config-page/ability-config-list.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QJsonDocument>

namespace movara {

namespace {

using namespace abilityConfigFixture;

struct AbilityRow {
    const char *key;
    const char *name;
    double weekly;
    std::vector<std::string> primary;
};

struct CategoryRow {
    const char *key;
    const char *name;
    std::vector<AbilityRow> abilities;
};

// The muscle groups are named as the catalogue names them: the cards' anatomy views draw only names they know.
const std::vector<CategoryRow> &previewCategories()
{
    static const std::vector<CategoryRow> rows{
        {"pull", "Pull", {{"verticalPull", "Vertical Pull", 3, {"Lat"}}, {"row", "Horizontal Pull", 4, {"Middle Traps"}}}},
        {"push", "Push", {{"benchPress", "Bench Press", 5, {"Chest"}}, {"dip", "Dip", 2, {"Tricep"}}}},
        {"mobility", "Mobility", {}},
        {"legs", "Legs", {{"squat", "Squat", 4, {"Quadrizeps"}}, {"hinge", "Hinge", 0, {}}}}};
    return rows;
}

const std::vector<std::pair<const char *, const char *>> kPhases{
    {"phase-1", "Foundation"}, {"phase-2", "Strength"}, {"phase-3", "Peak"}};

std::vector<ExercisePreset> optionsFor(const std::string &key)
{
    const auto found = galleryCatalog().find(key);
    return found == galleryCatalog().end() ? std::vector<ExercisePreset>{} : found->second;
}

AbilityConfigGroup previewGroup(size_t phase)
{
    AbilityConfigGroup group;
    group.key = kPhases[phase].first;
    group.name = kPhases[phase].second;
    group.weekCount = 4;
    group.categories = std::vector<AbilityCategorieConfig>{};
    for (const auto &row : previewCategories()) {
        AbilityCategorieConfig category;
        category.key = row.key;
        category.name = row.name;
        if (!row.abilities.empty())
            category.abilities = std::vector<AbilityConfig>{};
        for (const auto &a : row.abilities) {
            AbilityConfig ability;
            ability.key = a.key;
            ability.name = a.name;
            ability.options = optionsFor(a.key);
            if (!ability.options->empty())
                ability.selectedOptions = std::vector<std::string>{ability.options->front().id};
            ability.weeklyVolume = a.weekly + static_cast<double>(phase);
            ability.totalVolume = static_cast<int64_t>(*ability.weeklyVolume * 4);
            ability.calculatedTotalVolume = ability.totalVolume;
            ability.availableDays = 3;
            ability.maxVolumePerDay = 4;
            ability.weekCount = 4;
            ability.primaryMuscleGroups = a.primary;
            ability.prescription = galleryPrescription();
            category.abilities->push_back(std::move(ability));
        }
        group.categories->push_back(std::move(category));
    }
    return group;
}

ProgramConfig previewProgram()
{
    ProgramConfig config;
    config.name = "Calisthenics Base";
    config.categories = std::vector<ProgramAbilityCategory>{};
    for (const auto &row : previewCategories()) {
        ProgramAbilityCategory category;
        category.key = row.key;
        category.name = row.name;
        if (!row.abilities.empty())
            category.abilities = std::vector<ProgramAbility>{};
        for (const auto &a : row.abilities) {
            ProgramAbility ability;
            ability.key = a.key;
            ability.name = a.name;
            ability.options = optionsFor(a.key);
            ability.primaryMuscleGroups = a.primary;
            ability.weeklyVolume = PhaseMap<double>{{"phase-1", a.weekly}, {"default", a.weekly + 1}};
            if (!ability.options->empty())
                ability.selectedOptions =
                    PhaseMap<std::vector<std::string>>{{"default", {ability.options->front().id}}};
            ability.availableDays = PhaseMap<double>{{"default", 3}};
            ability.maxVolumePerDay = PhaseMap<int64_t>{{"default", 4}};
            ability.prescription = PhaseMap<ExercisePrescription>{{"default", galleryPrescription()}};
            category.abilities->push_back(std::move(ability));
        }
        config.categories->push_back(std::move(category));
    }
    return config;
}

SequentialSchedule previewSchedule()
{
    SequentialSchedule schedule;
    schedule.phases = std::vector<SchedulePhase>{};
    for (const auto &[id, title] : kPhases) {
        SchedulePhase phase;
        phase.id = id;
        phase.title = title;
        phase.schedule.resize(7);
        schedule.phases->push_back(std::move(phase));
    }
    schedule.currentPhaseIndex = 0;
    return schedule;
}

QString compact(const Json &json) { return QString::fromStdString(json.dump()); }

} // namespace

struct AbilityConfigListPreviewViewModel::Fixture {
    std::vector<AbilityConfigGroup> groups{previewGroup(0), previewGroup(1), previewGroup(2)};
    ProgramConfig program = previewProgram();
    SequentialSchedule schedule = previewSchedule();
    Json openedJson;
    int kind = 0;

    Json current() const
    {
        if (kind == 0)
            return groups.front().toJson();
        if (kind == 2)
            return program.toJson();
        Json all = Json::array();
        for (const auto &group : groups)
            all.push_back(group.toJson());
        return all;
    }
};

AbilityConfigListPreviewViewModel::AbilityConfigListPreviewViewModel(QObject *parent)
    : QObject(parent), m_presets(presetState())
{
    open(0);
}

/// The pages of a preview that went, and the records and presets they point into: the preview goes before
/// the view of its page (a view's parts go in an order of their own), and a list view whose model went before
/// it finds its rows gone while it still makes one of them.
class AbilityConfigListPreviewViewModel::Remains : public QObject {
public:
    Remains(std::vector<std::unique_ptr<Fixture>> fixtures, std::unique_ptr<PresetState> presets, QList<QObject *> pages)
        : m_fixtures(std::move(fixtures)), m_presets(std::move(presets)), m_pages(std::move(pages))
    {
        for (QObject *page : std::as_const(m_pages))
            page->setParent(this);
    }
    // The pages and their editors go before the records they point into.
    ~Remains() override { qDeleteAll(m_pages); }

private:
    std::vector<std::unique_ptr<Fixture>> m_fixtures;
    std::unique_ptr<PresetState> m_presets;
    QList<QObject *> m_pages;
};

AbilityConfigListPreviewViewModel::~AbilityConfigListPreviewViewModel()
{
    // They go once the view has let go of them.
    (new Remains(std::move(m_fixtures), std::move(m_presets), std::move(m_pages)))->deleteLater();
}

bool AbilityConfigListPreviewViewModel::fixtureUnchanged() const
{
    return m_fixtures.back()->current() == m_fixtures.back()->openedJson;
}

void AbilityConfigListPreviewViewModel::open(int kind)
{
    // An earlier page stays alive with its records: its view may still hold it until the loader lets go.
    m_closed = false;
    m_fixtures.push_back(std::make_unique<Fixture>());
    Fixture *fixture = m_fixtures.back().get();
    fixture->kind = kind;
    AbilityConfigListServices services;
    services.presets = m_presets.get();
    const auto record = [this](Json json) {
        ++m_saveCount;
        m_savedJson = compact(json);
        emit saved();
        return QtFuture::makeReadyFuture();
    };
    Texts &texts = Texts::instance();
    const std::vector<std::string> equipment{"Pull Up Bar"};
    if (kind == 0)
        m_page = new AbilityConfigListViewModel(
            fixture->groups.front(),
            [record](const AbilityConfigGroup &group, const std::vector<std::string> &) { return record(group.toJson()); },
            equipment, std::string("row"), services, texts, this);
    else if (kind == 1)
        m_page = new AbilityConfigListViewModel(
            fixture->groups,
            [record](const std::vector<AbilityConfigGroup> &groups, const std::vector<std::string> &) {
                Json all = Json::array();
                for (const auto &group : groups)
                    all.push_back(group.toJson());
                return record(all);
            },
            equipment, std::nullopt, services, texts, this);
    else
        m_page = new AbilityConfigListViewModel(
            fixture->program, fixture->schedule,
            [record](const ProgramConfig &config, const std::vector<std::string> &) { return record(config.toJson()); },
            equipment, std::nullopt, services, texts, this);
    fixture->openedJson = fixture->current();
    m_pages << m_page;
    // The view goes once the button press that closed it is over.
    connect(
        m_page, &AbilityConfigListViewModel::closed, this,
        [this] {
            m_closed = true;
            emit pageChanged();
        },
        Qt::QueuedConnection);
    emit pageChanged();
}

} // namespace movara
