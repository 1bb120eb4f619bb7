#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class BulkPresetCreationState;
struct BulkPresetCreation;
class FileAttachment;
class SingleFileInputViewModel;
} // namespace movara

namespace movara::coaching {

/// The texts of the AI bulk creation page that its own group of the text tree gives, in the chosen language.
struct BulkPresetTexts {
    static QString emptyTitle();
    static QString emptyExplanation();
    static QString taskCount(int n);
    static QString completedCount(int n);
    static QString addTask();
    static QString runAllTasks();
    static QString processing();
    static QString deleteExercise();
    static QString deleteExerciseText();
    static QString clear();
    static QString modifyTask();
    static QString createTask();
    static QString taskInstructions();
    static QString optional();
    static QString nameHint();
    static QString instructionsHint();
    static QString progressionLabel();
    static QString progressionHint();
    static QString attachmentFallback();
    static QString aiOff();
};

/// What the page and its dialog reach beyond the task holder.
struct BulkPresetPageServices {
    /// Asks; true for yes, false for no, none when dismissed.
    std::function<QFuture<std::optional<bool>>(const QString &message, const QString &title, const QString &noText,
                                               const QString &yesText, bool yesIsDestructive)>
        confirm;
    /// Deletes the preset in the back end and from the preset cache.
    std::function<QFuture<void>(const std::string &presetId)> deletePreset;
    /// A short message at the bottom of the window.
    std::function<void(const QString &message)> showMessage;
    /// The App's error reporting of a failure nobody else shows.
    std::function<void(const QString &message)> reportError;
    /// Whether a language model server is configured; unknown without it, when only a refused run says so.
    std::function<bool()> aiConfigured;
    /// Calls back, while the context lives, whenever aiConfigured may have changed.
    std::function<void(QObject *context, std::function<void()> changed)> aiConfiguredChanges;
};

/// The task dialog: a name, instructions, progression rows and one attachment; saving hands a new task
/// record to the page, which adds it or replaces the edited one.
class TaskDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the bulk creation page.")
    Q_MOC_INCLUDE("components/shared/media/single-file-input.view-model.h")
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
    Q_PROPERTY(QString saveIcon READ saveIcon CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString instructions READ instructions WRITE setInstructions NOTIFY changed)
    Q_PROPERTY(QStringList progressions READ progressions NOTIFY progressionsChanged)
    Q_PROPERTY(bool canRemoveProgression READ canRemoveProgression NOTIFY progressionsChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    /// Why the last save was refused, shown in the dialog too: the modal dialog dims the window's messages.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(movara::SingleFileInputViewModel *attachmentInput READ attachmentInput CONSTANT)
public:
    using OnSave = std::function<void(BulkPresetCreation task)>;

    /// editing: the task as it stands, or none for a new one.
    TaskDialogViewModel(const BulkPresetCreation *editing, OnSave onSave, BulkPresetPageServices services,
                        QObject *parent = nullptr);
    ~TaskDialogViewModel() override;

    bool isEditing() const { return m_editing != nullptr; }
    QString title() const;
    QString subtitle() const;
    QString icon() const;
    QString saveText() const;
    QString saveIcon() const;
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString instructions() const { return m_instructions; }
    void setInstructions(const QString &instructions);
    QStringList progressions() const { return m_progressions; }
    bool canRemoveProgression() const { return m_progressions.size() > 1; }
    QVariantMap texts() const;
    SingleFileInputViewModel *attachmentInput() const { return m_attachmentInput; }
    QString notice() const { return m_notice; }

    Q_INVOKABLE void setProgression(int row, const QString &text);
    Q_INVOKABLE void addProgression();
    /// Removes the row while more than one is left.
    Q_INVOKABLE void removeProgression(int row);
    /// Hands the task on and answers true (the dialog closes); with a blank name it says so and answers false.
    Q_INVOKABLE bool save();

Q_SIGNALS:
    void changed();
    void progressionsChanged();

private:
    std::unique_ptr<BulkPresetCreation> m_editing;
    OnSave m_onSave;
    BulkPresetPageServices m_services;
    QString m_name;
    QString m_instructions;
    QStringList m_progressions;
    QString m_notice;
    SingleFileInputViewModel *m_attachmentInput = nullptr;
};

/// The AI bulk preset creation page: the holder's tasks as cards with their status, the run button, and
/// the actions on a task and on the preset it created. Edit and delete wait while a task is scheduled or
/// running, so that a run always finishes on the task it started with.
class BulkPresetAiCreationPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/content-cards/content-records.h")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(bool hasTasks READ hasTasks NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QString completedText READ completedText NOTIFY stateChanged)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(bool isInProgress READ isInProgress NOTIFY stateChanged)
    Q_PROPERTY(QString runText READ runText NOTIFY stateChanged)
    /// Set once a run was refused because no language model is configured.
    Q_PROPERTY(QString aiOffText READ aiOffText NOTIFY stateChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        DescriptionRole,
        StatusRole,
        StatusTextRole,
        /// The Theme colour of the status, by its name.
        StatusColorRole,
        StatusIconRole,
        ShowsSpinnerRole,
        HasAttachmentRole,
        AttachmentNameRole,
        HasPresetRole,
        PresetRole,
        CanChangeRole,
    };
    Q_ENUM(Role)

    BulkPresetAiCreationPageViewModel(BulkPresetCreationState &state, BulkPresetPageServices services,
                                      QObject *parent = nullptr);
    ~BulkPresetAiCreationPageViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString title() const;
    QVariantMap texts() const;
    bool hasTasks() const;
    QString countText() const;
    QString completedText() const;
    bool showsProgress() const;
    double progress() const;
    bool isInProgress() const;
    QString runText() const;
    QString aiOffText() const { return m_aiOffText; }

    /// Starts every pending task; nothing while a run is on.
    Q_INVOKABLE void runAll();
    /// The dialog for a new task; the view shows it and lets it go when it closes.
    Q_INVOKABLE movara::coaching::TaskDialogViewModel *newTaskDialog();
    /// The dialog for the task of the row; null while it is scheduled or running.
    Q_INVOKABLE movara::coaching::TaskDialogViewModel *editTaskDialog(int row);
    /// "Delete Task": asks, then removes the task; its preset stays in the library.
    Q_INVOKABLE void deleteTask(int row);
    /// "Delete" on a created preset: asks, deletes the preset, then removes the task.
    Q_INVOKABLE void deletePreset(int row);
    /// "Clear": removes the task at once; its preset stays.
    Q_INVOKABLE void clearTask(int row);

Q_SIGNALS:
    void stateChanged();

private:
    void reload();
    const BulkPresetCreation *taskAt(int row) const;

    BulkPresetCreationState &m_state;
    BulkPresetPageServices m_services;
    QString m_aiOffText;
};

} // namespace movara::coaching
