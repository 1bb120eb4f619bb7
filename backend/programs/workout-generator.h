#pragma once

#include "backend/json.h"

#include <functional>
#include <string>

namespace movara::backend::programs {

/// The single-workout generator: a rule-based function of the workout questionnaire and the shipped exercise
/// presets. The same answers give the same workout, apart from the ids it makes.
///
/// The rules: the goals pick what the workout trains (the whole body for muscle, strength and weight loss,
/// legs, pushing and pulling for the main lifts, the upper body and core for calisthenics skills); only
/// presets that the chosen equipment allows are used; the readiness and preference answers take away what
/// the athlete cannot do yet (pull-ups, dips) or does not want (loaded leg exercises); the workout length
/// ("schedule"."duration", 30 minutes and 15 more per step) sets how many exercises and sets there are; a
/// mobility and a handstand part of their own lengths follow where the goals ask for them; and with
/// supersets chosen, pushing and pulling exercises are paired and rest half as long.
class WorkoutGenerator {
public:
    using IdSource = std::function<std::string()>;

    WorkoutGenerator(Json presets, IdSource newId);

    /// The request: {"questionnaire": map}. Answers {"routine": the workout in the App's form}; fails
    /// "invalid-argument" for a request or questionnaire that is no map.
    Json generate(const Json &request, const std::string &uid) const;

    static constexpr int kDefaultMinutes = 60;

private:
    Json m_presets;
    IdSource m_newId;
};

} // namespace movara::backend::programs
