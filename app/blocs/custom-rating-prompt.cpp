#include "blocs/custom-rating-prompt.h"

#include "api/analytics-logging.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <stdexcept>

namespace movara {

QFuture<void> InAppReview::openStoreListing()
{
    return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("no store listing here")));
}

CustomRatingPrompt::CustomRatingPrompt(Services services) : m_services(std::move(services))
{
}

QFuture<void> CustomRatingPrompt::askRatingOnWorkoutFinished()
{
    const int n = m_services.settings->workoutsCompleted();
    if (n > 0 && n % 6 == 0)
        return showCustomRatingPrompt();
    if (n > 0 && n % 2 == 0)
        return showNativeReviewDialog(Json{{"location", "Workout Finished"}, {"workoutsCompleted", n}});
    return QtFuture::makeReadyFuture();
}

QFuture<void> CustomRatingPrompt::askRatingOnProgramSaved()
{
    const int n = m_services.settings->programsSaved();
    if (n == 2 || (n > 0 && n % 5 == 0))
        return showNativeReviewDialog(Json{{"location", "Program Saved"}, {"programsSaved", n}});
    return QtFuture::makeReadyFuture();
}

QFuture<void> CustomRatingPrompt::showCustomRatingPrompt()
{
    AppSettings &settings = *m_services.settings;
    if (settings.dontShowFeedbackPrompt())
        return QtFuture::makeReadyFuture();
    log().info("appStarts: " + std::to_string(settings.appStarts())
               + ", dontShowFeedbackPrompt: " + (settings.dontShowFeedbackPrompt() ? "true" : "false"));
    analytics::logEvent("Custom Rating Prompt", Json{{"location", "workout-finished"}});
    return m_services.dialogs->askEnjoyment(m_services.appName)
        .then(continuationAnchor(), [this](RatingAnswer answer) -> QFuture<void> {
            const char *response = answer == RatingAnswer::yes ? "yes" : answer == RatingAnswer::no ? "no" : "later";
            analytics::logEvent("Custom Rating Prompt Response", Json{{"response", response}});
            if (answer == RatingAnswer::later)
                return QtFuture::makeReadyFuture();
            m_services.settings->setDontShowFeedbackPrompt();
            return answer == RatingAnswer::yes ? writeReview() : showFeedbackDialog();
        })
        .unwrap();
}

QFuture<void> CustomRatingPrompt::showFeedbackDialog()
{
    return collectText(m_services.dialogs->askFeedback(m_services.appName), "reviewDialogResponse",
                       "Custom Rating Prompt Feedback", "Thank you for your feedback!");
}

QFuture<void> CustomRatingPrompt::collectText(QFuture<std::optional<std::string>> asked, const char *subject,
                                              const char *event, std::string thanks)
{
    return asked.then(continuationAnchor(), [this, subject, event, thanks](const std::optional<std::string> &text) {
        analytics::logEvent(event, Json{{"response", text ? "submit" : "cancel"}});
        if (!text)
            return;
        const auto optionalText = [](const std::optional<std::string> &value) { return value ? Json(*value) : Json(); };
        const Json ticket{{"date", m_services.nowMs()},
                          {"subject", subject},
                          {"email", optionalText(m_services.email())},
                          {"message", *text},
                          {"uid", optionalText(m_services.uid())},
                          {"os", "macos"}};
        // Not waited for: the thanks show whatever becomes of the ticket.
        leaveRunning(continuationAnchor(), m_services.pushSupportTicket(ticket), "Writing the ticket");
        m_services.dialogs->showSnackbar(thanks);
    });
}

QFuture<void> CustomRatingPrompt::showNativeReviewDialog(Json properties)
{
    const auto notPresented = [](Json properties, const char *reason) {
        properties["reason"] = reason;
        analytics::logEvent("Review Dialog Not Presented", properties);
    };
    QFuture<bool> available = failedOnThrow([this] { return m_services.review->isAvailable(); });
    const auto failed = [properties, notPresented](const std::exception &error) {
        log().severe(std::string("Error showing native review dialog: ") + error.what());
        notPresented(properties, "error");
        analytics::reportCaughtException("Failed to show native review dialog", error.what(), "", false);
    };
    return available.then(continuationAnchor(), [this, properties, notPresented, failed](QFuture<bool> done) {
        bool isAvailable = false;
        try {
            isAvailable = done.result();
        } catch (const std::exception &error) {
            return failed(error);
        }
        if (!isAvailable) {
            notPresented(properties, "not available");
            throw std::runtime_error("not available");
        }
        try {
            m_services.review->requestReview();
            analytics::logEvent("Review Dialog Presented", properties);
        } catch (const std::exception &error) {
            failed(error);
        }
    });
}

QFuture<void> CustomRatingPrompt::writeReview()
{
    QFuture<void> listing = failedOnThrow([this] { return m_services.review->openStoreListing(); });
    return listing.then(continuationAnchor(), [this](QFuture<void> done) -> QFuture<void> {
        try {
            done.waitForFinished();
            return QtFuture::makeReadyFuture();
        } catch (...) {
            // A phone store's page is nothing a desktop can write a review on: the review is written here.
            return collectText(m_services.dialogs->askReview(m_services.appName), "appReview",
                               "Custom Rating Prompt Review", m_services.dialogs->reviewThanks());
        }
    }).unwrap();
}

} // namespace movara
