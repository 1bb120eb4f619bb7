#include "components/pages/ability-config-page/ability-config-fixture.h"

#include "blocs/presets.state.h"
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "models/equipment-category.model.h"
#include "models/preset-filters.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QJSEngine>
#include <QPromise>
#include <QTimer>

namespace movara::abilityConfigFixture {

namespace {

ExercisePreset galleryPreset(const std::string &id, const std::string &name, std::vector<std::string> equipment,
                             std::vector<std::string> tags)
{
    ExercisePreset preset;
    preset.id = id;
    preset.presetId = id;
    preset.name = name;
    if (!equipment.empty())
        preset.equipment = std::move(equipment);
    preset.tags = std::move(tags);
    return preset;
}

} // namespace

const std::map<std::string, std::vector<ExercisePreset>> &galleryCatalog()
{
    static const std::map<std::string, std::vector<ExercisePreset>> catalog = [] {
        std::map<std::string, std::vector<ExercisePreset>> byAbility;
        byAbility["verticalPull"] = {galleryPreset("pull-up", "Pull Up", {"Pull Up Bar"}, {"Strength"}),
                                     galleryPreset("chin-up", "Chin Up", {"Pull Up Bar"}, {"Strength", "Biceps"}),
                                     galleryPreset("ring-pull-up", "Ring Pull Up", {"Gymnastic Rings"}, {"Advanced"})};
        byAbility["verticalPull"].back().evolutionUnlocked = false;
        // Presets of no ability of the gallery: only the exercise library offers them.
        byAbility["library"] = {galleryPreset("muscle-up", "Muscle Up", {"Pull Up Bar"}, {"Skill"}),
                                galleryPreset("australian-row", "Australian Row", {}, {"Strength"})};
        byAbility["squat"] = {galleryPreset("pistol-squat", "Pistol Squat", {}, {"Legs"}),
                              galleryPreset("back-squat", "Back Squat", {"Squat Rack", "Barbell"}, {"Legs"})};
        return byAbility;
    }();
    return catalog;
}

ExercisePrescription galleryPrescription()
{
    ExercisePrescription prescription;
    prescription.rest = 90;
    ExerciseBehavior dynamic;
    dynamic.repRange = "6-10";
    dynamic.intensity = "2";
    dynamic.goal = 12;
    dynamic.useRepGoal = true;
    prescription.dynamicBehavior = dynamic;
    ExerciseBehavior still;
    still.repRange = "20-30";
    still.repRangeMetric = "Sec.";
    still.intensity = "1";
    prescription.staticBehavior = still;
    return prescription;
}

/// The exercise library in pick mode over the gallery's whole catalogue, above the other dialogs.
QFuture<std::optional<ExercisePreset>> openGalleryLibrary(DialogStack *dialogs)
{
    std::vector<ExercisePreset> all;
    for (const auto &[ability, presets] : galleryCatalog())
        all.insert(all.end(), presets.begin(), presets.end());
    const auto page = [all](const std::string &query) {
        ExercisePresetListServices::Page result;
        for (const auto &preset : all)
            if (query.empty() || QString::fromStdString(preset.name).contains(QString::fromStdString(query), Qt::CaseInsensitive))
                result.items.push_back(preset);
        result.totalCount = static_cast<int64_t>(result.items.size());
        return QtFuture::makeReadyFuture(result);
    };
    ExercisePresetListServices services;
    services.fetchPage = [page](int64_t, int64_t offset, const PresetFilters &, bool, const std::optional<std::string> &) {
        return offset > 0 ? QtFuture::makeReadyFuture(ExercisePresetListServices::Page{}) : page({});
    };
    services.searchPage = [page](const std::string &query, int64_t, int64_t offset, const PresetFilters &, bool,
                                 const std::optional<std::string> &) {
        return offset > 0 ? QtFuture::makeReadyFuture(ExercisePresetListServices::Page{}) : page(query);
    };
    services.followPresets = [](QObject *, std::function<void()> changed) { changed(); };
    services.singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
        QTimer::singleShot(delay, std::move(callback));
    };
    services.equipmentCategories = [] { return std::vector<EquipmentCategory>{}; };
    services.canCreatePreset = [] { return false; };
    services.openNewPreset = [] {};
    services.userId = [] { return std::string(); };

    auto picked = std::make_shared<std::optional<ExercisePreset>>();
    auto shownId = std::make_shared<int>(0);
    ExercisePresetListOptions options;
    options.appBarTitle = Texts::instance().program()->programAbilityComponent()->exerciseSelection().toStdString();
    options.onPreset = [picked, shownId, stack = QPointer<DialogStack>(dialogs)](const ExercisePreset &preset,
                                                                              const std::string &) {
        *picked = preset;
        if (stack)
            stack->close(*shownId, {});
    };
    auto *library = new ExercisePresetListPageViewModel(std::move(services), std::move(options));
    QJSEngine::setObjectOwnership(library, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/PresetListPage/ExercisePresetListPage.qml"));
    request.bodyModel = library;
    DialogStack::Shown shown = dialogs->show(std::move(request));
    *shownId = shown.id;
    return shown.outcome.then([picked, library](const DialogOutcome &) {
        // The page's view may still hold its model until the next event turn.
        library->deleteLater();
        return *picked;
    });
}


std::unique_ptr<PresetState> presetState()
{
    PresetState::Services services;
    services.fetchPreset = [](const std::string &id) {
        for (const auto &[ability, presets] : galleryCatalog())
            for (const auto &preset : presets)
                if (preset.id == id)
                    return QtFuture::makeReadyFuture(std::optional<ExercisePreset>(preset));
        return QtFuture::makeReadyFuture(std::optional<ExercisePreset>());
    };
    services.fetchPresetsByAbility = [](const std::string &ability) {
        const auto found = galleryCatalog().find(ability);
        return QtFuture::makeReadyFuture(found == galleryCatalog().end()
                                             ? std::optional<std::vector<ExercisePreset>>()
                                             : std::optional<std::vector<ExercisePreset>>(found->second));
    };
    services.logEvent = [](const std::string &, const Json &) {};
    return std::make_unique<PresetState>(std::move(services));
}

} // namespace movara::abilityConfigFixture
