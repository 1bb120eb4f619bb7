#pragma once

#include "components/shared/dialogs/dialog-stack.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QThread>
#include <QTimer>

#include <stdexcept>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class SnackbarHost;
class Texts;

/// Where the common dialogs lead beyond themselves; the composition root wires them to the router, the
/// signed-in user and the link opener.
struct DialogRoutes {
    /// Opens the support page on a subject with the technical details of a failure.
    std::function<void(const QString &error, const QString &stacktrace, const QString &subject)> openSupport;
    /// Opens the sign-in page; settles when the user leaves it again.
    std::function<QFuture<void>()> openSignIn;
    std::function<bool()> isSignedIn;
    /// Opens an address of a dialog's text (terms, privacy policy) in the browser.
    std::function<void(const QString &address)> openLink;
    QString termsAddress;
    QString privacyAddress;
};

/// What a busy spinner shows, and whether a click beside it closes it.
struct SpinnerOptions {
    QString message;
    QString subtitle;
    bool dismissible = true;
};

/// The answer of the sign-up terms dialog.
struct TermsAnswer {
    bool accepted = false;
    bool emailPermission = false;
};

/// The dialogs every page talks to the user through: errors, alerts, confirmations, unsaved changes,
/// busy spinners and upload progress around running work, and a few fixed-purpose questions. Yes/no
/// questions answer true, false, or nothing when dismissed; callers act only on true.
class CommonDialogs {
public:
    CommonDialogs(DialogStack &stack, Texts &texts, DialogRoutes routes);

    DialogStack &stack() const { return m_stack; }

    /// An error with "Contact Support" (which closes the dialog, then opens support on the "bug" subject
    /// with the error attached) and "Okay". Default title and message when none are given.
    QFuture<void> showErrorDialog(const QString &error = {}, const QString &message = {},
                                  const QString &stacktrace = {}, const QString &title = {});
    /// A message with "Okay", or with the caller's own buttons; settles with the value closed with.
    QFuture<QVariant> showAlertDialog(const QString &message, const QString &title,
                                      const QList<DialogButton> &actions = {});
    /// "Cancel" (false) and "Confirm" (true); `confirmButton` replaces Confirm only, `actions` both.
    QFuture<std::optional<bool>> showConfirmDialog(const QString &message, const QString &title,
                                                   const QList<DialogButton> &actions = {},
                                                   const std::optional<DialogButton> &confirmButton = {});
    /// As showConfirmDialog, with the message as formatted text (markdown).
    QFuture<std::optional<bool>> showMarkdownConfirmDialog(const QString &markdown, const QString &title,
                                                           const QList<DialogButton> &actions = {});
    /// "Discard" (false) and "Save" (true).
    QFuture<std::optional<bool>> showUnsavedChangesDialog(const QString &message = {}, const QString &title = {});
    /// Offers the sign-in page; settles with whether a user is signed in once everything is over.
    QFuture<bool> showNotSignedInDialog();
    void showUnimplementedDialog();
    /// "Cancel" (false) and "Start Program & Workout" (true).
    QFuture<std::optional<bool>> showStartProgramFirstDialog();
    /// A help text under its title, without buttons: a click beside it or Escape closes it, and the future
    /// settles then.
    QFuture<void> showHelpItemDialog(const QString &helpText, const QString &title);
    /// The coach's note on an exercise as formatted text.
    void showExerciseNote(const QString &note);
    /// The last step of signing up: accepted only with Continue; the e-mail box's last state in any case.
    QFuture<TermsAnswer> showTosAndEmailPermissionDialog();

    /// A busy spinner; settles when it closes, by whoever.
    DialogStack::Shown showSpinnerDialog(const SpinnerOptions &options = {});
    /// Shows a spinner while the running operation lasts, closes it (unless the user already did) and
    /// passes the result or the failure on. A spinner the user closed leaves the operation running.
    template <typename T>
    QFuture<T> showSpinnerWhile(QFuture<T> operation, const SpinnerOptions &options = {});
    template <typename T>
    QFuture<T> showSpinnerWhileCallback(const std::function<QFuture<T>()> &start);

    /// A progress dialog the user cannot close; the caller feeds the holder and closes the dialog.
    struct ShownProgress {
        int id;
        std::unique_ptr<ProgressHolder> progress;
    };
    ShownProgress showUploadProgressDialog(const QString &message);
    /// Runs the task with a progress callback under a progress dialog, which is on screen before the task
    /// starts and is closed when it ends, either way.
    template <typename T>
    QFuture<T> showUploadProgressWhile(const std::function<QFuture<T>(std::function<double(double)>)> &task,
                                       const QString &message);

