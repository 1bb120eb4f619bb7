#include "utils/content-search/taggable-content.h"

#include "models/assessment-form-template.model.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/tutor.model.h"
#include "models/user.model.h"

#include <array>
#include <stdexcept>

namespace movara {

namespace {

constexpr std::array<const char *, 18> kContentTypeNames = {
    "routine",        "program",       "schedule",       "user",          "preset",
    "exercise",       "prescription",  "tutor",          "assessmentForm", "createRoutine",
    "createProgram",  "createSchedule", "createPreset",  "createExercise", "createClient",
    "createPrescription", "createTutor", "createAssessmentForm",
};

template <typename T> const T &dataOf(const TaggableContent &content)
{
    const auto *held = std::get_if<std::shared_ptr<const T>>(&content.data);
    if (!held || !*held)
        throw std::logic_error("The tagged item's data is not of its type's kind: " + contentTypeText(content.type));
    return **held;
}

std::string nonEmptyOr(const std::optional<std::string> &text, const char *fallback)
{
    return text && !text->empty() ? *text : fallback;
}

} // namespace

std::string contentTypeText(ContentType type)
{
    return std::string("ContentType.") + kContentTypeNames[static_cast<size_t>(type)];
}

std::string TaggableContent::userText() const
{
    switch (type) {
    case ContentType::routine:
        return dataOf<Routine>(*this).name;
    case ContentType::program:
        return dataOf<Program>(*this).name;
    case ContentType::schedule:
        return dataOf<SequentialSchedule>(*this).title.value_or("Unknown");
    case ContentType::user: {
        const User &user = dataOf<User>(*this);
        return user.username ? *user.username : user.email.value_or("Unknown");
    }
    case ContentType::preset:
        return dataOf<ExercisePreset>(*this).name;
    case ContentType::exercise:
        return dataOf<ExerciseRoutine>(*this).name;
    case ContentType::prescription:
        return dataOf<ExerciseBehavior>(*this).name.value_or("Unnamed Prescription");
    case ContentType::tutor:
        return nonEmptyOr(dataOf<Tutor>(*this).title, "Unnamed Lecture");
    case ContentType::assessmentForm:
        return dataOf<AssessmentFormTemplate>(*this).title.value_or("");
    case ContentType::createRoutine:
        return "Create new routine";
    case ContentType::createProgram:
        return "Create new program";
    case ContentType::createSchedule:
        return "Create new schedule";
    case ContentType::createPreset:
        return "Create new exercise";
    case ContentType::createExercise:
        return "Create new exercise preset";
    case ContentType::createClient:
        return "Invite new client";
    case ContentType::createPrescription:
        return "Create new prescription";
    case ContentType::createTutor:
        return "Create new lecture";
    case ContentType::createAssessmentForm:
        return "Create new assessment form";
    }
    return {};
}

} // namespace movara
