#include "seed.h"

#include "seed-records.h"

#include "app-field-indexes.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/catalogue/example-content.h"
#include "backend/dataconnect/relational-store.h"
#include "host/services/backend/backend-host.h"
#include "personal-program-row.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace movara::seed {

using backend::DocumentWrite;
using backend::Json;

Scale Scale::audit()
{
    return {};
}

Scale Scale::realistic()
{
    // Three years of four workouts a fortnight, some 25 sets a workout: 15,000 sets.
    Scale scale;
    scale.workouts = 600;
    scale.trainingDays = 3 * 365;
    scale.setsPerExercise = 6;
    scale.moreSetsEveryOtherWorkout = true;
    scale.clients = 200;
    scale.leads = 150;
    scale.presets = 1000;
    scale.routines = 300;
    scale.programs = 40;
    scale.lectures = 100;
    scale.prescriptions = 100;
    scale.assessmentForms = 50;
    scale.posts = 300;
    scale.messages = 500;
    scale.personalRecords = 200;
    scale.progressPhotos = 60;
    scale.programRounds = 2;
    scale.assessmentSubmissions = 200;
    // Each client trains about once a week and writes with the coach now and then.
    scale.clientWorkouts = 10000;
    scale.clientThreads = 200;
    scale.clientThreadMessages = 20;
    return scale;
}

Scale Scale::tenth()
{
    // An account grows as its days pass: the athlete trains as often and the first years are still to come, so a
    // month holds as much training as on the realistic seed and only the long ranges hold less.
    Scale scale = realistic();
    scale.trainingDays /= 10;
    for (int *count : {&scale.workouts, &scale.clients, &scale.leads, &scale.presets, &scale.routines, &scale.programs,
                       &scale.lectures, &scale.prescriptions, &scale.assessmentForms, &scale.posts, &scale.messages,
                       &scale.personalRecords, &scale.progressPhotos, &scale.assessmentSubmissions, &scale.clientWorkouts,
                       &scale.clientThreads})
        *count /= 10;
    return scale;
}

bool Scale::named(const std::string &name, Scale &scale)
{
    if (name == "audit")
        scale = audit();
    else if (name == "realistic")
        scale = realistic();
    else if (name == "tenth")
        scale = tenth();
    else
        return false;
    return true;
}

int64_t startOfDay(int64_t ms)
{
    return ms - ms % kDay;
}

namespace {

/// Keeps the texts of what the seed writes that a page may show: names, titles, bodies.
void noteTexts(SeedIds &seed, const Json &value)
{
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Words people read: with a space, or one capitalised word ("Pull-up", "Pull-Up"); ids, keys and addresses
        // are neither.
        bool oneWord = !text.empty() && std::isupper(static_cast<unsigned char>(text.front()));
        for (size_t at = 1; at < text.size() && oneWord; ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            oneWord = c == '-' || std::islower(c) || (std::isupper(c) && text[at - 1] == '-');
        }
        const bool shown = text.size() > 1 && text.size() < 400 && text.find("://") == std::string::npos
                           && (text.find(' ') != std::string::npos || oneWord);
        if (shown)
            seed.texts.insert(text);
    } else if (value.is_structured()) {
        for (const Json &child : value)
            noteTexts(seed, child);
    }
}

/// Runs a relational operation as the account the seed acts as.
void relational(host::BackendHost &backend, SeedIds &seed, const std::string &operation, const Json &variables)
{
    noteTexts(seed, variables);
    backend.executeRelational(operation, variables);
}

/// Writes with a server's rights, in batches small enough for one transaction each.
void commitAll(host::BackendHost &backend, SeedIds &seed, std::vector<DocumentWrite> writes)
{
    for (const DocumentWrite &write : writes)
        noteTexts(seed, write.data);
    constexpr size_t kBatch = 400;
    for (size_t start = 0; start < writes.size(); start += kBatch) {
        const auto end = writes.begin() + long(std::min(writes.size(), start + kBatch));
        backend.documents().commitAsServer(std::vector<DocumentWrite>(writes.begin() + long(start), end));
    }
}

SeedAccount signUp(host::BackendHost &backend, const std::string &email, const std::string &name)
{
    const backend::Account account = backend.accounts().signUp(email, kPassword);
    return {account.uid, account.email, name};
}

/// Runs what follows as this account, as its own device's requests would.
void actAs(host::BackendHost &backend, const SeedAccount &account)
{
    backend.setSignedInAccount(backend::Account{account.uid, account.email});
}

Json userDocument(const SeedAccount &account, const SeedIds &seed, Json fields)
{
    Json user = {{"uid", account.uid},
                 {"email", account.email},
                 {"username", account.name},
                 {"organizationId", seed.organization},
                 {"firstLogin", false},
                 {"createdAt", 0}};
    user.update(fields);
    return user;
}

