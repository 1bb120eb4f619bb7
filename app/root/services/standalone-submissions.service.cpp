#include "standalone-submissions.service.h"

#include "auto_router/navigation-shortcuts.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "root/services/standalone-submission.ui.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

namespace movara {

StandaloneSubmissions::StandaloneSubmissions(RootContext &root) : m_root(root) {}

QFuture<void> StandaloneSubmissions::start(const std::string &ownerUid, const User &owner, std::function<bool()> isShown)
{
    AppServices &app = m_root.app();
    AppStandaloneSubmissionUi::Services ui;
    ui.dialogs = &m_root.commonDialogs();
    ui.presets = &m_root.services().presetPicker();
    ui.files = &app.filePicker;
    ui.openSetPage = [this, &app](const BaseExerciseWorkout &exercise, const ExerciseSet &set,
                                  const std::optional<MessageThread> &thread, const std::optional<Message> &message) {
        navigation::ExerciseSetPageOptions options;
        options.exercise = std::make_shared<const BaseExerciseWorkout>(exercise);
        options.exerciseSet = std::make_shared<const ExerciseSet>(set);
        options.messageThread = thread ? std::make_shared<const MessageThread>(*thread) : nullptr;
        options.submissionMessage = message ? std::make_shared<const Message>(*message) : nullptr;
        (void)navigation::openExerciseSetPage(*m_root.navigator(), {app.auth().uid(), app.auth().isCoach()}, options);
    };
    ui.isShown = std::move(isShown);
    return runStandaloneSubmission(std::move(ui), ownerUid, owner, StandaloneSubmissionServices::live(app.presets()));
}

} // namespace movara
