#include "components/pages/ability-config-page/ability-config-gallery.view-model.h"

#include "components/pages/ability-config-page/ability-config-fixture.h"

#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-exercise-config.view-model.h"
#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/ability-inclusion.view-model.h"
#include "components/pages/ability-config-page/ability-prescription-config.view-model.h"
#include "components/pages/ability-config-page/ability-volume-slider.view-model.h"
#include "components/pages/ability-config-page/program-volume-selector.view-model.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "models/equipment-category.model.h"
#include "models/preset-filters.model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QJSEngine>
#include <QPromise>
#include <QTimer>

#include <map>

namespace movara {

namespace {

using namespace abilityConfigFixture;

AbilityConfig galleryAbility(const std::string &key, const std::string &name, std::vector<std::string> selected,
                             int64_t total)
{
    AbilityConfig config;
    config.key = key;
    config.name = name;
    config.selectedOptions = std::move(selected);
    config.options = galleryCatalog().at(key);
    config.totalVolume = total;
    config.calculatedTotalVolume = total;
    config.weeklyVolume = static_cast<double>(total) / 4;
    config.availableDays = 3;
    config.maxVolumePerDay = 4;
    config.prescription = galleryPrescription();
    return config;
}

AbilityConfigGroup galleryGroup(const std::string &key, const std::string &name, int64_t weekCount)
{
    AbilityConfigGroup group;
    group.key = key;
    group.name = name;
    group.weekCount = weekCount;
    group.abilities = std::vector<AbilityConfig>{galleryAbility("verticalPull", "Vertical Pull", {"pull-up"}, 8),
                                                 galleryAbility("squat", "Squat", {"pistol-squat"}, 16)};
    group.abilities->back().excludeReason = "injury";
    for (auto &ability : *group.abilities)
        ability.weekCount = weekCount;
    return group;
}

ProgramAbility galleryProgramAbility(const std::string &key, const std::string &name, double volume, double days)
{
    ProgramAbility ability;
    ability.key = key;
    ability.name = name;
    ability.weeklyVolume = PhaseMap<double>{{"phase-1", volume}};
    ability.originalWeeklyVolume = {{"phase-1", volume}};
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"default", {"pull-up"}}};
    ability.availableDays = PhaseMap<double>{{"phase-1", days}};
    ability.maxVolumePerDay = PhaseMap<int64_t>{{"phase-1", 3}};
    ability.minVolumePerDay = PhaseMap<int64_t>{{"phase-1", 4}};
    ability.isManuelSelection = PhaseMap<bool>{};
    ability.prescription = PhaseMap<ExercisePrescription>{{"default", galleryPrescription()}};
    return ability;
}

} // namespace