/// The catalogue with `presets` and `routines` more made from its own, for an organisation larger than the
/// examples.
Json scaledCatalogue(const Json &catalogue, const Scale &scale)
{
    Json scaled = catalogue;
    const Json &presets = catalogue.at("presets");
    const Json &routines = catalogue.at("routines");
    for (int n = 1; n <= scale.presets && !presets.empty(); ++n)
        scaled["presets"].push_back(variantOf(presets[size_t(n - 1) % presets.size()], n, "name"));
    for (int n = 1; n <= scale.routines && !routines.empty(); ++n)
        scaled["routines"].push_back(variantOf(routines[size_t(n - 1) % routines.size()], n, "name"));
    return scaled;
}

/// The routines of the catalogue with their exercises filled from their presets, as the App logs them.
Json filledRoutines(const Json &catalogue)
{
    std::map<std::string, Json, std::less<>> presets;
    for (const Json &preset : catalogue.at("presets"))
        presets.emplace(preset.at("id").get<std::string>(), preset);
    Json routines = Json::array();
    for (const Json &routine : catalogue.at("routines")) {
        // The strength workouts, whose sets carry reps and weights.
        static const std::set<std::string> kLogged = {"catalogue-routine-full-body-foundations",
                                                      "catalogue-routine-upper-body-supersets"};
        if (!kLogged.contains(routine.value("id", std::string())))
            continue;
        Json filled = routine;
        filled["exercises"] = Json::array();
        for (const Json &exercise : routine.value("exercises", Json::array()))
            filled["exercises"].push_back(backend::catalogue::catalogueExercise(exercise, presets));
        routines.push_back(filled);
    }
    return routines;
}

void writeOrganization(host::BackendHost &backend, SeedIds &seed, const Scale &scale, const Json &catalogue)
{
    actAs(backend, seed.coach);
    backend.functions().call("createOrganization",
                             {{"organization",
                               {{"id", seed.organization},
                                {"name", "Seed Strength"},
                                {"descriptions", "Strength coaching for every level."},
                                {"tags", Json::array({"strength", "mobility"})},
                                {"address", "Hauptstraße 1, Berlin"},
                                // Where that street is, a few streets from the map's sample gyms: a marker
                                // on top of a sample's would hide it.
                                {"latitude", 52.4869},
                                {"longitude", 13.3527},
                                {"isPublicOnMap", true},
                                {"isPublicLandingPage", true},
                                {"publicDescription", "A small gym with big plans."}}},
                              // The seed writes its own clients: the demo content comes without the demo clients.
                              {"initializeWithExampleContent", false}},
                             seed.coach.uid);
    const Json scaled = scaledCatalogue(catalogue, scale);
    auto &store = backend.relational();
    if (scale.presets > 0)
        backend::catalogue::copyExamplePresets(store, scaled, seed.organization, seed.coach.uid);
    else
        backend::catalogue::copyExamplePresets(store, catalogue, seed.organization, seed.coach.uid);
    backend::catalogue::copyExampleRoutines(store, scale.routines > 0 ? scaled : catalogue, seed.organization,
                                            seed.coach.uid);
    backend::catalogue::copyExampleSchedules(store, catalogue, seed.organization, seed.coach.uid, true);
    backend::catalogue::copyExampleLectures(store, seed.organization, seed.coach.uid);
    backend::catalogue::copyExampleAssessmentForms(store, seed.organization, seed.coach.uid);
    const std::string prefix = seed.organization + "-";
    seed.ids["coachRoutine"] = prefix + "catalogue-routine-full-body-foundations";
    seed.ids["coachPreset"] = prefix + "catalogue-preset-barbell-back-squat";
}

/// An intake form's questions: one answered in words, one by choosing how many days.
Json intakeQuestions(const std::string &id)
{
    return Json::array({{{"id", id + "-goal"}, {"type", "text"}, {"title", "What is your main goal?"}},
                        {{"id", id + "-days"},
                         {"type", "radio"},
                         {"title", "How many days a week can you train?"},
                         {"options", Json::array({{{"label", "2"}}, {{"label", "3"}}, {{"label", "4"}}, {{"label", "5"}}})}}});
}

