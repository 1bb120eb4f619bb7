#pragma once

#include "models/json.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>

namespace movara {

/// What keeping the nutrition answers of the profile's nutrition page needs of the schedules and the dialogs.
struct PersonalNutritionAnswersServices {
    /// The personal program as it is now (the cache, else the store); null when the user has none.
    std::function<QFuture<std::shared_ptr<SequentialSchedule>>()> getPersonalProgram;
    /// Stores the changed program.
    std::function<QFuture<void>(const std::shared_ptr<SequentialSchedule> &program)> saveProgram;
    std::function<void()> showError;
};

/// Puts the edited answers on the personal program read anew at the save, so that a program changed since the
/// page opened (regenerated, adjusted) is not overwritten by the copy of that moment; without a program, or when
/// the read or the save fails, it says so and the future fails, instead of dropping the answers unseen.
QFuture<void> keepPersonalNutritionAnswers(const QObject *receiver, const PersonalNutritionAnswersServices &services, Json edited);

} // namespace movara
