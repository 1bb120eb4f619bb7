#include "components/pages/profile-page/profile-page.view-model.h"

#include "components/content-cards/content-records.h"
#include "components/content-cards/variant-json.h"
#include "components/pages/nutrition-page/nutrition-results.view-model.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/translations.generated.h"
#include "models/user-nutrition-data.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <cmath>

namespace movara {

namespace {

QString text(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString();
}

bool present(const std::optional<std::string> &value)
{
    return value && !value->empty();
}

/// The questionnaire stores the index of the answer: 0 includes the nutrition program, 1 skips it; a
/// questionnaire that never asked counts as skipped.
bool includesNutrition(const Json &questionnaire)
{
    if (!questionnaire.is_object())
        return false;
    const auto nutrition = questionnaire.find("nutrition");
    if (nutrition == questionnaire.end() || !nutrition->is_object())
        return false;
    const auto include = nutrition->find("include");
    if (include == nutrition->end() || !include->is_number())
        return false;
    return include->get<double>() != 1;
}

QVariantList records(const std::vector<ProfilePageViewModel::RoutinePtr> &routines)
{
    QVariantList list;
    for (const auto &routine : routines)
        list.append(QVariant::fromValue(RoutineRecord(routine)));
    return list;
}

} // namespace

ProfilePageViewModel::ProfilePageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_nutritionResults(std::make_unique<NutritionResults>())
{
    refresh();
}

ProfilePageViewModel::~ProfilePageViewModel() = default;

const User *ProfilePageViewModel::user() const
{
    return m_services.user ? m_services.user() : nullptr;
}

bool ProfilePageViewModel::isSignedIn() const
{
    return m_services.uid && m_services.uid().has_value();
}

QString ProfilePageViewModel::headerName() const
{
    auto *profile = Texts::instance().app()->profilePage();
    if (!isSignedIn())
        return profile->notSignedIn();
    const User *account = user();
    if (account && present(account->username))
        return text(account->username);
    if (account && present(account->email))
        return text(account->email);
    return profile->errorLoadingUser();
}

QString ProfilePageViewModel::headerEmail() const
{
    const User *account = user();
    if (!isSignedIn() || !account || !present(account->username) || !present(account->email))
        return {};
    return text(account->email);
}

QString ProfilePageViewModel::userImageUrl() const
{
    const User *account = user();
    return account ? text(account->userImageUrl) : QString();
}

bool ProfilePageViewModel::showsAffiliateDashboard() const
{
    const User *account = user();
    return account && account->affiliatePartnerId.has_value();
}

bool ProfilePageViewModel::showsModeratorDashboard() const
{
    const User *account = user();
    return account && account->isAdmin == true;
}

bool ProfilePageViewModel::showsCoachingDashboard() const
{
    const User *account = user();
    return account && account->isCoach == true && account->organizationId.has_value();
}

QString ProfilePageViewModel::organizationName() const
{
    const auto name = m_services.organizationName ? m_services.organizationName() : std::nullopt;
    return name ? QString::fromStdString(*name) : Texts::instance().app()->profilePage()->yourOrganization();
}

bool ProfilePageViewModel::showsCommunity() const
{
    return m_services.openCommunity && isSignedIn() && !isCoachOnCoachingPlatform();
}

QString ProfilePageViewModel::calorieGoalText() const
{
    if (!m_calorieGoal)
        return {};
    return QStringLiteral("🔥 %1 kcal").arg(static_cast<long long>(std::round(*m_calorieGoal)));
}

bool ProfilePageViewModel::showsGoalJourneys() const
{
    const SchedulePtr program = m_services.personalProgram ? m_services.personalProgram() : nullptr;
    return program && program->goalJourneys && !program->goalJourneys->empty();
}

QVariantList ProfilePageViewModel::goalJourneys() const
{
    QVariantList journeys;
    if (!showsGoalJourneys())
        return journeys;
    for (const auto &[key, journey] : *m_services.personalProgram()->goalJourneys)
        journeys.append(variantOfJson(journey.toJson()));
    return journeys;
}

bool ProfilePageViewModel::showsGoalJourneysIn(bool twoColumns) const
{
    if (!showsGoalJourneys())
        return false;
    return !twoColumns || m_services.personalProgram()->questionnaire.has_value();
}

bool ProfilePageViewModel::isCoachOnCoachingPlatform() const
{
    const User *account = user();
    return m_services.isCoachingPlatform && account && account->isCoach == true;
}

bool ProfilePageViewModel::showsWorkouts() const
{
    return !isCoachOnCoachingPlatform();
}

bool ProfilePageViewModel::showsFavorites() const
{
    const User *account = user();
    return isSignedIn() && account && !isCoachOnCoachingPlatform() && account->favoriteRoutineIds &&
           !account->favoriteRoutineIds->empty();
}

bool ProfilePageViewModel::usesTwoColumns(double windowWidth)
{
    return breakpoints::isLargeScreen(windowWidth);
}

void ProfilePageViewModel::refresh()
{
    ++m_generation;
    readNutrition();
    loadWorkouts();
    loadFavorites();
    emit changed();
}

void ProfilePageViewModel::readNutrition()
{
    m_calorieGoal.reset();
    m_dailyGoalText.clear();
    const SchedulePtr program = m_services.personalProgram ? m_services.personalProgram() : nullptr;
    if (!program || !program->questionnaire || !includesNutrition(*program->questionnaire))
        return;
    const UserNutritionData data = UserNutritionData::fromQuestionnaire(*program->questionnaire);
    if (!data.maintenanceCalories || !data.calorieGoal)
        return;
    m_calorieGoal = data.calorieGoal;
    m_nutritionResults->setData(data);
    m_dailyGoalText = Texts::instance().app()->profilePage()->dailyCalorieGoal(
        Texts::instance().inSentence(QString::fromStdString(data.dietGoalToString())));
}

void ProfilePageViewModel::setWorkouts(WorkoutsState state, const std::vector<RoutinePtr> &routines)
{
    m_workoutsState = state;
    m_workouts = records(routines);
}

void ProfilePageViewModel::loadWorkouts()
{
    if (!showsWorkouts()) {
        setWorkouts(WorkoutsState::Hidden, {});
        return;
    }
    if (!m_services.isCoachingPlatform) {
        if (!m_routinesPublished) {
            const bool loaded = m_services.routinesLoaded && m_services.routinesLoaded();
            setWorkouts(loaded ? WorkoutsState::Hidden : WorkoutsState::Loading, {});
            return;
        }
        const auto routines = m_services.personalRoutines();
        setWorkouts(routines.empty() ? WorkoutsState::Empty : WorkoutsState::Shown, routines);
        return;
    }
    if (!m_services.relationalBackend) {
        setWorkouts(WorkoutsState::Hidden, {});
        return;
    }
    std::vector<RoutinePtr> skeletons;
    for (int i = 0; i < 3; ++i)
        skeletons.push_back(std::make_shared<Routine>(Routine::skeleton()));
    setWorkouts(WorkoutsState::Shown, skeletons);
    m_workoutsState = WorkoutsState::Loading;
    const int generation = m_generation;
    whenDone(
        this, m_services.fetchPersonalRoutines(),
        [this, generation](const std::vector<RoutinePtr> &routines) {
            if (generation != m_generation)
                return;
            setWorkouts(routines.empty() ? WorkoutsState::Empty : WorkoutsState::Shown, routines);
            emit changed();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            log().warning(std::string("The personal routines did not load: ") + error.what());
            setWorkouts(WorkoutsState::Failed, {});
            emit changed();
        });
}

void ProfilePageViewModel::routinesPublished()
{
    m_routinesPublished = true;
    if (m_services.isCoachingPlatform || !showsWorkouts())
        return;
    loadWorkouts();
    emit changed();
}

void ProfilePageViewModel::loadFavorites()
{
    m_favorites.clear();
    if (!showsFavorites())
        return;
    const int generation = m_generation;
    whenDone(
        this, m_services.fetchFavoriteRoutines(),
        [this, generation](const std::vector<RoutinePtr> &routines) {
            if (generation != m_generation)
                return;
            m_favorites = records(routines);
            emit changed();
        },
        [](const std::exception &error) {
            log().warning(std::string("The favourite routines did not load: ") + error.what());
        });
}

void ProfilePageViewModel::openAffiliateDashboard()
{
    const User *account = user();
    m_services.openAffiliateDashboard(account && account->affiliatePartnerId ? *account->affiliatePartnerId : std::string());
}

void ProfilePageViewModel::openModeratorDashboard()
{
    m_services.openModeratorDashboard();
}

void ProfilePageViewModel::openCoachingDashboard()
{
    m_services.openCoachingDashboard();
}

void ProfilePageViewModel::openCommunity()
{
    if (showsCommunity())
        m_services.openCommunity();
}

void ProfilePageViewModel::signIn()
{
    m_services.openLanding();
}

void ProfilePageViewModel::newProgram()
{
    const User *account = user();
    if (!account) {
        m_services.showNotSignedIn();
        return;
    }
    const SchedulePtr program = m_services.createProgram(account->uid);
    whenDone(
        this, m_services.editProgram(program),
        [this, program](bool confirmed) {
            if (!confirmed)
                return;
            whenDone(this, m_services.openProgram(program), [this] { refresh(); },
                     [this](const std::exception &) { refresh(); });
        },
        [](const std::exception &error) { log().warning(std::string("The new program was not named: ") + error.what()); });
}

void ProfilePageViewModel::newWorkout(const QString &choice)
{
    if (choice == QLatin1String("create"))
        m_services.openCreateRoutine();
    else if (choice == QLatin1String("generate") && offersGenerateWorkout())
        m_services.openWorkoutGenerator();
}

void ProfilePageViewModel::viewAllWorkouts()
{
    m_services.openRoutineList("created", false);
}

void ProfilePageViewModel::viewAllFavorites()
{
    m_services.openRoutineList("favorite", true);
}

void ProfilePageViewModel::openNutrition()
{
    m_services.openNutrition();
}

} // namespace movara