void writeCoachContent(host::BackendHost &backend, SeedIds &seed, const Scale &scale)
{
    actAs(backend, seed.coach);
    const std::string &org = seed.organization;
    const Json workout = {{"routineId", "catalogue-routine-full-body-foundations"}};
    const Json week = Json::array({workout, Json::object(), workout, Json::object(), workout, Json::object(), Json::object()});
    std::vector<DocumentWrite> programs;
    for (int n = 0; n < scale.programs; ++n) {
        const std::string id = "seed-template-" + std::to_string(n);
        relational(backend, seed, "UpsertSchedule",
                                  {{"id", id},
                                   {"title", n == 0 ? std::string("Strength Base") : "Block " + std::to_string(n + 1)},
                                   {"creatorUid", seed.coach.uid},
                                   {"organizationId", org},
                                   {"isTemplate", true},
                                   {"templatePhases", Json::array({{{"id", id + "-base"}, {"title", "Base"}, {"schedule", week}},
                                                                   {{"id", id + "-build"}, {"title", "Build"}, {"schedule", week}}})}});
        const std::string program = "seed-program-" + std::to_string(n);
        programs.push_back(setDocument("Programs/" + program,
                                       {{"id", program},
                                        {"name", n == 0 ? std::string("Seed Strength Program") : "Program " + std::to_string(n + 1)},
                                        {"creatorUid", seed.coach.uid},
                                        {"organizationId", org},
                                        {"availability", "organization"},
                                        {"descriptionMarkdown", "Eight weeks of **strength**: two blocks that build on each other."},
                                        {"thumbnailUrl", "qrc:/assets/images/gym.JPG"},
                                        {"thumbnailType", "image"},
                                        {"scheduleIds", Json::array({id})}}));
    }
    commitAll(backend, seed, std::move(programs));
    seed.ids["coachSchedule"] = "seed-template-0";
    seed.ids["coachProgram"] = "seed-program-0";

    for (int n = 0; n < scale.lectures; ++n) {
        const std::string id = "seed-lecture-" + std::to_string(n);
        const std::string title = n == 0 ? std::string("Recovery Basics") : "Lecture " + std::to_string(n + 1);
        const std::string body = "# " + title + "\n\nSleep, food and easy days: what lets the body take in the training.";
        relational(backend, seed, "UpsertTutor", {{"id", id},
                                                  {"title", title},
                                                  {"body", body},
                                                  {"embeddingText", title + " " + body},
                                                  {"organizationId", org},
                                                  {"createdBy", seed.coach.uid},
                                                  {"isIndexableForAI", true},
                                                  {"availability", "organization"}});
    }
    seed.ids["lecture"] = "seed-lecture-0";

    for (int n = 0; n < scale.prescriptions; ++n)
        relational(backend, seed, "UpsertPrescription", {{"id", "seed-prescription-" + std::to_string(n)},
                                                         {"name", n == 0 ? std::string("Strength 5x5") : "Prescription " + std::to_string(n + 1)},
                                                         {"repRange", std::to_string(5 + n % 4)},
                                                         {"repRangeMetric", "Reps"},
                                                         {"intensity", "2"},
                                                         {"intensityMetric", "RIR"},
                                                         {"setCount", 3 + n % 3},
                                                         {"rest", 120},
                                                         {"organizationId", org},
                                                         {"createdBy", seed.coach.uid}});

    for (int n = 0; n < scale.assessmentForms; ++n) {
        const std::string id = "seed-form-" + std::to_string(n);
        const Json form = intakeQuestions(id);
        relational(backend, seed, "UpsertAssessmentFormTemplate", {{"id", id},
                                                                   {"title", n == 0 ? std::string("Intake Form") : "Form " + std::to_string(n + 1)},
                                                                   {"organizationId", org},
                                                                   {"createdBy", seed.coach.uid},
                                                                   {"form", form}});
    }
    seed.ids["assessmentForm"] = "seed-form-0";
}

/// The intake form sent to the athlete, and what two people sent back through the landing page.
void writeAssessments(host::BackendHost &backend, SeedIds &seed, const Scale &scale)
{
    if (scale.assessmentForms == 0)
        return;
    const Json form = intakeQuestions("seed-form-0");
    commitAll(backend, seed,
              {setDocument("Users/" + seed.athlete.uid + "/AssessmentForms/seed-form-0",
                           {{"id", "seed-form-0"}, {"title", "Intake Form"}, {"organizationId", seed.organization},
                            {"createdBy", seed.coach.uid}, {"form", form}})});
    actAs(backend, seed.coach);
    static const char *const kGoals[] = {"Get stronger for climbing", "Lose weight", "Run a half marathon", "Move without pain"};
    static const char *const kPeople[] = {"Lena Park", "Tom Richter", "Jana Vogel", "Omar Haddad"};
    for (int n = 0; n < scale.assessmentSubmissions; ++n) {
        const int formIndex = (n / 2) % scale.assessmentForms;
        const std::string formId = "seed-form-" + std::to_string(formIndex);
        Json answered = intakeQuestions(formId);
        answered[0]["value"] = kGoals[n % 4];
        // The position of the chosen option: "3", "4" and "5" days.
        answered[1]["value"] = 1 + n % 3;
        const std::string person = std::string(kPeople[n % 4]) + (n < 4 ? "" : " " + std::to_string(n / 4 + 1));
        relational(backend, seed, "UpsertAssessmentFormSubmission",
                   {{"id", "seed-submission-" + std::to_string(n)},
                    {"organizationId", seed.organization},
                    {"templateId", formId},
                    {"title", formIndex == 0 ? std::string("Intake Form") : "Form " + std::to_string(formIndex + 1)},
                    {"status", "submitted"},
                    {"name", person},
                    {"email", n < 2 ? std::string(n == 0 ? "lena@seed.example" : "tom@seed.example")
                                    : "answer" + std::to_string(n) + "@seed.example"},
                    {"form", answered}});
    }
    seed.ids["submission"] = "seed-submission-0";
}

