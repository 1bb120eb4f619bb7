#include "components/pages/profile-page/personal-nutrition-answers.h"

#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <stdexcept>

namespace movara {

QFuture<void> keepPersonalNutritionAnswers(const QObject *receiver, const PersonalNutritionAnswersServices &services,
                                           Json edited)
{
    auto promise = startedPromise<void>();
    const auto showError = services.showError;
    const auto fail = [promise, showError](const std::string &why) {
        log().warning("The nutrition answers were not kept: " + why);
        if (showError)
            showError();
        promise->setException(std::make_exception_ptr(std::runtime_error(why)));
        promise->finish();
    };
    whenDone(
        receiver, failedOnThrow([&] { return services.getPersonalProgram(); }),
        [receiver, save = services.saveProgram, fail, promise, edited = std::move(edited)](
            const std::shared_ptr<SequentialSchedule> &program) {
            if (!program) {
                fail("there is no personal program");
                return;
            }
            auto updated = std::make_shared<SequentialSchedule>(*program);
            updated->questionnaire = edited;
            whenDone(
                receiver, failedOnThrow([&] { return save(updated); }), [promise] { promise->finish(); },
                [fail](const std::exception &error) { fail(std::string("the program was not saved: ") + error.what()); });
        },
        [fail](const std::exception &error) { fail(std::string("the personal program could not be read: ") + error.what()); });
    return promise->future();
}

} // namespace movara
