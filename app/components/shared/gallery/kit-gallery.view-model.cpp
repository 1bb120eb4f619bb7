#include "components/shared/gallery/kit-gallery.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QTimer>

namespace movara {

namespace {

QString yesNoText(const std::optional<bool> &answer)
{
    return answer ? (*answer ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

// Work that settles after the given time, as a save or an upload would.
QFuture<QString> finishesAfter(int ms, const QString &result)
{
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    QTimer::singleShot(ms, QCoreApplication::instance(), [promise, result]() {
        promise->addResult(result);
        promise->finish();
    });
    return promise->future();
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
    whenDone(this, m_common->showErrorDialog(QStringLiteral("Sample failure")), [this]() { answer("error closed"); },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showAlertDialog()
{
    whenDone(this, m_common->showAlertDialog(QStringLiteral("Your workout was saved to the library."),
                                             QStringLiteral("Saved")),
             [this](const QVariant &value) { answer("alert: " + (value.isNull() ? "null" : value.toString())); },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showConfirmDialog()
{
    whenDone(this, m_common->showConfirmDialog(QStringLiteral("This cannot be undone"), QStringLiteral("Delete Exercise?")),
             [this](const std::optional<bool> &value) { answer("confirm: " + yesNoText(value)); },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showUnsavedChangesDialog()
{
    whenDone(this, m_common->showUnsavedChangesDialog(),
             [this](const std::optional<bool> &value) { answer("unsaved changes: " + yesNoText(value)); },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showNotSignedInDialog()
{
    whenDone(this, m_common->showNotSignedInDialog(),
             [this](bool signedIn) { answer(QStringLiteral("signed in: ") + (signedIn ? "true" : "false")); },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showUnimplementedDialog()
{
    m_common->showUnimplementedDialog();
}

void KitGalleryViewModel::showStartProgramFirstDialog()
{
    whenDone(this, m_common->showStartProgramFirstDialog(),
             [this](const std::optional<bool> &value) { answer("start program first: " + yesNoText(value)); },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showExerciseNote()
{
    m_common->showExerciseNote(QStringLiteral("## Focus\n\n- Keep the **core tight**\n- Lower slowly, 3 seconds\n\n"
                                              "Stop the set when your form breaks."));
}

void KitGalleryViewModel::showTosAndEmailPermissionDialog()
{
    whenDone(this, m_common->showTosAndEmailPermissionDialog(),
             [this](const TermsAnswer &terms) {
                 answer(QStringLiteral("terms: accepted %1, e-mails %2")
                            .arg(terms.accepted ? "true" : "false", terms.emailPermission ? "true" : "false"));
             },
             [](const std::exception &) {});
}

void KitGalleryViewModel::showSpinnerWhile(int workMs)
{
    whenDone(this,
             m_common->showSpinnerWhile(finishesAfter(workMs, QStringLiteral("saved")),
                                        {QStringLiteral("Saving Workout..."), QStringLiteral("Updating Progress..."), true}),
             [this](const QString &result) { answer("spinner: " + result); }, [](const std::exception &) {});
}

void KitGalleryViewModel::showUploadProgressWhile(int stepMs)
{
    const std::function<QFuture<QString>(std::function<double(double)>)> upload =
        [stepMs](std::function<double(double)> report) {
            for (int step = 1; step <= 10; ++step)
                QTimer::singleShot(step * stepMs, QCoreApplication::instance(), [report, step]() { report(step / 10.0); });
            return finishesAfter(11 * stepMs, QStringLiteral("uploaded"));
        };
    whenDone(this, m_common->showUploadProgressWhile(upload, QStringLiteral("Uploading video")),
             [this](const QString &result) { answer("upload: " + result); }, [](const std::exception &) {});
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
