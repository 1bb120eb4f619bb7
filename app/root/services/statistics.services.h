#pragma once

#include <memory>
#include <optional>
#include <string>

namespace movara {

class AppServices;
namespace statistics {
class ExerciseEntriesState;
}

/// A statistics state over the App's holders and back end: the signed-in user's without a uid, else that
/// user's (a coach's client). It loads nothing until it is started.
std::shared_ptr<statistics::ExerciseEntriesState> makeExerciseEntriesState(AppServices &app, std::optional<std::string> uid);

/// Lets the statistics state of the signed-in user be made over the App's holders and back end, and lets
/// an account change forget it.
void installStatisticsState(AppServices &app);
void uninstallStatisticsState();

} // namespace movara
