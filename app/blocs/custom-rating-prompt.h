#pragma once

#include "models/json.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class AppSettings;

/// The own question dialog's answers.
enum class RatingAnswer { yes, no, later };

/// The two dialogs and the snack bar of the rating prompt, shown by the view that asked.
class RatingPromptDialogs {
public:
    virtual ~RatingPromptDialogs() = default;
    /// "Do you enjoy {app}?" with Yes, No and Ask Later.
    virtual QFuture<RatingAnswer> askEnjoyment(const std::string &appName) = 0;
    /// The feedback text, or none when the user cancelled.
    virtual QFuture<std::optional<std::string>> askFeedback(const std::string &appName) = 0;
    /// The review the user writes of the app, or none when the user cancelled.
    virtual QFuture<std::optional<std::string>> askReview(const std::string &appName) = 0;
    /// The thanks for a submitted review, in the App's language.
    virtual std::string reviewThanks() const = 0;
    virtual void showSnackbar(const std::string &text) = 0;
};

/// The platform's in-app review service. This desktop has none: it answers that no dialog is available and
/// that the store listing cannot be opened.
class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual QFuture<bool> isAvailable() { return QtFuture::makeReadyFuture(false); }
    virtual void requestReview() {}
    virtual QFuture<void> openStoreListing();
};

/// Asks satisfied users for a review at moments of success and collects feedback from the others, on the
/// counters of the device preferences.
class CustomRatingPrompt {
public:
    struct Services {
        AppSettings *settings = nullptr;
        RatingPromptDialogs *dialogs = nullptr;
        InAppReview *review = nullptr;
        std::string appName;
        /// The signed-in user's uid and e-mail address, none when signed out.
        std::function<std::optional<std::string>()> uid;
        std::function<std::optional<std::string>()> email;
        /// Milliseconds since the epoch.
        std::function<int64_t()> nowMs;
        /// Adds a support ticket; its outcome is not waited for.
        std::function<QFuture<void>(const Json &ticket)> pushSupportTicket;
    };

    explicit CustomRatingPrompt(Services services);

    /// After a finished workout: the own dialog at every sixth, the native one at other even counts.
    QFuture<void> askRatingOnWorkoutFinished();
    /// After a saved program: the native dialog at the second save and every fifth.
    QFuture<void> askRatingOnProgramSaved();
    QFuture<void> showCustomRatingPrompt();
    QFuture<void> showFeedbackDialog();
    /// Fails with "not available" when the platform offers no review dialog.
    QFuture<void> showNativeReviewDialog(Json properties);
    /// Opens the store listing; where the platform has none (this desktop), the app's own review form, whose
    /// text reaches the support tickets as the feedback does.
    QFuture<void> writeReview();

private:
    /// Asks with the dialog given and, on a submitted text, adds it as a ticket and thanks the user.
    QFuture<void> collectText(QFuture<std::optional<std::string>> asked, const char *subject, const char *event,
                              std::string thanks);

    Services m_services;
};

} // namespace movara
