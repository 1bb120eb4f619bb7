#include "backend/catalogue/example-content.h"

#include "backend/dataconnect/operation-rows.h"
#include "backend/dataconnect/relational-store.h"

#include <map>
#include <set>

namespace movara::backend::catalogue {

namespace {

using dataconnect::RelationalCaller;

struct ExampleLecture {
    const char *id;
    const char *title;
    const char *body;
};

constexpr ExampleLecture kLectures[] = {
    {"example-lecture-warm-up", "Why every session starts with a warm-up",
     "A warm-up raises your body temperature and moves each joint through the range the workout asks of it.\n\n"
     "- Five minutes of easy movement: skipping, rowing or brisk walking.\n"
     "- Two light sets of the first exercise before the working sets.\n"
     "- Stop when you feel warm, not tired."},
    {"example-lecture-progressive-overload", "Progressive overload in plain words",
     "Muscles adapt to what they are asked to do. To keep progressing, ask a little more over time:\n\n"
     "1. Add a repetition to each set until you reach the top of the range.\n"
     "2. Then add the smallest weight step and start again at the bottom of the range.\n"
     "3. Keep the form: a heavier set done badly is no progress."},
    {"example-lecture-recovery", "Recovery: sleep, food and rest days",
     "Training is the stimulus; you grow stronger while you recover.\n\n"
     "- Aim for seven to nine hours of sleep.\n"
     "- Eat enough protein spread over the day.\n"
     "- Take at least one full rest day a week, and an easier week every four to six weeks."},
};

/// The back end writes the examples in the coach's name, as the coach's own rows.
RelationalCaller exampleWriter(const std::string &organizationId, const std::string &coachUid)
{
    return RelationalCaller{.uid = coachUid, .organizationId = organizationId, .isCoach = true, .isAdmin = true,
                            .organizationOf = {}};
}

Json intakeForm(const std::string &id)
{
    const auto options = [](std::initializer_list<const char *> labels) {
        Json list = Json::array();
        for (const char *label : labels)
            list.push_back({{"label", label}});
        return list;
    };
    return Json::array({
        {{"id", id + "-goal"}, {"type", "text"}, {"title", "What is your main training goal?"}, {"explanation", ""}},
        {{"id", id + "-days"}, {"type", "radio"}, {"title", "How many days a week can you train?"}, {"explanation", ""},
         {"options", options({"2", "3", "4", "5 or more"})}, {"hasOtherOption", false}},
        {{"id", id + "-experience"}, {"type", "radio"}, {"title", "How long have you been training?"}, {"explanation", ""},
         {"options", options({"Just starting", "Less than a year", "One to three years", "More than three years"})},
         {"hasOtherOption", false}},
        {{"id", id + "-limits"}, {"type", "checkbox"}, {"title", "Is anything holding you back?"},
         {"explanation", "Tick all that apply."}, {"options", options({"Time", "Pain or an old injury", "Motivation"})},
         {"hasOtherOption", true}},
        {{"id", id + "-equipment"}, {"type", "equipment"}, {"title", "Which equipment can you use?"}, {"explanation", ""}},
    });
}

struct ExamplePrescription {
    const char *id;
    const char *name;
    int minReps;
    int maxReps;
    int rest;
    int sets;
    const char *instruction;
};

constexpr ExamplePrescription kPrescriptions[] = {
    {"example-prescription-strength", "Strength 5 x 3-5", 3, 5, 180, 5, "Heavy, with two repetitions in reserve."},
    {"example-prescription-hypertrophy", "Hypertrophy 3 x 8-12", 8, 12, 90, 3, "Add a repetition each week, then weight."},
    {"example-prescription-endurance", "Endurance 2 x 15-20", 15, 20, 45, 2, "Light and steady, short rests."},
};

/// The catalogue's preset names by id, which a template takes as its own name.
std::map<std::string, std::string> presetNames(const Json &catalogue)
{
    std::map<std::string, std::string> names;
    for (const Json &preset : catalogue.value("presets", Json::array()))
        if (preset.contains("id") && preset.contains("name"))
            names[preset["id"].get<std::string>()] = preset["name"].get<std::string>();
    return names;
}

} // namespace

size_t copyExampleSchedules(dataconnect::RelationalStore &store, const Json &catalogue, const std::string &organizationId,
                            const std::string &coachUid, bool ownRoutines)
{
    const std::string prefix = organizationId + "-";
    const Json schedules = catalogue.value("schedules", Json::array());
    const RelationalCaller writer = exampleWriter(organizationId, coachUid);
    store.inTransaction([&] {
        for (Json row : schedules) {
            row["id"] = prefix + row.at("id").get<std::string>();
            row["creatorUid"] = coachUid;
            row["organizationId"] = organizationId;
            row["isTemplate"] = true;
            row.erase("uid");
            for (Json &phase : row["templatePhases"]) {
                if (phase.contains("id"))
                    phase["id"] = prefix + phase["id"].get<std::string>();
                for (Json &day : phase["schedule"])
                    if (ownRoutines && day.contains("routineId"))
                        day["routineId"] = prefix + day["routineId"].get<std::string>();
            }
            store.execute(writer, "UpsertSchedule", dataconnect::declaredVariables("UpsertSchedule", row));
        }
    });
    return schedules.size();
}

size_t copyExampleLectures(dataconnect::RelationalStore &store, const std::string &organizationId, const std::string &coachUid)
{
    const RelationalCaller writer = exampleWriter(organizationId, coachUid);
    store.inTransaction([&] {
        for (const ExampleLecture &lecture : kLectures) {
            const std::string title = lecture.title;
            const std::string body = lecture.body;
            store.execute(writer, "UpsertTutor",
                          {{"id", organizationId + "-" + lecture.id},
                           {"title", title},
                           {"body", body},
                           {"embeddingText", title + ". " + body},
                           {"organizationId", organizationId},
                           {"createdBy", coachUid},
                           {"isIndexableForAI", true},
                           {"availability", "public"}});
        }
    });
    return std::size(kLectures);
}

size_t copyExampleAssessmentForms(dataconnect::RelationalStore &store, const std::string &organizationId,
                                  const std::string &coachUid)
{
    const std::string id = organizationId + "-example-intake-form";
    store.execute(exampleWriter(organizationId, coachUid), "UpsertAssessmentFormTemplate",
                  {{"id", id}, {"title", "New Client Intake"}, {"organizationId", organizationId}, {"createdBy", coachUid},
                   {"form", intakeForm(id)}});
    return 1;
}

size_t copyExamplePrescriptions(dataconnect::RelationalStore &store, const std::string &organizationId,
                                const std::string &coachUid)
{
    const RelationalCaller writer = exampleWriter(organizationId, coachUid);
    store.inTransaction([&] {
        for (const ExamplePrescription &p : kPrescriptions) {
            store.execute(writer, "UpsertPrescription",
                          {{"id", organizationId + "-" + p.id},
                           {"name", p.name},
                           {"minRepRange", p.minReps},
                           {"maxRepRange", p.maxReps},
                           {"repRange", std::to_string(p.minReps) + "-" + std::to_string(p.maxReps)},
                           {"repRangeMetric", "Reps"},
                           {"rest", p.rest},
                           {"setCount", p.sets},
                           {"coachInstruction", p.instruction},
                           {"organizationId", organizationId},
                           {"createdBy", coachUid}});
        }
    });
    return std::size(kPrescriptions);
}

size_t copyExampleExerciseTemplates(dataconnect::RelationalStore &store, const Json &catalogue,
                                    const std::string &organizationId, const std::string &coachUid)
{
    const std::map<std::string, std::string> names = presetNames(catalogue);
    const RelationalCaller writer = exampleWriter(organizationId, coachUid);
    std::set<std::string> presetsSeen;
    store.inTransaction([&] {
        for (const Json &routine : catalogue.value("routines", Json::array())) {
            for (Json exercise : routine.value("exercises", Json::array())) {
                if (exercise.value("type", std::string()) != "BASE_EXERCISE" || exercise.value("isWarmup", false))
                    continue;
                const std::string presetId = exercise.value("presetId", std::string());
                const auto name = names.find(presetId);
                if (name == names.end() || !presetsSeen.insert(presetId).second)
                    continue;
                const std::string id = organizationId + "-template-" + exercise.at("id").get<std::string>();
                exercise["id"] = id;
                exercise["name"] = name->second;
                Json variables{{"id", id},
                               {"name", name->second},
                               {"type", "BASE_EXERCISE"},
                               {"presetId", presetId},
                               {"data", exercise},
                               {"organizationId", organizationId},
                               {"createdBy", coachUid}};
                if (exercise.contains("sets"))
                    variables["sets"] = exercise["sets"];
                store.execute(writer, "UpsertExerciseTemplate", variables);
            }
        }
    });
    return presetsSeen.size();
}

} // namespace movara::backend::catalogue