    void showNoConnectionMessage(SnackbarHost &snackbars) const;
    /// Whether a dialog is open above the page.
    bool isThereCurrentDialogShowing() const { return m_stack.count() > 0; }

private:
    QFuture<std::optional<bool>> askYesNo(DialogStack::Request request);
    QList<DialogButton> confirmButtons(const QList<DialogButton> &actions, const std::optional<DialogButton> &confirmButton) const;
    DialogButton button(const QString &text, DialogButton::Style style, const QVariant &result = {}) const;

    /// Settles the promise as the finished work did, after closing the dialog if it is still open.
    template <typename T>
    static void settle(QPointer<DialogStack> stack, int id, QFuture<T> done, QPromise<T> &promise,
                       const std::function<void()> &afterClose);
    template <typename T>
    void settleWhenDone(QFuture<T> work, int id, std::shared_ptr<QPromise<T>> promise,
                        std::function<void()> afterClose = {});

    DialogStack &m_stack;
    Texts &m_texts;
    DialogRoutes m_routes;
};

template <typename T>
void CommonDialogs::settle(QPointer<DialogStack> stack, int id, QFuture<T> done, QPromise<T> &promise,
                           const std::function<void()> &afterClose)
{
    // Only this call's own dialog is closed: a dialog opened above it meanwhile stays.
    if (stack && stack->isOpen(id))
        stack->close(id, QVariant());
    if (afterClose)
        afterClose();
    try {
        done.waitForFinished(); // rethrows a failure
        if (done.isCanceled())
            throw std::runtime_error("the operation was cancelled");
        if constexpr (!std::is_void_v<T>)
            promise.addResult(done.result());
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

template <typename T>
void CommonDialogs::settleWhenDone(QFuture<T> work, int id, std::shared_ptr<QPromise<T>> promise,
                                   std::function<void()> afterClose)
{
    // No context object: a 6.4 continuation asserts when its context dies before the work settles, and work
    // may outlive every object here. Work that ends on another thread comes over to the stack's thread; with
    // the stack gone, the dropped promise reports a cancellation.
    work.then([stack = QPointer<DialogStack>(&m_stack), id, promise, afterClose](QFuture<T> done) {
        // Work dropped while the process ends settles after the application has gone: there is no thread to go
        // to, and nothing left to close or to call back.
        const QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return settle(QPointer<DialogStack>(), id, done, *promise, {});
        if (QThread::currentThread() == application->thread())
            return settle(stack, id, done, *promise, afterClose);
        QMetaObject::invokeMethod(stack.data(), [stack, id, done, promise, afterClose]() {
            settle(stack, id, done, *promise, afterClose);
        });
    });
}

template <typename T>
QFuture<T> CommonDialogs::showSpinnerWhile(QFuture<T> operation, const SpinnerOptions &options)
{
    const int id = showSpinnerDialog(options).id;
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    settleWhenDone(operation, id, promise);
    return promise->future();
}

template <typename T>
QFuture<T> CommonDialogs::showSpinnerWhileCallback(const std::function<QFuture<T>()> &start)
{
    const int id = showSpinnerDialog().id;
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    settleWhenDone(start(), id, promise);
    return promise->future();
}

template <typename T>
QFuture<T> CommonDialogs::showUploadProgressWhile(
    const std::function<QFuture<T>(std::function<double(double)>)> &task, const QString &message)
{
    auto shown = std::make_shared<ShownProgress>(showUploadProgressDialog(message));
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    // One turn of the event loop first, so that the dialog is on screen before the task starts.
    QTimer::singleShot(0, &m_stack, [this, shown, promise, task]() {
        QPointer<ProgressHolder> progress = shown->progress.get();
        const auto report = [progress](double fraction) {
            if (progress)
                progress->setValue(fraction);
            return fraction;
        };
        QFuture<T> running;
        try {
            running = task(report);
        } catch (...) {
            running = QtFuture::makeExceptionalFuture<T>(std::current_exception());
        }
        // The holder goes only after its dialog has closed.
        settleWhenDone(running, shown->id, promise, [shown]() { shown->progress.reset(); });
    });
    return promise->future();
}

} // namespace movara
