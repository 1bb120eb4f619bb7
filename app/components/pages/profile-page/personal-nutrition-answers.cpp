#include "components/pages/profile-page/personal-nutrition-answers.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

void keepPersonalNutritionAnswers(const QObject *receiver, const PersonalNutritionAnswersServices &services, Json edited)
{
    const auto showError = services.showError;
    whenDone(
        receiver, failedOnThrow([&] { return services.getPersonalProgram(); }),
        [receiver, save = services.saveProgram, showError, edited = std::move(edited)](
            const std::shared_ptr<SequentialSchedule> &program) {
            if (!program) {
                if (showError)
                    showError();
                return;
            }
            auto updated = std::make_shared<SequentialSchedule>(*program);
            updated->questionnaire = edited;
            leaveRunning(receiver, failedOnThrow([&] { return save(updated); }), "Saving the nutrition answers");
        },
        [showError](const std::exception &error) {
            log().warning(std::string("The personal program could not be read for the nutrition answers: ") + error.what());
            if (showError)
                showError();
        });
}

} // namespace movara