AbilityConfigGalleryViewModel::AbilityConfigGalleryViewModel(QObject *parent)
    : QObject(parent), m_groups(std::make_unique<std::vector<AbilityConfigGroup>>()),
      m_category(std::make_unique<ProgramAbilityCategory>()), m_equipment{"Pull Up Bar"},
      m_dialogs(new DialogStack(this)), m_snackbars(new SnackbarHost(this))
{
    m_presets = abilityConfigFixture::presetState();

    m_groups->push_back(galleryGroup("phase-1", "Foundation", 4));
    m_groups->push_back(galleryGroup("phase-2", "Strength", 1));
    m_category->name = "Pull";
    m_category->abilities = std::vector<ProgramAbility>{galleryProgramAbility("verticalPull", "Vertical Pull", 6, 3),
                                                        galleryProgramAbility("row", "Horizontal Pull", 2, 3)};

    Texts &texts = Texts::instance();
    const auto rebuildHost = [this] { rebuild(); };
    AbilityConfig &pull = m_groups->front().abilities->front();

    ExerciseSelectionEnvironment environment;
    environment.presets = m_presets.get();
    environment.dialogs = m_dialogs;
    environment.snackbars = m_snackbars;
    environment.selectedEquipment = [this] { return m_equipment; };
    environment.onEquipmentAdded = [this](const std::vector<std::string> &names) {
        m_equipment.insert(m_equipment.end(), names.begin(), names.end());
        rebuild();
    };
    environment.openExerciseLibrary = [this] { return openGalleryLibrary(m_dialogs); };
    environment.allAbilityConfigs = [this] {
        std::vector<const AbilityConfig *> all;
        for (const auto &group : *m_groups)
            for (const auto &ability : *group.abilities)
                all.push_back(&ability);
        return all;
    };

    m_phaseVolume = new AbilityVolumeSliderViewModel(&pull, m_groups->front().weekCount, {},
                                                     AbilityVolumeSliderViewModel::Form::Inline, rebuildHost, texts, this);
    m_phasePrescription = new AbilityPrescriptionConfigViewModel(&*pull.prescription, &pull.isManualBehavior,
                                                                 QString::fromStdString(*m_groups->front().name),
                                                                 rebuildHost, m_dialogs, texts, this);
    m_phaseSelection = new AbilityExerciseSelectionViewModel(AbilityExerciseSelectionViewModel::Mode::Inline, &pull,
                                                             environment, {}, texts, this);

    std::vector<AbilityConfig *> pullInEveryPhase;
    std::vector<AbilityConfig *> squatInEveryPhase;
    for (auto &group : *m_groups) {
        AbilityConfig &ability = group.abilities->front();
        pullInEveryPhase.push_back(&ability);
        squatInEveryPhase.push_back(&group.abilities->back());
        const QString title = QString::fromStdString(*group.name);
        m_volumeSliders.append(new AbilityVolumeSliderViewModel(&ability, group.weekCount, title,
                                                                AbilityVolumeSliderViewModel::Form::Collapsible,
                                                                rebuildHost, texts, this));
        m_prescriptions.append(new AbilityPrescriptionConfigViewModel(&*ability.prescription, &ability.isManualBehavior,
                                                                      title, rebuildHost, m_dialogs, texts, this));
    }
    // The first group's editors start open, so that the harness shows a slider and pills at once.
    m_volumeSliders.front()->toggleExpanded();
    m_prescriptions.front()->toggleExpanded();
    m_inclusion = new AbilityInclusionViewModel(pullInEveryPhase, m_dialogs, texts, this);
    m_injuryInclusion = new AbilityInclusionViewModel(squatInEveryPhase, m_dialogs, texts, this);
    m_exerciseConfig = new AbilityExerciseConfigViewModel(texts.app()->abilityConfig()->allPhases(), pullInEveryPhase,
                                                          environment, texts, this);
    // The card tells of an edited selection once its sheet is left; the rest of the ability's card reads it.
    connect(m_exerciseConfig, &AbilityExerciseConfigViewModel::changed, this, [this] { rebuild(); });
    m_categoryVolume = new ProgramVolumeSelectorViewModel(m_category.get(), "phase-1",
                                                          QString::fromStdString(*m_category->name), true, rebuildHost,
                                                          texts, this);
    m_abilityVolume = new ProgramVolumeSelectorViewModel(&m_category->abilities->front(), "phase-1", "Foundation", 14,
                                                         true, rebuildHost, texts, this);
    ProgramAbility &programPull = m_category->abilities->front();
    // The program form edits the prescription of one phase key, here the one every phase falls back to.
    m_programPrescription = new AbilityPrescriptionConfigViewModel(&programPull.prescription->front().second,
                                                                   &programPull.isManualBehavior, "Foundation",
                                                                   rebuildHost, m_dialogs, texts, this);
    m_programPrescription->toggleExpanded();

    // A program ability whose first option is chosen for the phase, with one exercise the user added.
    m_programAbility = std::make_unique<ProgramAbility>(galleryProgramAbility("verticalPull", "Vertical Pull", 6, 3));
    m_programAbility->options = abilityConfigFixture::galleryCatalog().at("verticalPull");
    m_programAbility->options->push_back(abilityConfigFixture::galleryCatalog().at("library").front());
    m_programAbility->selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {"pull-up"}}};
    m_programAbility->manuallyAddedExerciseOptionIds = std::vector<std::string>{"muscle-up"};
    m_programSelection = new ProgramAbilityExerciseSelectionViewModel(m_programAbility.get(), "phase-1", environment,
                                                                      {}, texts, this);
}

AbilityConfigGalleryViewModel::~AbilityConfigGalleryViewModel()
{
    // The editors go before the stack, whose dialogs answer as it closes them, and both before the records
    // and the preset holder that they point into.
    const QObjectList editors = children();
    for (QObject *child : editors)
        if (child != m_dialogs && child != m_snackbars)
            delete child;
    delete m_dialogs;
}

void AbilityConfigGalleryViewModel::rebuild()
{
    m_phaseVolume->refresh();
    m_phasePrescription->refresh();
    m_inclusion->refresh();
    m_injuryInclusion->refresh();
    for (auto *slider : m_volumeSliders)
        slider->refresh();
    for (auto *editor : m_prescriptions)
        editor->refresh();
    m_categoryVolume->refresh();
    m_abilityVolume->refresh();
    m_programPrescription->refresh();
}

} // namespace movara