void writeLandingPage(host::BackendHost &backend, SeedIds &seed)
{
    // The pictures are the catalogue's, which the seed installs: the page served on loopback shows only what
    // the media endpoints serve, and the App's own resources are no address a browser can open.
    const Json landing = {
        {"services",
         {{"title", "Coaching"},
          {"description", "Training plans and feedback that fit your week."},
          {"tiers", Json::array({{{"name", "Online Coaching"},
                                  {"price", "89"},
                                  {"period", "month"},
                                  {"description", "A plan every week and a video review."},
                                  {"features", Json::array({"Weekly plan", "Video review"})},
                                  {"ctaText", "Start"},
                                  {"ctaLink", ""},
                                  {"highlighted", true}}})}}},
        {"expertise",
         {{"title", "Expertise"}, {"areas", Json::array({{{"name", "Strength"}, {"description", "Barbell basics and beyond."}}})}}},
        {"testimonials",
         {{"title", "Testimonials"},
          {"items", Json::array({{{"name", "Kai Berg"}, {"role", "Client"}, {"content", "Stronger than ever."}, {"rating", 5}}})}}},
        {"faqs",
         {{"title", "Questions"},
          {"items", Json::array({{{"question", "Do I need a gym?"}, {"answer", "A few dumbbells are enough to start."}}})}}},
        {"contact", {{"email", "hello@seed-gym.example"}, {"phone", "+49 30 1234567"}}},
        {"sectionOrder", Json::array({"services", "expertise", "content_seed-content", "testimonials", "faqs", "banner_seed-banner",
                                      "gallery_seed-gallery"})},
        {"contentSections",
         Json::array({{{"id", "seed-content"}, {"title", "Our approach"}, {"body", "Small steps, every week."}}})},
        {"bannerSections", Json::array({{{"id", "seed-banner"}, {"imageUrl", "cdn/catalogue/programs/strength-foundations.jpg"}}})},
        {"gallerySections",
         Json::array({{{"id", "seed-gallery"},
                       {"title", "Gallery"},
                       {"images", Json::array({{{"url", "cdn/catalogue/routines/full-body-foundations.jpg"}, {"subtitle", "The floor"}},
                                                {{"url", "cdn/catalogue/routines/easy-spin-ride.jpg"}}})}}})},
        {"assessmentFormId", seed.ids["assessmentForm"]},
        {"heroImageUrl", "cdn/catalogue/programs/challenge-weeks.jpg"},
    };
    commitAll(backend, seed, {setDocument("OrganizationLandingPages/" + seed.organization, landing),
                        setDocument("Products/seed-product",
                                    {{"id", "seed-product"},
                                     {"organizationId", seed.organization},
                                     {"name", "Kettlebell 16 kg"},
                                     {"description", "Cast iron, for swings and goblet squats."},
                                     {"price", 49},
                                     {"imageUrl", "qrc:/assets/images/rings.JPG"}})});
    seed.ids["landingContent"] = "seed-content";
    seed.ids["landingBanner"] = "seed-banner";
    seed.ids["landingGallery"] = "seed-gallery";
    seed.ids["product"] = "seed-product";
}

void writeClientsAndLeads(host::BackendHost &backend, SeedIds &seed, const Scale &scale, int64_t reference)
{
    static const char *const kNames[] = {"Anna Berg", "Noah Weber", "Mia Schulz", "Lukas Fischer", "Emma Wagner",
                                         "Leon Becker", "Sofia Hoffmann", "Paul Koch", "Lina Richter", "Ben Klein"};
    std::vector<DocumentWrite> writes;
    for (int n = 0; n < scale.clients; ++n) {
        const std::string uid = "seed-client-" + std::to_string(n);
        const std::string name = std::string(kNames[n % 10]) + (n < 10 ? "" : " " + std::to_string(n / 10 + 1));
        writes.push_back(setDocument("Users/" + uid, userDocument(SeedAccount{uid, uid + "@seed.example", name}, seed,
                                                                  {{"coachUid", seed.coach.uid},
                                                                   {"createdAt", reference - int64_t(n + 1) * kDay}})));
        writes.push_back(setDocument("UserEvents/seed-signup-" + std::to_string(n),
                                     {{"type", "user.signup"}, {"uid", uid}, {"date", reference - int64_t(n + 1) * kDay}, {"data", Json::object()}}));
    }
    // The clients' workouts, spread evenly over the days before the reference day, a client after another.
    const int64_t activitySpan = int64_t(scale.clientActivityDays) * kDay;
    for (int n = 0; n < scale.clientWorkouts && scale.clients > 0; ++n) {
        const std::string uid = "seed-client-" + std::to_string(n % scale.clients);
        const std::string id = "seed-client-workout-" + std::to_string(n);
        const int64_t at = reference - activitySpan + activitySpan * (n + 1) / scale.clientWorkouts - 8 * kHour;
        writes.push_back(setDocument("UserEvents/" + id,
                                     {{"type", "workout.finished"},
                                      {"uid", uid},
                                      {"date", at},
                                      {"data", {{"workout", {{"id", id}, {"name", n % 2 ? "Upper Body Supersets" : "Full Body Foundations"}}}}}}));
    }
    for (int n = 0; n < scale.leads; ++n) {
        const std::string id = "seed-lead-" + std::to_string(n);
        const int64_t at = reference - int64_t(n) * 3 * kHour;
        const Json happened = {{"type", n % 2 ? "signup" : "workout_finished"}, {"date", at}, {"properties", {{"source", "landing"}}}};
        writes.push_back(setDocument("Leads/" + id, {{"email", "lead" + std::to_string(n) + "@seed.example"},
                                                     {"organizationId", seed.organization},
                                                     {"lifecycleEvents", Json::array({happened})},
                                                     {"latestUpdateDate", at},
                                                     {"latestUpdateEvent", happened["type"]},
                                                     {"latestUpdateSeen", n % 3 == 0}}));
    }
    commitAll(backend, seed, std::move(writes));
    seed.ids["client"] = scale.clients > 0 ? "seed-client-0" : seed.athlete.uid;
    seed.ids["lead"] = "seed-lead-0";
}

