#include "components/pages/coach-dashboard/content-libraries-gallery.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/coach-presets-list-page.h"
#include "components/pages/coach-dashboard/exercises-tab.h"
#include "components/pages/coach-dashboard/prescriptions-tab.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "i18n/translations.generated.h"

namespace movara::coaching {

namespace {

constexpr int64_t kCreated = 1'765'000'000'000;

template <typename Page, typename Item> QFuture<Page> pageOf(std::vector<Item> items)
{
    Page page;
    page.totalCount = int64_t(items.size());
    page.items = std::move(items);
    return QtFuture::makeReadyFuture(page);
}

std::vector<ExercisePreset> samplePresets()
{
    std::vector<ExercisePreset> presets;
    const struct {
        const char *name;
        const char *availability;
        std::vector<std::string> assigned;
        int64_t progressions;
    } rows[] = {{"Pull-Up", "public", {}, 3}, {"Goblet Squat", "private", {"u1", "u2", "u3", "u4"}, 0},
                {"Romanian Deadlift", "private", {}, 2}, {"Push-Up", "public", {}, 5}};
    int n = 0;
    for (const auto &row : rows) {
        ExercisePreset preset = ExercisePreset::skeleton();
        preset.isSkeleton = false;
        preset.id = "preset-" + std::to_string(++n);
        preset.name = row.name;
        preset.availability = row.availability;
        preset.assignedUserIds = row.assigned;
        preset.progressionCount = row.progressions;
        preset.createdAt = kCreated + n * 86'400'000;
        presets.push_back(preset);
    }
    return presets;
}

ExerciseRoutineList sampleTemplates()
{
    Json pull = {{"type", "BASE_EXERCISE"}, {"id", "t1"}, {"name", "Pull-Up"}, {"sets", 4},
                 {"internalTemplateTitle", "Strict pull-ups"}, {"createdAt", kCreated}};
    Json superset = {{"type", "SUPERSET_EXERCISE"}, {"id", "t2"}, {"name", "Push & Pull"}, {"sets", 3}, {"createdAt", kCreated},
                     {"exercises", Json::array({{{"type", "BASE_EXERCISE"}, {"id", "t2a"}, {"name", "Row"}}})}};
    Json warmup = {{"type", "SUPERSET_EXERCISE"}, {"id", "t3"}, {"name", "Activation"}, {"isWarmup", true},
                   {"exercises", Json::array({{{"type", "BASE_EXERCISE"}, {"id", "t3a"}, {"name", "Band Pull-Apart"}}})}};
    Json options = {{"type", "ALTERNATIVES_EXERCISE"}, {"id", "t4"}, {"name", "Squat Options"},
                    {"exercises", Json::array({{{"type", "BASE_EXERCISE"}, {"id", "t4a"}, {"name", "Goblet Squat"}}})}};
    return {exerciseFromJson(pull), exerciseFromJson(superset), exerciseFromJson(warmup), exerciseFromJson(options)};
}

std::vector<ExerciseBehavior> samplePrescriptions()
{
    std::vector<ExerciseBehavior> prescriptions;
    for (auto [name, repRange, sets, rest] : std::vector<std::tuple<const char *, const char *, int64_t, int64_t>>{
             {"Strength", "3-5", 5, 180}, {"Hypertrophy", "8-12", 4, 90}, {"Endurance", "15-20", 3, 45}}) {
        ExerciseBehavior p = newPrescription();
        p.id = name;
        p.name = name;
        p.repRange = repRange;
        p.setCount = sets;
        p.rest = rest;
        p.createdAt = kCreated;
        prescriptions.push_back(p);
    }
    return prescriptions;
}

std::vector<Routine> sampleRoutines()
{
    std::vector<Routine> routines;
    const struct {
        const char *name;
        const char *availability;
        std::vector<std::string> assigned;
    } rows[] = {{"Upper Body A", "public", {}}, {"Lower Body", "generated", {}}, {"Client plan: Lea", "private", {"u1", "u2"}},
                {"Mobility Flow", "private", {}}};
    int n = 0;
    for (const auto &row : rows) {
        Routine routine = Routine::empty();
        routine.id = "routine-" + std::to_string(++n);
        routine.setName(row.name);
        routine.availability = row.availability;
        routine.assignedUserIds = row.assigned;
        routine.createdAt = kCreated + n * 3'600'000;
        routines.push_back(routine);
    }
    return routines;
}

} // namespace

ContentLibraryServices sampleContentLibraryServices(CommonDialogs *dialogs, SnackbarHost *snackbars, IListFeedback *feedback)
{
    ContentLibraryServices s;
    s.isRelationalBackend = [] { return true; };
    s.fetchPresets = [](int64_t, int64_t, const PresetFilters &, bool, const std::optional<std::string> &) {
        return pageOf<PresetPage>(samplePresets());
    };
    s.searchPresets = [](auto &&...) { return pageOf<PresetPage>(samplePresets()); };
    s.templatePages = {[](auto &&...) { return pageOf<TemplatePage>(sampleTemplates()); },
                       [](auto &&...) { return pageOf<TemplatePage>(sampleTemplates()); }};
    s.templates.exercises = [] { return sampleTemplates(); };
    s.templates.isLoaded = [] { return true; };
    s.prescriptionPages = {[](auto &&...) { return pageOf<PrescriptionPage>(samplePrescriptions()); },
                           [](auto &&...) { return pageOf<PrescriptionPage>(samplePrescriptions()); }};
    s.routinePages = {[](auto &&...) { return pageOf<RoutinePage>(sampleRoutines()); },
                      [](auto &&...) { return pageOf<RoutinePage>(sampleRoutines()); }};
    s.dialogs = dialogs;
    s.snackbars = snackbars;
    s.listFeedback = feedback;
    return s;
}

ContentLibrariesGalleryState::ContentLibrariesGalleryState(QObject *parent)
    : QObject(parent), m_stack(std::make_unique<DialogStack>()),
      m_dialogs(std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{})),
      m_snackbars(std::make_unique<SnackbarHost>()), m_feedback(std::make_unique<KitListFeedback>(*m_dialogs, *m_snackbars))
{
    const ContentLibraryServices s = sampleContentLibraryServices(m_dialogs.get(), m_snackbars.get(), m_feedback.get());
    m_exercisesPage = new CoachPresetsListPageViewModel(s, this);
    m_routinesPage = new RoutinesListLazyPageViewModel(s, {}, this);
    m_exercisesTab = new ExercisesTabViewModel(s, {}, this);
}

ContentLibrariesGalleryState::~ContentLibrariesGalleryState() = default;

} // namespace movara::coaching
