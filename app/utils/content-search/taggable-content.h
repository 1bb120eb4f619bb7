#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace movara {

class AssessmentFormTemplate;
class ExerciseBehavior;
class ExercisePreset;
class ExerciseRoutine;
class Program;
class Routine;
class SequentialSchedule;
class Tutor;
struct User;

/// The kinds of content that can be searched for and tagged, then the actions that create each kind.
enum class ContentType {
    routine,
    program,
    schedule,
    user,
    preset,
    exercise,
    prescription,
    tutor,
    assessmentForm,
    createRoutine,
    createProgram,
    createSchedule,
    createPreset,
    createExercise,
    createClient,
    createPrescription,
    createTutor,
    createAssessmentForm,
};

/// "ContentType." followed by the value's name.
std::string contentTypeText(ContentType type);

/// One search result or taggable item: what was found (shared with whoever produced it), or a create action.
struct TaggableContent {
    using Data = std::variant<std::monostate, std::shared_ptr<const Routine>, std::shared_ptr<const Program>,
                              std::shared_ptr<const SequentialSchedule>, std::shared_ptr<const User>,
                              std::shared_ptr<const ExercisePreset>, std::shared_ptr<const ExerciseRoutine>,
                              std::shared_ptr<const ExerciseBehavior>, std::shared_ptr<const Tutor>,
                              std::shared_ptr<const AssessmentFormTemplate>>;

    std::string id;
    std::string title;
    std::string subtitle;
    ContentType type = ContentType::routine;
    Data data;

    bool isCreateAction() const { return type >= ContentType::createRoutine; }
    /// The text a tag shows after "@". Fails with std::logic_error when the data is not of the type's kind.
    std::string userText() const;
};

} // namespace movara