/// A pulling journey of the program, from the inverted row to the pull-up, with the tree of its evolutions: what
/// the program's and the profile's journey views show.
void addJourneys(Json &schedule)
{
    const auto step = [](const char *id, const char *name, const char *presetId, Json to, double current) {
        return Json{{"id", id}, {"type", "BASE_EXERCISE"}, {"presetId", presetId}, {"name", name}, {"to", to}, {"current", current}};
    };
    // Journeys by their id, in the order the program lists them.
    Json journeys = Json::object();
    for (const char *name : {"Pull-up", "Push-up", "Squat", "Plank"})
        journeys[std::string("seed-journey-") + name] = Json{{"id", std::string("seed-journey-") + name},
                            {"name", name},
                            {"isGoal", true},
                            {"currentExerciseIds", Json::array({"row"})},
                            {"exercises", {{"row", step("row", "Inverted Row", "catalogue-preset-inverted-row", {"pull"}, 0.6)},
                                                     {"pull", step("pull", "Pull-up", "catalogue-preset-pull-up", Json::array(), 0)}}}};
    schedule["goalJourneys"] = journeys;
    const Json row = {{"id", "catalogue-preset-inverted-row"}, {"presetId", "catalogue-preset-inverted-row"}, {"name", "Inverted Row"},
                      {"mainAbility", "pull"}};
    const Json pullUp = {{"id", "catalogue-preset-pull-up"}, {"presetId", "catalogue-preset-pull-up"}, {"name", "Pull-up"},
                         {"mainAbility", "pull"}};
    schedule["evolutionCategories"] = Json::array({{{"name", "Pull"}, {"abilities", {"pull"}}, {"initialExercises", {row}}}});
    schedule["evolutions"] = Json::array({{{"id", "seed-evolution-pull"},
                                           {"when", Json::array({{{"id", "seed-when-row"},
                                                                  {"exerciseId", "catalogue-preset-inverted-row"},
                                                                  {"mainAbility", "pull"},
                                                                  {"whenExplanation", "you do 3x12 Inverted Rows"}}})},
                                           {"actions", Json::array({{{"removeId", "catalogue-preset-inverted-row"}, {"removed", row}, {"add", pullUp}}})}}});
}

void writePersonalProgram(host::BackendHost &backend, SeedIds &seed, const Scale &scale, int64_t reference)
{
    actAs(backend, seed.athlete);
    // Answers of the personal questionnaire: three full-body days a week with dumbbells, a pull-up bar and a bench,
    // the body's data and a nutrition plan.
    const Json questionnaire = {
        {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}}},
        {"priorities", {{"goals", {"Build Muscle"}}}},
        {"equipment", {{"equipment", {"Dumbbells", "Pull Up Bar", "Flat Bench"}}}},
        {"startingWeekday", 0},
        {"meta", {{"age", "31"}, {"gender", "0"}, {"height", "181"}, {"weight", "78"}, {"useLBs", "false"}, {"useInch", "false"}}},
        {"nutrition", {{"include", 0}, {"activity", "1"}, {"dietIntensity", "1"}, {"goal", "0"}}}};
    const int64_t startedAt = reference - 14 * kDay;
    const Json generated = backend.generatePersonalProgram({{"questionnaire", questionnaire}}, seed.athlete.uid);
    Json schedule = personalProgramRow(generated, questionnaire, seed.athlete.uid, seed.organization, startedAt);
    addJourneys(schedule);
    relational(backend, seed, "UpsertSchedule", schedule);
    // The started program as the athlete's devices follow it: its status, which the App listens to.
    Json status = generated.at("schedule");
    addJourneys(status);
    status.update({{"uid", seed.athlete.uid},
                   {"creatorUid", seed.athlete.uid},
                   {"organizationId", seed.organization},
                   {"questionnaire", questionnaire},
                   {"isStarted", true},
                   {"scheduleRounds", scale.programRounds},
                   {"startedAt", startedAt},
                   {"createdAt", startedAt}});
    const std::string id = schedule.value("id", std::string());
    commitAll(backend, seed, {setDocument("ScheduleStatus/" + id, status)});
    seed.ids["schedule"] = id;
}

