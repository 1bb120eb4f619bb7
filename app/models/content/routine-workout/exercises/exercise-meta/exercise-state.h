#pragma once

#include <string>

namespace movara {

/// The phase a set is in while the exercise player runs it.
enum class ExerciseState { Rest, GetReady, Positive, Negative, HoldDown, Hold, Static, Exercising, ChallengeRest };

/// "ExerciseState." followed by the value's name.
std::string toString(ExerciseState state);

} // namespace movara
