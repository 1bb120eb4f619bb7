#include "root/services/standalone-submission.ui.h"

#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "components/pages/progression-selection-page/progression-selection-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/set-input-dialog.view-model.h"
#include "components/shared/social/social-texts.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"

#include <QJSEngine>

namespace movara {

namespace {

QString submissionUiText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

QFuture<std::optional<ExercisePreset>> LibraryPresetPicker::pickPreset(const QString &title)
{
    auto picked = std::make_shared<std::optional<ExercisePreset>>();
    auto shownId = std::make_shared<int>(0);
    ExercisePresetListOptions options;
    options.appBarTitle = title.toStdString();
    options.onPreset = [stack = QPointer<DialogStack>(&m_dialogs), picked, shownId](const ExercisePreset &preset,
                                                                                   const std::string &) {
        *picked = preset;
        if (stack && stack->isOpen(*shownId))
            stack->close(*shownId, {});
    };
    auto *page = new ExercisePresetListPageViewModel(m_services(), std::move(options));
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Peek;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/PresetListPage/ExercisePresetListPage.qml"));
    request.bodyModel = page;
    DialogStack::Shown shown = m_dialogs.show(std::move(request));
    *shownId = shown.id;
    return shown.outcome.then([page, picked](const DialogOutcome &) {
        page->deleteLater();
        return *picked;
    });
}

QFuture<std::optional<ExercisePreset>> AppStandaloneSubmissionUi::pickPreset()
{
    return m_services.presets->pickPreset(SocialText::selectExercise());
}

QFuture<void> AppStandaloneSubmissionUi::selectProgression(std::shared_ptr<BaseExerciseWorkout> exercise)
{
    DialogStack &stack = m_services.dialogs->stack();
    // A tap takes the progression at once; the page's close button ends the step.
    auto shownId = std::make_shared<int>(0);
    ProgressionSelectionPageViewModel::Services pageServices;
    pageServices.close = [stack = QPointer<DialogStack>(&stack), shownId] {
        if (stack && stack->isOpen(*shownId))
            stack->close(*shownId, {});
    };
    auto *page = new ProgressionSelectionPageViewModel(ProgressionSelectionPageViewModel::Exercise::of(*exercise), false,
                                                       std::move(pageServices));
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/ProgressionSelectionPage/ProgressionSelectionPage.qml"));
    request.bodyModel = page;
    request.dismissible = false;
    DialogStack::Shown shown = stack.show(std::move(request));
    *shownId = shown.id;
    // The exercise the page chooses on lives as long as the page.
    return shown.outcome.then([page, exercise](const DialogOutcome &) { page->deleteLater(); });
}

QFuture<std::optional<std::string>> AppStandaloneSubmissionUi::pickVideo()
{
    return AppImagePicker(*m_services.files).pickVideo().then([](const std::optional<PickedFile> &file) {
        return file && !file->path.empty() ? std::optional<std::string>(file->path) : std::nullopt;
    });
}

QFuture<bool> AppStandaloneSubmissionUi::showSetInputDialog(std::shared_ptr<ExerciseSet> set, bool weighted)
{
    return openSetInputDialog(m_services.dialogs->stack(), std::move(set), weighted);
}

QFuture<void> AppStandaloneSubmissionUi::showUploadProgressWhile(std::function<QFuture<void>(std::function<void(double)>)> task,
                                                                 const QString &message)
{
    return m_services.dialogs->showUploadProgressWhile<void>(
        [task = std::move(task)](std::function<double(double)> report) {
            return task([report = std::move(report)](double fraction) { report(fraction); });
        },
        message);
}

QFuture<void> AppStandaloneSubmissionUi::showSpinnerWhile(QFuture<void> work)
{
    return m_services.dialogs->showSpinnerWhile(std::move(work), SpinnerOptions{.dismissible = false});
}

QFuture<bool> AppStandaloneSubmissionUi::offerRetry(const QString &error)
{
    const QList<DialogButton> buttons{
        DialogButton{submissionUiText("app.general.cancel"), DialogButtonStyle::Plain, false},
        DialogButton{SocialText::tryAgain(), DialogButtonStyle::FilledAccent, true},
    };
    return m_services.dialogs->showAlertDialog(error, submissionUiText("app.errorDialog.title"), buttons)
        .then([](const QVariant &answer) { return answer.isValid() && answer.toBool(); });
}

void AppStandaloneSubmissionUi::openExerciseSetPage(const BaseExerciseWorkout &exercise, const ExerciseSet &set,
                                                    const std::optional<MessageThread> &thread,
                                                    const std::optional<Message> &message)
{
    if (m_services.openSetPage)
        m_services.openSetPage(exercise, set, thread, message);
}

bool AppStandaloneSubmissionUi::isShown() const
{
    return !m_services.isShown || m_services.isShown();
}

QFuture<void> runStandaloneSubmission(AppStandaloneSubmissionUi::Services ui, const std::string &ownerUid, const User &owner,
                                      StandaloneSubmissionServices services)
{
    auto shownUi = std::make_shared<AppStandaloneSubmissionUi>(std::move(ui));
    QFuture<void> flow = submitStandaloneExercise(*shownUi, ownerUid, owner, std::move(services));
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(continuationAnchor(), flow, [shownUi, promise] { promise->finish(); },
             [shownUi, promise](const std::exception &error) {
                 promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
                 promise->finish();
             });
    return promise->future();
}

} // namespace movara
