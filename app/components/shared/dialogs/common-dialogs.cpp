#include "components/shared/dialogs/common-dialogs.h"

#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"

namespace movara {

namespace {

// The support subject a failure is reported under.
const QString kBugSubject = QStringLiteral("bug");

using Style = DialogButton::Style;

QString orDefault(const QString &given, const QString &fallback)
{
    return given.isEmpty() ? fallback : given;
}

// The outcome of a yes/no dialog: true or false from a button, nothing when it was dismissed.
std::optional<bool> yesNo(const DialogOutcome &outcome)
{
    if (outcome.value.isNull() || !outcome.value.isValid())
        return std::nullopt;
    return outcome.value.toBool();
}

} // namespace

CommonDialogs::CommonDialogs(DialogStack &stack, Texts &texts, DialogRoutes routes)
    : m_stack(stack), m_texts(texts), m_routes(std::move(routes))
{
    QObject::connect(&m_stack, &DialogStack::linkActivated, &m_stack, [this](const QString &link) {
        if (!m_routes.openLink)
            return;
        if (link == QLatin1String("terms"))
            m_routes.openLink(m_routes.termsAddress);
        else if (link == QLatin1String("privacy"))
            m_routes.openLink(m_routes.privacyAddress);
    });
}

DialogButton CommonDialogs::button(const QString &text, DialogButton::Style style, const QVariant &result) const
{
    return DialogButton{text, style, result};
}

QFuture<void> CommonDialogs::showErrorDialog(const QString &error, const QString &message,
                                              const QString &stacktrace, const QString &title)
{
    auto *texts = m_texts.app()->errorDialog();
    static const QString kContactSupport = QStringLiteral("contactSupport");
    DialogStack::Request request{DialogStack::Kind::Message,
                                 orDefault(title, texts->title()),
                                 orDefault(message, texts->message()),
                                 {},
                                 {button(texts->contactSupport(), Style::Neutral, kContactSupport),
                                  button(m_texts.app()->general()->okay(), Style::Emphasised)}};
    return m_stack.show(std::move(request))
        .outcome.then([routes = m_routes, error, stacktrace](const DialogOutcome &outcome) {
            // The dialog has closed by now; support opens above the page, not above the dialog.
            if (outcome.value == kContactSupport && routes.openSupport)
                routes.openSupport(error, stacktrace, kBugSubject);
        });
}

QFuture<QVariant> CommonDialogs::showAlertDialog(const QString &message, const QString &title,
                                                 const QList<DialogButton> &actions)
{
    DialogStack::Request request{DialogStack::Kind::Message, title, message, {}, actions};
    if (actions.isEmpty())
        request.buttons = {button(m_texts.app()->general()->okay(), Style::Emphasised)};
    return m_stack.show(std::move(request)).outcome.then([](const DialogOutcome &outcome) { return outcome.value; });
}

QFuture<std::optional<bool>> CommonDialogs::showConfirmDialog(const QString &message, const QString &title,
                                                              const QList<DialogButton> &actions,
                                                              const std::optional<DialogButton> &confirmButton)
{
    return askYesNo({DialogStack::Kind::Message, title, message, {}, confirmButtons(actions, confirmButton)});
}

QFuture<std::optional<bool>> CommonDialogs::showMarkdownConfirmDialog(const QString &markdown, const QString &title,
                                                                      const QList<DialogButton> &actions)
{
    return askYesNo({DialogStack::Kind::Markdown, title, markdown, {}, confirmButtons(actions, std::nullopt)});
}

QList<DialogButton> CommonDialogs::confirmButtons(const QList<DialogButton> &actions,
                                                  const std::optional<DialogButton> &confirmButton) const
{
    if (!actions.isEmpty())
        return actions;
    auto *general = m_texts.app()->general();
    return {button(general->cancel(), Style::Plain, false),
            confirmButton.value_or(button(general->confirm(), Style::Emphasised, true))};
}

QFuture<std::optional<bool>> CommonDialogs::showUnsavedChangesDialog(const QString &message, const QString &title)
{
    auto *texts = m_texts.program()->unsavedChangesDialog();
    auto *general = m_texts.app()->general();
    return askYesNo({DialogStack::Kind::Message,
                     orDefault(title, texts->title()),
                     orDefault(message, texts->message()),
                     {},
                     {button(general->discard(), Style::FilledDestructive, false),
                      button(general->save(), Style::FilledAccent, true)}});
}

QFuture<bool> CommonDialogs::showNotSignedInDialog()
{
    auto *texts = m_texts.app()->notSignedInDialog();
    DialogStack::Request request{DialogStack::Kind::Message,
                                 texts->title(),
                                 texts->message(),
                                 {},
                                 {button(m_texts.app()->general()->cancel(), Style::Plain),
                                  button(texts->signIn(), Style::Emphasised, true)}};
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const DialogRoutes routes = m_routes;
    const auto answer = [promise, routes]() {
        promise->addResult(routes.isSignedIn && routes.isSignedIn());
        promise->finish();
    };
    // Dialogs and the sign-in page settle on the interface thread, so the answer continues right there.
    m_stack.show(std::move(request)).outcome.then([routes, answer](const DialogOutcome &outcome) {
        if (outcome.value.toBool() && routes.openSignIn)
            routes.openSignIn().then([answer](QFuture<void>) { answer(); });
        else
            answer();
    });
    return promise->future();
}

void CommonDialogs::showUnimplementedDialog()
{
    auto *texts = m_texts.app()->workInProgressDialog();
    m_stack.show({DialogStack::Kind::Message,
                  texts->title(),
                  texts->message(),
                  {},
                  {button(m_texts.app()->general()->okay(), Style::Plain)}});
}

QFuture<std::optional<bool>> CommonDialogs::showStartProgramFirstDialog()
{
    auto *texts = m_texts.program()->startProgramFirstDialog();
    return askYesNo({DialogStack::Kind::Message,
                     texts->title(),
                     texts->message(),
                     {},
                     {button(m_texts.app()->general()->cancel(), Style::Plain, false),
                      button(texts->confirmButton(), Style::FilledAccent, true)}});
}

QFuture<void> CommonDialogs::showHelpItemDialog(const QString &helpText, const QString &title)
{
    DialogStack::Request request{DialogStack::Kind::Message, title, helpText, {}, {}};
    return m_stack.show(std::move(request)).outcome.then([](const DialogOutcome &) {});
}

void CommonDialogs::showExerciseNote(const QString &note)
{
    m_stack.show({DialogStack::Kind::Markdown,
                  m_texts.app()->exerciseNoteDialog()->title(),
                  note,
                  {},
                  {button(m_texts.app()->general()->okay(), Style::Emphasised)}});
}

QFuture<TermsAnswer> CommonDialogs::showTosAndEmailPermissionDialog()
{
    auto *general = m_texts.app()->general();
    DialogStack::Request request{DialogStack::Kind::Terms,
                                 m_texts.app()->showTosAndEmailPermissionDialog()->title(),
                                 {},
                                 {},
                                 {button(general->cancel(), Style::Neutral, false),
                                  button(general->continueText(), Style::Emphasised, true)}};
    return m_stack.show(std::move(request)).outcome.then([](const DialogOutcome &outcome) {
        return TermsAnswer{outcome.value.toBool(), outcome.checked};
    });
}

DialogStack::Shown CommonDialogs::showSpinnerDialog(const SpinnerOptions &options)
{
    return m_stack.show({DialogStack::Kind::Spinner, {}, options.message, options.subtitle, {}, options.dismissible});
}

CommonDialogs::ShownProgress CommonDialogs::showUploadProgressDialog(const QString &message)
{
    auto progress = std::make_unique<ProgressHolder>();
    DialogStack::Request request{DialogStack::Kind::Progress, {}, message, m_texts.app()->mediaUpload()->doNotCloseApp(),
                                 {}, false, progress.get()};
    return {m_stack.show(std::move(request)).id, std::move(progress)};
}

void CommonDialogs::showNoConnectionMessage(SnackbarHost &snackbars) const
{
    snackbars.showError(m_texts.app()->general()->noInternetConnection());
}

QFuture<std::optional<bool>> CommonDialogs::askYesNo(DialogStack::Request request)
{
    return m_stack.show(std::move(request)).outcome.then(yesNo);
}

} // namespace movara
