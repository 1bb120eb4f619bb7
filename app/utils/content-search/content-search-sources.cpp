#include "utils/content-search/content-search-sources.h"

#include "models/assessment-form-template.model.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/tutor.model.h"
#include "models/user.model.h"
#include "utils/content-search/content-search-rules.h"

#include <QString>
#include <QFuture>

namespace movara::contentSearch {

namespace {

constexpr int kLectureBodyPreview = 50;

using Items = std::vector<TaggableContent>;

template <typename T> std::shared_ptr<const T> shared(const T &model)
{
    return std::make_shared<const T>(model);
}

std::optional<TaggableContent> routineItem(const Routine &routine)
{
    return TaggableContent{routine.id, routine.localizedName(),
                           "Workout Routine " + routine.localizedDescription().value_or(""), ContentType::routine,
                           shared(routine)};
}

std::optional<TaggableContent> scheduleItem(const SequentialSchedule &schedule)
{
    if (!schedule.title)
        return std::nullopt;
    const auto *phases = schedule.workingPhases();
    return TaggableContent{schedule.id.value_or(""), *schedule.title,
                           "Schedule - " + std::to_string(phases ? phases->size() : 0) + " Phases, "
                               + std::to_string(schedule.combinedSchedule().size()) + " Days",
                           ContentType::schedule, shared(schedule)};
}

std::optional<TaggableContent> presetItem(const ExercisePreset &preset)
{
    if (preset.isProvisional == true)
        return std::nullopt;
    return TaggableContent{preset.id, preset.name, "From Exercise Library", ContentType::preset, shared(preset)};
}

std::optional<TaggableContent> exerciseItem(const std::shared_ptr<const ExerciseRoutine> &exercise)
{
    if (!exercise)
        return std::nullopt;
    std::string subtitle = "Exercise Template";
    if (exercise->sets)
        subtitle += " (" + std::to_string(*exercise->sets) + " sets)";
    return TaggableContent{exercise->id, exercise->internalTemplateTitle.value_or(exercise->name), subtitle,
                           ContentType::exercise, exercise};
}

std::string prescriptionName(const ExerciseBehavior &prescription)
{
    return prescription.name.value_or("Unnamed Prescription");
}

std::optional<TaggableContent> prescriptionItem(const ExerciseBehavior &prescription)
{
    std::string subtitle = "Prescription";
    if (prescription.repRange)
        subtitle += " (" + *prescription.repRange + ")";
    return TaggableContent{prescription.id.value_or("unknown"), prescriptionName(prescription), subtitle,
                           ContentType::prescription, shared(prescription)};
}

std::optional<TaggableContent> lectureItem(const Tutor &lecture)
{
    const bool titled = lecture.title && !lecture.title->empty();
    return TaggableContent{lecture.id.value_or(""), titled ? *lecture.title : "Unnamed Lecture",
                           lectureSubtitle(lecture.body), ContentType::tutor, shared(lecture)};
}

std::optional<TaggableContent> userItem(const User &user)
{
    return TaggableContent{user.uid, user.username ? *user.username : user.email.value_or("Unknown"),
                           user.isCoach == true ? "Coach" : "Client", ContentType::user, shared(user)};
}

std::string assessmentTitle(const AssessmentFormTemplate &form)
{
    return form.title.value_or("Untitled Assessment");
}

std::optional<TaggableContent> assessmentItem(const AssessmentFormTemplate &form)
{
    return TaggableContent{form.id.value_or("unknown"), assessmentTitle(form),
                           "Assessment Form - " + std::to_string(form.form ? form.form->size() : 0) + " questions",
                           ContentType::assessmentForm, shared(form)};
}

template <typename T> Items mapped(const std::vector<T> &models, std::optional<TaggableContent> (*map)(const T &))
{
    Items items;
    for (const T &model : models)
        if (auto item = map(model))
            items.push_back(std::move(*item));
    return items;
}

/// The held items whose text matches the query, mapped; the stand-in for a failed search.
template <typename T>
std::function<Items()> heldFallback(const ContentSearchService::Held<T> &held,
                                    std::optional<TaggableContent> (*map)(const T &),
                                    std::function<std::string(const T &)> textOf, const std::string &normalizedQuery)
{
    if (!held)
        return [] { return Items{}; };
    return [=] {
        std::vector<T> matching;
        for (const T &model : held())
            if (matches(textOf(model), normalizedQuery))
                matching.push_back(model);
        return mapped(matching, map);
    };
}

template <typename T>
SourceStep searched(const ContentSearchService::Search<T> &search, const std::string &query,
                    std::optional<TaggableContent> (*map)(const T &), std::function<Items()> onFailure)
{
    return [=]() -> QFuture<Items> {
        if (!search)
            return QtFuture::makeReadyFuture(Items{});
        return search(query)
            .then([map](const std::vector<T> &models) { return mapped(models, map); })
            .onFailed([onFailure] { return onFailure ? onFailure() : Items{}; });
    };
}

} // namespace

std::string lectureSubtitle(const std::optional<std::string> &body)
{
    if (!body || body->empty())
        return "Lecture";
    const QString text = QString::fromStdString(*body);
    const QString shown = text.size() <= kLectureBodyPreview ? text : text.left(kLectureBodyPreview) + "...";
    return "Lecture - " + shown.toStdString();
}

std::vector<SourceStep> sourceSteps(const ContentSearchService::Sources &sources, const std::string &query,
                                    const std::string &normalizedQuery)
{
    std::vector<SourceStep> steps;
    steps.push_back(searched(sources.searchRoutines, query, &routineItem, {}));
    steps.push_back([programs = sources.programs, normalizedQuery]() {
        Items items;
        if (programs)
            for (const Program &program : programs()) {
                if (!matches(program.localizedName(), normalizedQuery))
                    continue;
                items.push_back({program.id, program.localizedName(),
                                 program.localizedDescription().value_or("Training program"), ContentType::program,
                                 shared(program)});
            }
        return QtFuture::makeReadyFuture(items);
    });
    steps.push_back(searched(sources.searchSchedules, query, &scheduleItem,
                             heldFallback<SequentialSchedule>(sources.cachedSchedules, &scheduleItem,
                                                              [](const SequentialSchedule &s) { return s.title.value_or(""); },
                                                              normalizedQuery)));
    steps.push_back(searched(sources.searchPresets, query, &presetItem, {}));
    steps.push_back(searched(sources.searchExerciseTemplates, query, &exerciseItem,
                             heldFallback<std::shared_ptr<const ExerciseRoutine>>(
                                 sources.heldExercises, &exerciseItem,
                                 [](const std::shared_ptr<const ExerciseRoutine> &e) { return e ? e->name : ""; },
                                 normalizedQuery)));
    steps.push_back(searched(sources.searchPrescriptions, query, &prescriptionItem,
                             heldFallback<ExerciseBehavior>(sources.heldPrescriptions, &prescriptionItem,
                                                            &prescriptionName, normalizedQuery)));
    // A failed lecture search fails the whole pass.
    steps.push_back([search = sources.searchLectures, query]() -> QFuture<Items> {
        if (!search)
            return QtFuture::makeReadyFuture(Items{});
        return search(query).then([](const std::vector<Tutor> &lectures) { return mapped(lectures, &lectureItem); });
    });
    if (sources.isCoach && sources.isCoach()) {
        steps.push_back(searched(sources.searchUsers, query, &userItem,
                                 heldFallback<User>(sources.heldUsers, &userItem,
                                                    [](const User &u) {
                                                        return u.username.value_or("") + " " + u.email.value_or("");
                                                    },
                                                    normalizedQuery)));
        steps.push_back(searched(sources.searchAssessmentForms, query, &assessmentItem,
                                 heldFallback<AssessmentFormTemplate>(sources.heldAssessmentForms, &assessmentItem,
                                                                      &assessmentTitle, normalizedQuery)));
    }
    return steps;
}

} // namespace movara::contentSearch
