#pragma once

#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/preset-availability-settings.view-model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class AssistantPageContext;
class EditBaseExerciseInfoInputViewModel;
class EditExercisePresetConfigViewModel;
class ExercisePreset;
class SingleFileInputViewModel;

/// What the preset editor reads, stores and shows beyond itself.
struct EditExercisePresetPageServices {
    /// A busy dialog (a spinner, or an upload's progress bar) that the page closes when the work ends.
    struct Busy {
        std::function<void(double)> progress;
        std::function<void()> close;
    };

    /// The stored preset by id, cache first; null when there is none.
    std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
    std::function<QFuture<std::shared_ptr<ExercisePreset>>(const ExercisePreset &preset, bool finalizePreset)> addOrUpdatePreset;
    std::function<QFuture<void>(const std::string &id)> deletePreset;
    /// Uploads the local preview media of the preset and of its progressions, pointing them at the uploads.
    std::function<QFuture<void>(std::shared_ptr<ExercisePreset> preset, std::function<void(double)> progress)> uploadPreviews;
    std::function<std::optional<std::string>()> userId;
    /// From the signed-in user's document.
    std::function<bool()> isCoach;
    std::function<bool()> isDevUser;

    /// "Save changes?": true for Save, false for Discard, none when dismissed.
    std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
    /// Cancel and Confirm: true only for Confirm.
    std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message)> confirm;
    std::function<Busy(const QString &message, bool withProgress)> showBusy;
    std::function<void(const QString &message)> showError;
    std::function<void()> showNotSignedIn;
    std::function<void(const QString &message)> showSuccess;
    /// Closes the page, with the edited preset when it is handed back.
    std::function<void(std::optional<ExercisePreset> result)> close;
    /// The preset's page over the unsaved working copy.
    std::function<void(const ExercisePreset &preset)> openPreview;
    PresetAvailabilitySettingsViewModel::PickUsers pickUsers;
    EditBaseExerciseProgressionInputViewModel::EditProgression editProgression;
    /// Makes the media input the page shows.
    std::function<SingleFileInputViewModel *(QObject *parent)> makeFileInput;

    std::function<void(const std::string &from, const std::string &to)> replaceInConversationHistory;
};

/// How the editor was opened.
struct EditExercisePresetPageOptions {
    /// None for a new preset.
    std::shared_ptr<const ExercisePreset> initialPreset;
    bool isDuplicating = false;
    /// False: the done button hands the edited preset back and nothing is stored.
    bool updateOnSave = true;
    /// One level of another preset: never copied or reloaded, and without a progression list.
    bool isProgression = false;
};

/// The page on which one exercise preset is created, edited, copied and deleted, or one progression of a
/// preset is edited for its opener. It edits its own copy: another user's preset, or one opened for
/// duplicating, becomes the user's own copy with a new id. Leaving with changes (the copy's JSON text
/// against the opened preset's) asks first. While the assistant works on it, the copy is stored under a
/// provisional id, which saving finalises and discarding deletes.
class EditExercisePresetPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/edit-exercise-preset-config.view-model.h")
    Q_MOC_INCLUDE("components/shared/media/single-file-input.view-model.h")
    Q_MOC_INCLUDE("components/pages/ai-assistant-page/assistant-page-context.h")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loaded)
    Q_PROPERTY(bool isProgression READ isProgression CONSTANT)
    Q_PROPERTY(bool isProvisional READ isProvisional NOTIFY provisionalChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString presetId READ presetId NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(bool showAvailability READ showAvailability NOTIFY loaded)
    Q_PROPERTY(QString assistantContextLabel READ assistantContextLabel NOTIFY nameChanged)
    /// What the assistant's button over the page hands its conversation; null for a progression, which is
    /// part of its preset and never stored on its own.
    Q_PROPERTY(movara::AssistantPageContext *assistantPageContext READ assistantPageContext CONSTANT)
    Q_PROPERTY(movara::EditExercisePresetConfigViewModel *config READ config NOTIFY inputsChanged)
    Q_PROPERTY(movara::PresetAvailabilitySettingsViewModel *availability READ availability NOTIFY inputsChanged)
    Q_PROPERTY(movara::EditBaseExerciseInfoInputViewModel *info READ info NOTIFY inputsChanged)
    /// Null for a progression.
    Q_PROPERTY(movara::EditBaseExerciseProgressionInputViewModel *progressions READ progressions NOTIFY inputsChanged)
    Q_PROPERTY(movara::SingleFileInputViewModel *preview READ preview NOTIFY inputsChanged)
public:
    static constexpr const char *kProvisionalPrefix = "provisional-";

    EditExercisePresetPageViewModel(EditExercisePresetPageServices services, EditExercisePresetPageOptions options,
                                    QObject *parent = nullptr);
    ~EditExercisePresetPageViewModel() override;

    bool isLoading() const { return m_isLoading; }
    bool isProgression() const { return m_options.isProgression; }
    bool isProvisional() const;
    QString name() const;
    QString presetId() const;
    QString nameError() const { return m_nameError; }
    bool showAvailability() const;
    QString assistantContextLabel() const;
    AssistantPageContext *assistantPageContext() const { return m_assistantPageContext; }
    EditExercisePresetConfigViewModel *config() const { return m_config; }
    PresetAvailabilitySettingsViewModel *availability() const { return m_availability; }
    EditBaseExerciseInfoInputViewModel *info() const { return m_info; }
    EditBaseExerciseProgressionInputViewModel *progressions() const { return m_progressions; }
    SingleFileInputViewModel *preview() const { return m_preview; }
    /// The working copy (the placeholder while loading).
    const ExercisePreset &preset() const { return *m_preset; }

    /// Every change of the name field.
    Q_INVOKABLE void setName(const QString &name);
    /// The done button.
    Q_INVOKABLE void onSave();
    Q_INVOKABLE void onSaveAsNew();
    Q_INVOKABLE void onDelete();
    Q_INVOKABLE void openPreview();
    /// A back navigation: closes the page at once when nothing changed, else asks.
    Q_INVOKABLE void leave();

    /// Uploads the media and stores the preset; true once it is stored.
    QFuture<bool> save();
    /// What the assistant is told before each request; stores the copy as provisional first.
    QFuture<QString> assistantContext();
    /// An assistant reply that named exercises: the stored copy (which the assistant may have changed)
    /// replaces the working one; the name field keeps its text.
    void assistantReplied(bool isExercisePreset);

signals:
    void loaded();
    void nameChanged();
    void nameErrorChanged();
    void provisionalChanged();
    void inputsChanged();

private:
    void init();
    void setWorking(std::shared_ptr<ExercisePreset> preset);
    void rebuildInputs();
    bool validate();
    void finishSave(bool stored);
    bool hasChanges() const;

    EditExercisePresetPageServices m_services;
    EditExercisePresetPageOptions m_options;
    std::shared_ptr<ExercisePreset> m_preset;
    /// What leaving compares with: the opened preset as opening prepared it, before any copy was made of it;
    /// none for a new preset, which always counts as changed.
    std::shared_ptr<const ExercisePreset> m_baseline;
    bool m_isLoading = true;
    QString m_nameError;
    bool m_nameEdited = false;
    EditExercisePresetConfigViewModel *m_config = nullptr;
    PresetAvailabilitySettingsViewModel *m_availability = nullptr;
    EditBaseExerciseInfoInputViewModel *m_info = nullptr;
    EditBaseExerciseProgressionInputViewModel *m_progressions = nullptr;
    SingleFileInputViewModel *m_preview = nullptr;
    AssistantPageContext *m_assistantPageContext = nullptr;
};

} // namespace movara
