#pragma once

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// The developer's gallery of the interface kit: opens each common dialog and message with sample texts
/// and shows what it answered, so that every kit element can be seen and tried in one place.
class KitGalleryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
    Q_PROPERTY(QString lastAnswer READ lastAnswer NOTIFY lastAnswerChanged)
public:
    explicit KitGalleryViewModel(QObject *parent = nullptr);
    ~KitGalleryViewModel() override;

    DialogStack *dialogs() { return &m_dialogs; }
    SnackbarHost *snackbars() { return &m_snackbars; }
    QString lastAnswer() const { return m_lastAnswer; }

    Q_INVOKABLE void showErrorDialog();
    Q_INVOKABLE void showAlertDialog();
    Q_INVOKABLE void showConfirmDialog();
    Q_INVOKABLE void showUnsavedChangesDialog();
    Q_INVOKABLE void showNotSignedInDialog();
    Q_INVOKABLE void showUnimplementedDialog();
    Q_INVOKABLE void showStartProgramFirstDialog();
    Q_INVOKABLE void showExerciseNote();
    Q_INVOKABLE void showTosAndEmailPermissionDialog();
    /// A question answered by ticking one of two check box rows; the answer tells the row's value.
    Q_INVOKABLE void showChoicesDialog();
    /// A spinner around work that takes the given time.
    Q_INVOKABLE void showSpinnerWhile(int workMs);
    /// An upload that reports its progress in steps of the given time.
    Q_INVOKABLE void showUploadProgressWhile(int stepMs);
    /// The set dialog of a recorded set, prefilled with 8 reps at 60 kg; the answer tells the numbers taken.
    Q_INVOKABLE void showSetInputDialog();
    Q_INVOKABLE void showSuccessSnackbar();
    Q_INVOKABLE void showErrorSnackbar();
    Q_INVOKABLE void showNoConnectionMessage();
    Q_INVOKABLE void showHelpItemDialog();
    /// The annotation editor on a built-in picture; the answer tells the edited picture's name and size.
    Q_INVOKABLE void annotatePicture();

signals:
    void lastAnswerChanged();

private:
    void answer(const QString &text);

    DialogStack m_dialogs;
    SnackbarHost m_snackbars;
    std::unique_ptr<CommonDialogs> m_common;
    QString m_lastAnswer;
};

} // namespace movara
