#include "components/pages/ability-config-page/ability-prescription.rules.h"

#include "components/shared/exercises/exercise-info.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"

#include <string>

namespace movara::abilityPrescription {

ExerciseBehavior *dynamicBehavior(ExercisePrescription &prescription)
{
    if (prescription.dynamicBehavior)
        return &*prescription.dynamicBehavior;
    return prescription.behavior ? &*prescription.behavior : nullptr;
}

const ExerciseBehavior *dynamicBehavior(const ExercisePrescription &prescription)
{
    return dynamicBehavior(const_cast<ExercisePrescription &>(prescription));
}

bool stepRestDown(ExercisePrescription &prescription)
{
    if (!prescription.rest || *prescription.rest < 10)
        return false;
    *prescription.rest -= 10;
    return true;
}

bool stepRestUp(ExercisePrescription &prescription)
{
    if (!prescription.rest)
        return false;
    *prescription.rest += 10;
    return true;
}

std::string restValue(const ExercisePrescription &prescription) { return getRestString(prescription.rest.value_or(0)); }

bool showsRepRange(const ExercisePrescription &prescription)
{
    const auto *dynamic = dynamicBehavior(prescription);
    return dynamic && dynamic->repRange;
}

std::string repRangeValue(const ExercisePrescription &prescription, const PillWords &words)
{
    std::string text;
    if (const auto *dynamic = dynamicBehavior(prescription))
        text = dynamic->repRange.value_or("") + " " + dynamic->repRangeMetric.value_or(words.reps);
    text += " ";
    const auto &staticBehavior = prescription.staticBehavior;
    if (staticBehavior && staticBehavior->repRange)
        text += "(" + *staticBehavior->repRange + " " + staticBehavior->repRangeMetric.value_or(words.sec) + ")";
    return text;
}

bool showsGoal(const ExercisePrescription &prescription)
{
    const auto *dynamic = dynamicBehavior(prescription);
    return dynamic && dynamic->goal;
}

bool isRepGoal(const ExercisePrescription &prescription)
{
    const auto *dynamic = dynamicBehavior(prescription);
    return dynamic && dynamic->useRepGoal.value_or(false) && !dynamic->useSecondsGoal.value_or(false);
}

std::string goalValue(const ExercisePrescription &prescription, const PillWords &words)
{
    const auto *dynamic = dynamicBehavior(prescription);
    const std::string goal = dynamic && dynamic->goal ? std::to_string(*dynamic->goal) : std::string();
    return goal + " " + (isRepGoal(prescription) ? words.reps : words.sec);
}

std::string intensityValue(const ExercisePrescription &prescription)
{
    const auto *dynamic = dynamicBehavior(prescription);
    std::string text = dynamic && dynamic->intensity ? *dynamic->intensity : "-";
    text += " ";
    if (prescription.staticBehavior && prescription.staticBehavior->intensity)
        text += "(" + *prescription.staticBehavior->intensity + ")";
    return text;
}

BehaviorSnapshot snapshot(const ExercisePrescription &prescription, std::optional<bool> isManualBehavior)
{
    return {prescription.behavior, prescription.dynamicBehavior, prescription.staticBehavior, isManualBehavior};
}

std::optional<bool> restore(ExercisePrescription &prescription, const BehaviorSnapshot &snapshot)
{
    prescription.behavior = snapshot.behavior;
    prescription.dynamicBehavior = snapshot.dynamicBehavior;
    prescription.staticBehavior = snapshot.staticBehavior;
    return snapshot.isManualBehavior;
}

} // namespace movara::abilityPrescription
