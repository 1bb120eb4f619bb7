#pragma once

#include "models/value-ptr.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class AssessmentFormTemplate;
class ExerciseBehavior;
class ExerciseRoutine;
class SequentialSchedule;
enum class ContentType;

/// "Invite Client": an e-mail and a name, checked only when sent; sending hands both on, trimmed. The
/// dialog stays open: whoever sends closes it.
class CreateClientDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the content search's create actions.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    using OnSubmit = std::function<void(const std::string &email, const std::string &name)>;

    explicit CreateClientDialogViewModel(OnSubmit onSubmit, QObject *parent = nullptr);

    QString title() const;
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString emailError() const { return m_emailError; }
    QString nameError() const { return m_nameError; }
    QVariantMap texts() const;

    /// "Send Invitation": the first failing rule of each field under it, or onSubmit when both pass.
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void cancel() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    OnSubmit m_onSubmit;
    QString m_email;
    QString m_name;
    QString m_emailError;
    QString m_nameError;
};

/// "Create New Exercise": the four kinds of a new exercise template; picking one hands its key on.
class CreateExerciseDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the content search's create actions.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    /// One map per kind: key, title, description, icon, color (a Material palette colour).
    Q_PROPERTY(QVariantList options READ options CONSTANT)
public:
    using OnTypeSelected = std::function<void(const std::string &kind)>;

    explicit CreateExerciseDialogViewModel(OnTypeSelected onTypeSelected, QObject *parent = nullptr);

    QString title() const;
    QString prompt() const;
    QString cancelText() const;
    QVariantList options() const;

    Q_INVOKABLE void select(const QString &kind);
    Q_INVOKABLE void cancel() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void closeRequested();

private:
    OnTypeSelected m_onTypeSelected;
};

/// What a picked create suggestion of the content search does: opens an editor or a small dialog, and for
/// some kinds saves what the editor hands back. The editors that are waited on run on the page the search
/// was opened over; without one (the search opened by its button) on the router's current page.
class ContentSearchCreateActions : public QObject {
    Q_OBJECT
public:
    using ExerciseTemplate = ValuePtr<ExerciseRoutine>;
    /// Where the editors are opened from.
    using Host = QObject *;

    struct Services {
        /// The routine editor for a new routine, with its route's switches.
        std::function<void()> openRoutineEditor;
        /// The program editor for "new", not duplicating.
        std::function<void()> openProgramEditor;
        /// The schedule page (through its route) for the new template schedule, in editing.
        std::function<void(std::shared_ptr<const SequentialSchedule> schedule)> openScheduleEditor;
        /// The preset editor for a new preset, not duplicating.
        std::function<void()> openPresetEditor;
        /// Shows the dialog as a modal one that a tap beside it closes; the shower owns it then.
        std::function<void(CreateClientDialogViewModel *dialog)> showCreateClientDialog;
        /// Invites under a spinner; closes the dialog on success and on failure and reports its own failures.
        std::function<QFuture<void>(const std::string &email, const std::string &name, CreateClientDialogViewModel *dialog)>
            inviteClient;
        std::function<void(CreateExerciseDialogViewModel *dialog)> showCreateExerciseDialog;
        /// The template editor of the exercise's kind with all optional switches off; onSave gets the edited
        /// exercise; settles when the editor closes, fails when it could not open.
        std::function<QFuture<void>(const ExerciseTemplate &exercise, Host host, std::function<void(ExerciseTemplate)> onSave)>
            openExerciseTemplateEditor;
        std::function<QFuture<void>(const ExerciseTemplate &exercise)> saveExercise;
        /// The prescription editor, not duplicating; settles with the prescription it closed with, or none.
        std::function<QFuture<std::optional<ExerciseBehavior>>(const ExerciseBehavior &prescription, Host host)>
            openPrescriptionEditor;
        std::function<QFuture<void>(const ExerciseBehavior &prescription)> savePrescription;
        /// The lecture editor for a new lecture, which saves it itself; settles when it closes.
        std::function<QFuture<void>(Host host)> openLectureEditor;
        /// The assessment form editor; settles with the form it closed with, or none.
        std::function<QFuture<std::optional<AssessmentFormTemplate>>(const AssessmentFormTemplate &form)> openAssessmentFormEditor;
        std::function<QFuture<void>(const AssessmentFormTemplate &form)> saveAssessmentForm;
        /// Shows a spinner while the work runs and passes its outcome on.
        std::function<QFuture<void>(QFuture<void> work)> showSpinnerWhile;
        std::function<void(const QString &message)> showSuccess;
        std::function<void(const QString &message)> showErrorDialog;
        /// The page the keyboard shortcut last opened the search over; null when none is recorded (or it is gone).
        std::function<Host()> recordedHost;
        /// The router's current page.
        std::function<Host()> currentPage;
    };

    explicit ContentSearchCreateActions(Services services, QObject *parent = nullptr);
    ~ContentSearchCreateActions() override;

    /// Runs the action of a create type; any other type does nothing. Settles when the action is over
    /// (an editor that is waited on has closed and what it handed back is saved).
    QFuture<void> run(ContentType type);

    /// A new exercise template of the kind key ("base", "superset", "alternatives", "warmup"); none for
    /// another key.
    static std::optional<ExerciseTemplate> newExerciseTemplate(const std::string &kind);

private:
    Host host() const;
    QFuture<void> showCreateClientDialog();
    QFuture<void> showCreateExerciseDialog();
    QFuture<void> createNewExercise(const std::string &kind);
    QFuture<void> createNewPrescription();
    QFuture<void> createNewAssessmentForm();

    Services m_services;
};

} // namespace movara