void writeWorkouts(host::BackendHost &backend, SeedIds &seed, const Scale &scale, const Json &routines, int64_t reference)
{
    std::vector<DocumentWrite> writes;
    const LoggedSets loggedSets{scale.setsPerExercise, scale.moreSetsEveryOtherWorkout};
    const int64_t span = int64_t(scale.trainingDays) * kDay;
    int64_t last = reference;
    for (int n = 0; n < scale.workouts; ++n) {
        // Oldest first; the last one finished the evening before the reference day.
        const int64_t finishedAt = reference - span + span * (n + 1) / std::max(1, scale.workouts) - 6 * kHour;
        last = finishedAt;
        auto workout = finishedWorkout(seed, routines[size_t(n) % routines.size()], n, finishedAt, loggedSets);
        writes.insert(writes.end(), std::make_move_iterator(workout.begin()), std::make_move_iterator(workout.end()));
    }
    auto months = workoutMonthSummaries(seed, writes);
    writes.insert(writes.end(), months.begin(), months.end());
    auto statuses = presetStatuses(seed, routines, scale.workouts, last, loggedSets, scale.personalRecords);
    writes.insert(writes.end(), statuses.begin(), statuses.end());
    // A recording: the last workout's first weighted set, filmed and sent to the coach.
    if (scale.workouts > 0) {
        const int n = scale.workouts - 1;
        const Json &routine = routines[size_t(n) % routines.size()];
        for (const DocumentWrite &write : finishedWorkout(seed, routine, n, last, loggedSets)) {
            if (seed.ids.contains("workout"))
                break;
            if (write.path.find("/ExerciseEntries/") == std::string::npos || !write.data.value("isWeighted", false))
                continue;
            Json entry = write.data;
            entry["hasRecordings"] = true;
            entry["sets"][0]["attachment"] = {{"id", "seed-recording"},
                                              {"fileType", "video"},
                                              {"fileName", "seed-set.mp4"},
                                              {"fileUrl", seed.ids.value("recordingUrl", std::string())}};
            entry["sets"][0]["submitForReview"] = true;
            entry["sets"][0]["isSubmitted"] = true;
            writes.push_back(setDocument(write.path, entry));
            seed.ids["workout"] = entry["workoutThreadId"];
            seed.ids["entry"] = entry["entryId"];
            seed.ids["set"] = entry["sets"][0]["id"];
            seed.ids["exercisePreset"] = entry.value("presetId", std::string());
        }
    }
    // Progress photos of the latest workouts, one a workout.
    for (int p = 0; p < std::min(scale.progressPhotos, scale.workouts); ++p) {
        const int n = scale.workouts - 1 - p;
        const std::string id = "seed-photo-" + std::to_string(p);
        // A stored photo carries its poster's address beside its own, which the timeline's tiles show.
        const std::string picture = p % 2 ? "qrc:/assets/images/gym.JPG" : "qrc:/assets/images/gym2.jpeg";
        const int64_t finishedAt = reference - span + span * (n + 1) / std::max(1, scale.workouts) - 6 * kHour;
        writes.push_back(setDocument("ProgressMedia/" + id,
                                     {{"id", id},
                                      {"createdAt", finishedAt},
                                      {"uid", seed.athlete.uid},
                                      {"attachment", {{"id", id}, {"fileName", id + ".jpg"}, {"fileType", "image"},
                                                      {"fileUrl", picture}, {"thumbnailUrl", picture}}},
                                      {"workoutId", "seed-workout-" + std::to_string(n)},
                                      {"caption", p % 3 ? "Week " + std::to_string(p + 1) : std::string("Front, relaxed")}}));
    }
    commitAll(backend, seed, std::move(writes));
}

