#include "components/shared/gallery/kit-gallery.view-model.h"

#include "components/shared/dialogs/dialog-choices.h"
#include "components/shared/dialogs/set-input-dialog.view-model.h"
#include "components/shared/media/image-editing.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "utils/when-done.h"

#include <QTimer>

namespace movara {

namespace {

QString yesNoText(const std::optional<bool> &answer)
{
    return answer ? (*answer ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

// Work that settles after the given time, as a save or an upload would. Its timer belongs to the owner, so
// that work still pending ends with the owner and not while the application object goes down.
QFuture<QString> finishesAfter(QObject *owner, int ms, const QString &result)
{
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    QTimer::singleShot(ms, owner, [promise, result]() {
        promise->addResult(result);
        promise->finish();
    });
    return promise->future();
}

// Shows an answer once it comes. Every answer here settles on the interface thread, so the continuation runs
// where the answer settles; without a context object it also survives a shutdown with dialogs still open.
template <typename T, typename OnAnswer>
void whenAnswered(KitGalleryViewModel *model, QFuture<T> answer, OnAnswer onAnswer)
{
    answer.then([model = QPointer<KitGalleryViewModel>(model), onAnswer](QFuture<T> done) {
        if (!model || done.isCanceled())
            return;
        if constexpr (std::is_void_v<T>)
            onAnswer();
        else
            onAnswer(done.result());
    });
}

} // namespace

KitGalleryViewModel::KitGalleryViewModel(QObject *parent) : QObject(parent)
{
    DialogRoutes routes;
    routes.openSupport = [this](const QString &error, const QString &, const QString &subject) {
        answer(QStringLiteral("support opened on \"%1\" with \"%2\"").arg(subject, error));
    };
    routes.openSignIn = []() { return QtFuture::makeReadyFuture(); };
    routes.isSignedIn = []() { return false; };
    routes.openLink = [this](const QString &address) { answer(QStringLiteral("open ") + address); };
    routes.termsAddress = QStringLiteral("https://movara.app/terms");
    routes.privacyAddress = QStringLiteral("https://movara.app/privacy");
    m_common = std::make_unique<CommonDialogs>(m_dialogs, Texts::instance(), std::move(routes));
}

KitGalleryViewModel::~KitGalleryViewModel() = default;

void KitGalleryViewModel::answer(const QString &text)
{
    if (text == m_lastAnswer)
        return;
    m_lastAnswer = text;
    emit lastAnswerChanged();
}

void KitGalleryViewModel::showErrorDialog()
{
    whenAnswered(this, m_common->showErrorDialog(QStringLiteral("Sample failure")), [this]() { answer("error closed"); });
}

void KitGalleryViewModel::showAlertDialog()
{
    whenAnswered(this, m_common->showAlertDialog(QStringLiteral("Your workout was saved to the library."),
                                             QStringLiteral("Saved")),
             [this](const QVariant &value) { answer("alert: " + (value.isNull() ? "null" : value.toString())); });
}

void KitGalleryViewModel::showConfirmDialog()
{
    whenAnswered(this, m_common->showConfirmDialog(QStringLiteral("This cannot be undone"), QStringLiteral("Delete Exercise?")),
             [this](const std::optional<bool> &value) { answer("confirm: " + yesNoText(value)); });
}

void KitGalleryViewModel::showUnsavedChangesDialog()
{
    whenAnswered(this, m_common->showUnsavedChangesDialog(),
             [this](const std::optional<bool> &value) { answer("unsaved changes: " + yesNoText(value)); });
}

void KitGalleryViewModel::showNotSignedInDialog()
{
    whenAnswered(this, m_common->showNotSignedInDialog(),
             [this](bool signedIn) { answer(QStringLiteral("signed in: ") + (signedIn ? "true" : "false")); });
}

void KitGalleryViewModel::showUnimplementedDialog()
{
    m_common->showUnimplementedDialog();
}

void KitGalleryViewModel::showStartProgramFirstDialog()
{
    whenAnswered(this, m_common->showStartProgramFirstDialog(),
             [this](const std::optional<bool> &value) { answer("start program first: " + yesNoText(value)); });
}

void KitGalleryViewModel::showExerciseNote()
{
    m_common->showExerciseNote(QStringLiteral("## Focus\n\n- Keep the **core tight**\n- Lower slowly, 3 seconds\n\n"
                                              "Stop the set when your form breaks."));
}

void KitGalleryViewModel::showHelpItemDialog()
{
    m_common->showHelpItemDialog(QStringLiteral("A superset runs its exercises back to back without rest."),
                                 QStringLiteral("Supersets"));
}

void KitGalleryViewModel::annotatePicture()
{
    ImageEditing editing({.dialogs = m_common.get(), .frames = nullptr, .now = {}});
    whenDone(
        this, editing.editNetworkImage(QUrl(QStringLiteral("qrc:/assets/icons/movara-icon.png"))),
        [this](const std::optional<EditedImage> &edited) {
            answer(edited ? QStringLiteral("%1, %2 bytes").arg(edited->fileName).arg(edited->bytes.size())
                          : QStringLiteral("closed without a picture"));
        },
        [this](const std::exception &e) { answer(QString::fromUtf8(e.what())); });
}

void KitGalleryViewModel::showTosAndEmailPermissionDialog()
{
    whenAnswered(this, m_common->showTosAndEmailPermissionDialog(),
             [this](const TermsAnswer &terms) {
                 answer(QStringLiteral("terms: accepted %1, e-mails %2")
                            .arg(terms.accepted ? "true" : "false", terms.emailPermission ? "true" : "false"));
             });
}

void KitGalleryViewModel::showChoicesDialog()
{
    whenAnswered(this,
                 DialogChoices::ask(m_dialogs, {}, QStringLiteral("Where do you want to apply these changes?"),
                                    {{QStringLiteral("Once for this Workout"), QStringLiteral("workout")},
                                     {QStringLiteral("Save for this Routine only"), QStringLiteral("routine")}}),
                 [this](const QVariant &value) { answer("choices: " + (value.isValid() ? value.toString() : "null")); });
}

void KitGalleryViewModel::showSpinnerWhile(int workMs)
{
    whenAnswered(this, m_common->showSpinnerWhile(finishesAfter(this, workMs, QStringLiteral("saved")),
                                        {QStringLiteral("Saving Workout..."), QStringLiteral("Updating Progress..."), true}),
             [this](const QString &result) { answer("spinner: " + result); });
}

void KitGalleryViewModel::showUploadProgressWhile(int stepMs)
{
    const std::function<QFuture<QString>(std::function<double(double)>)> upload =
        [this, stepMs](std::function<double(double)> report) {
            for (int step = 1; step <= 10; ++step)
                QTimer::singleShot(step * stepMs, this, [report, step]() { report(step / 10.0); });
            return finishesAfter(this, 11 * stepMs, QStringLiteral("uploaded"));
        };
    whenAnswered(this, m_common->showUploadProgressWhile(upload, QStringLiteral("Uploading video")),
             [this](const QString &result) { answer("upload: " + result); });
}

void KitGalleryViewModel::showSetInputDialog()
{
    auto set = std::make_shared<ExerciseSet>();
    set->reps = 8;
    set->weight = 60;
    whenAnswered(this, openSetInputDialog(m_dialogs, set, true), [this, set](bool confirmed) {
        answer(confirmed ? QStringLiteral("set: %1 reps, %2 kg").arg(set->reps.value_or(0)).arg(set->weight.value_or(0))
                         : QStringLiteral("set: cancelled"));
    });
}

void KitGalleryViewModel::showSuccessSnackbar()
{
    m_snackbars.showSuccess(QStringLiteral("Workout saved"));
}

void KitGalleryViewModel::showErrorSnackbar()
{
    m_snackbars.showError(QStringLiteral("The exercise could not be deleted"));
}

void KitGalleryViewModel::showNoConnectionMessage()
{
    m_common->showNoConnectionMessage(m_snackbars);
}

} // namespace movara