void writeConversations(host::BackendHost &backend, SeedIds &seed, const Scale &scale, int64_t reference)
{
    const std::string thread = "seed-thread";
    std::vector<DocumentWrite> writes{setDocument("MessageThreads/" + thread, {{"id", thread},
                                                                              {"creatorUid", seed.coach.uid},
                                                                              {"participantUids", {seed.coach.uid, seed.athlete.uid}},
                                                                              {"organizationId", seed.organization},
                                                                              {"createdAt", reference - 20 * kDay},
                                                                              {"lastUpdate", reference - kHour}})};
    static const char *const kLines[] = {"Welcome to the team! Your plan for the week is ready.", "Thanks! How deep should my squats be?",
                                         "Hip crease below the knee, if your back stays neutral.", "Got it, I will film the next set.",
                                         "Great work this week.", "Can we move Thursday to Friday?"};
    for (int n = 0; n < scale.messages; ++n) {
        const bool fromCoach = n % 2 == 0;
        const std::string &from = fromCoach ? seed.coach.uid : seed.athlete.uid;
        const std::string id = "seed-message-" + std::to_string(n);
        const bool unread = n == scale.messages - 1;
        Json readers = Json::array({from});
        if (!unread)
            readers.push_back(fromCoach ? seed.athlete.uid : seed.coach.uid);
        writes.push_back(setDocument("MessageThreads/" + thread + "/Messages/" + id,
                                     {{"id", id},
                                      {"sendByUid", from},
                                      {"sendAt", reference - 20 * kDay + int64_t(n) * (19 * kDay) / std::max(1, scale.messages)},
                                      {"readByUids", readers},
                                      {"body", kLines[n % 6]}}));
    }
    for (int n = 0; n < scale.posts; ++n) {
        const std::string id = "seed-post-" + std::to_string(n);
        const std::string &by = n % 2 ? seed.coach.uid : seed.athlete.uid;
        writes.push_back(setDocument("Posts/" + id, {{"id", id},
                                                     {"creatorUid", by},
                                                     {"organizationId", seed.organization},
                                                     {"postedAt", reference - int64_t(n + 1) * 5 * kHour},
                                                     {"title", n == 0 ? std::string("New squat record") : "Post " + std::to_string(n + 1)},
                                                     {"body", "**100 kg** for five. Depth checked on video."},
                                                     {"likes", n % 5},
                                                     {"comments", n == 0 ? 2 : 0}}));
    }
    if (scale.posts > 0) {
        writes.push_back(setDocument("Posts/seed-post-0/Comments/seed-comment-0",
                                     {{"id", "seed-comment-0"}, {"creatorUid", seed.coach.uid}, {"postedAt", reference - 4 * kHour},
                                      {"comment", "Great depth, well done."}}));
        writes.push_back(setDocument("Posts/seed-post-0/Comments/seed-comment-1",
                                     {{"id", "seed-comment-1"}, {"creatorUid", seed.athlete.uid}, {"postedAt", reference - 3 * kHour},
                                      {"comment", "Thanks! Next goal: 105."}}));
    }
    static const char *const kClientLines[] = {"Done with today's session.", "Can we swap the lunges?", "Sure, try split squats.",
                                               "My knee feels better this week.", "Keep the weight, add a set."};
    const int64_t clientSpan = int64_t(scale.clientActivityDays) * kDay;
    for (int c = 0; c < std::min(scale.clientThreads, scale.clients); ++c) {
        const std::string client = "seed-client-" + std::to_string(c);
        const std::string id = "seed-client-thread-" + std::to_string(c);
        const int64_t last = reference - int64_t(c + 2) * kHour;
        writes.push_back(setDocument("MessageThreads/" + id, {{"id", id},
                                                             {"creatorUid", seed.coach.uid},
                                                             {"participantUids", {seed.coach.uid, client}},
                                                             {"organizationId", seed.organization},
                                                             {"createdAt", last - clientSpan},
                                                             {"lastUpdate", last}}));
        for (int n = 0; n < scale.clientThreadMessages; ++n) {
            const std::string message = "m" + std::to_string(n);
            const std::string &from = n % 2 ? client : seed.coach.uid;
            writes.push_back(setDocument("MessageThreads/" + id + "/Messages/" + message,
                                         {{"id", message},
                                          {"sendByUid", from},
                                          {"sendAt", last - clientSpan + clientSpan * (n + 1) / scale.clientThreadMessages},
                                          {"readByUids", {seed.coach.uid, client}},
                                          {"body", kClientLines[(c + n) % 5]}}));
        }
    }
    commitAll(backend, seed, std::move(writes));
    seed.ids["thread"] = thread;
    seed.ids["post"] = "seed-post-0";
}

void writeBackOffice(host::BackendHost &backend, SeedIds &seed, int64_t reference)
{
    commitAll(backend, seed,
              {setDocument("SupportTickets/seed-ticket",
                           {{"id", "seed-ticket"},
                            {"uid", seed.athlete.uid},
                            {"email", seed.athlete.email},
                            {"subject", "The timer stopped"},
                            {"message", "The rest timer stopped when I locked the screen."},
                            {"status", "open"},
                            {"createdAt", reference - 2 * kDay}}),
               setDocument("AiConversationLogs/seed-log",
                           {{"id", "seed-log"},
                            {"uid", seed.athlete.uid},
                            {"organizationId", seed.organization},
                            {"createdAt", reference - kDay},
                            {"messages", Json::array({{{"role", "user"}, {"content", "Make my workout shorter."}},
                                                      {{"role", "assistant"}, {"content", "I removed the last exercise."}}})}}),
               setDocument("AffiliatePartners/seed-partner",
                           {{"id", "seed-partner"}, {"name", "Seed Partner"}, {"uid", seed.partner.uid}, {"code", "SEED10"}})});
    seed.ids["conversationLog"] = "seed-log";
    seed.ids["affiliatePartner"] = "seed-partner";
}

} // namespace

Json writeSeed(host::BackendHost &backend, const Scale &scale, int64_t referenceMs)
{
    const int64_t reference = startOfDay(referenceMs);
    const Json catalogue = Json::parse(backend::catalogue::builtInCatalogueText());
    SeedIds seed;
    seed.athlete = signUp(backend, "athlete@seed.example", "Kai Berg");
    seed.coach = signUp(backend, "coach@seed.example", "Mara Jensen");
    seed.admin = signUp(backend, "admin@seed.example", "Alex Admin");
    seed.partner = signUp(backend, "partner@seed.example", "Pia Partner");
    seed.ids["recordingUrl"] = backend.dataDir().toStdString().empty() ? "" : "file://" + QDir(backend.dataDir()).filePath("seed-set.mp4").toStdString();

    writeOrganization(backend, seed, scale, catalogue);
    commitAll(backend, seed,
              {setDocument("Users/" + seed.coach.uid,
                           userDocument(seed.coach, seed, {{"isCoach", true}, {"userImageUrl", "qrc:/assets/images/gym.JPG"}})),
               setDocument("Users/" + seed.athlete.uid,
                           userDocument(seed.athlete, seed,
                                        {{"coachUid", seed.coach.uid},
                                         {"gender", 1},
                                         {"age", 31},
                                         {"weight", 78},
                                         {"height", 181},
                                         {"experienceLevel", 2},
                                         {"allowedReviewSubmissions", 5},
                                         {"createdAt", reference - 40 * kDay}})),
               setDocument("Users/" + seed.admin.uid, userDocument(seed.admin, seed, {{"isAdmin", true}, {"isCoach", true}})),
               setDocument("Users/" + seed.partner.uid,
                           userDocument(seed.partner, seed, {{"affiliatePartnerId", "seed-partner"}}))});
    writeCoachContent(backend, seed, scale);
    writeAssessments(backend, seed, scale);
    writeLandingPage(backend, seed);
    writeClientsAndLeads(backend, seed, scale, reference);
    writePersonalProgram(backend, seed, scale, reference);
    writeWorkouts(backend, seed, scale, filledRoutines(catalogue), reference);
    writeConversations(backend, seed, scale, reference);
    writeBackOffice(backend, seed, reference);
    backend.setSignedInAccount(std::nullopt);
    // Filled once over everything written, as the App's first queries would have filled them while it was small.
    prepareAppFieldIndexes(backend.documents());

    seed.ids["routine"] = "catalogue-routine-full-body-foundations";
    seed.ids["preset"] = "catalogue-preset-barbell-back-squat";
    seed.ids["program"] = "catalogue-program-strength-foundations";
    // The first of the workout categories that the back end's configuration ships.
    seed.ids["category"] = "1";
    return {{"accounts", {{"athlete", seed.athlete.toJson()}, {"coach", seed.coach.toJson()}, {"admin", seed.admin.toJson()},
                          {"partner", seed.partner.toJson()}}},
            {"password", kPassword},
            {"organization", seed.organization},
            {"reference", reference},
            {"ids", seed.ids},
            {"texts", seed.texts},
            {"fieldIndexes", appFieldIndexesKey()}};
}

QString writeSeedFolder(const QString &folder, const Scale &scale, int64_t referenceMs)
{
    const QDir root(folder);
    const QString dataDir = root.filePath("data/Movara/Movara");
    const QString configDir = root.filePath("config/Movara/Movara");
    if (!QDir().mkpath(dataDir) || !QDir().mkpath(configDir))
        return "the folders of " + folder + " could not be made";
    host::BackendHost backend(dataDir, configDir, backend::PasswordHashing::minimum());
    backend.setInstallsBuiltInCatalogue(true);
    backend.setCatalogueMediaFolder(QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media"));
    if (const QString refusal = backend.claimDataFolder(); !refusal.isEmpty())
        return refusal;
    // The recording of a set, a clip of the catalogue's that stays with the seed's data.
    const QString clip = QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media/catalogue-video-easy-spin-ride.mp4");
    QFile::copy(clip, QDir(dataDir).filePath("seed-set.mp4"));
    QString failure;
    Json manifest;
    QEventLoop loop;
    backend.run<Json>([&] { return writeSeed(backend, scale, referenceMs); },
                      [&](Json written) {
                          manifest = std::move(written);
                          loop.quit();
                      },
                      [&](const backend::BackendError &error) {
                          failure = QString::fromStdString(error.what());
                          loop.quit();
                      });
    loop.exec();
    if (!failure.isEmpty())
        return "the seed could not be written: " + failure;
    QFile file(root.filePath("manifest.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return "the manifest could not be written";
    file.write(QByteArray::fromStdString(manifest.dump(2)));
    return {};
}

QString signInSeedAccount(const QString &folder, const std::string &user)
{
    const Json account = readManifest(folder).value("accounts", Json::object()).value(user, Json());
    if (!account.is_object())
        return "the seed in " + folder + " has no account " + QString::fromStdString(user);
    const QDir root(folder);
    host::BackendHost backend(root.filePath("data/Movara/Movara"), root.filePath("config/Movara/Movara"),
                              backend::PasswordHashing::minimum());
    if (const QString refusal = backend.claimDataFolder(); !refusal.isEmpty())
        return refusal;
    QString failure;
    QEventLoop loop;
    backend.run<bool>(
        [&] {
            backend.setSignedInAccount(backend::Account{account.value("uid", std::string()), account.value("email", std::string())});
            return true;
        },
        [&](bool) { loop.quit(); },
        [&](const backend::BackendError &error) {
            failure = QString::fromStdString(error.what());
            loop.quit();
        });
    loop.exec();
    return failure;
}

Json readManifest(const QString &folder)
{
    QFile file(QDir(folder).filePath("manifest.json"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Json::parse(file.readAll().toStdString(), nullptr, false);
}

} // namespace movara::seed
