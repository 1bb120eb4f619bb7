#pragma once

#include "blocs/client.state.h"

#include <QString>

#include <functional>
#include <optional>

namespace movara {

class CommonDialogs;
class DialogStack;
class IFilePicker;
struct ExercisePresetListServices;

/// Where a standalone submission picks its exercise: the exercise library in pick mode.
class IPresetPicker {
public:
    virtual ~IPresetPicker() = default;
    /// The library on a page under the title; none when the page was left without a pick.
    virtual QFuture<std::optional<ExercisePreset>> pickPreset(const QString &title) = 0;
};

/// The exercise library in pick mode in a peek dialog: a tapped row is the pick; closing the dialog picks nothing.
class LibraryPresetPicker : public IPresetPicker {
public:
    LibraryPresetPicker(DialogStack &dialogs, std::function<ExercisePresetListServices()> services)
        : m_dialogs(dialogs), m_services(std::move(services))
    {
    }

    QFuture<std::optional<ExercisePreset>> pickPreset(const QString &title) override;

private:
    DialogStack &m_dialogs;
    std::function<ExercisePresetListServices()> m_services;
};

/// The App's side of a standalone submission: the preset picker, the progression selection page over the
/// window, the video from the file picker, the set dialog, the upload progress and spinner dialogs, the
/// retry question and the set's review page.
class AppStandaloneSubmissionUi : public IStandaloneSubmissionUi {
public:
    struct Services {
        CommonDialogs *dialogs = nullptr;
        IPresetPicker *presets = nullptr;
        IFilePicker *files = nullptr;
        std::function<void(const BaseExerciseWorkout &, const ExerciseSet &, const std::optional<MessageThread> &,
                           const std::optional<Message> &)>
            openSetPage;
        /// Whether the page that started the submission is still shown.
        std::function<bool()> isShown;
    };

    explicit AppStandaloneSubmissionUi(Services services) : m_services(std::move(services)) {}

    QFuture<std::optional<ExercisePreset>> pickPreset() override;
    QFuture<void> selectProgression(std::shared_ptr<BaseExerciseWorkout> exercise) override;
    QFuture<std::optional<std::string>> pickVideo() override;
    QFuture<bool> showSetInputDialog(std::shared_ptr<ExerciseSet> set, bool weighted) override;
    QFuture<void> showUploadProgressWhile(std::function<QFuture<void>(std::function<void(double)>)> task,
                                          const QString &message) override;
    QFuture<void> showSpinnerWhile(QFuture<void> work) override;
    QFuture<bool> offerRetry(const QString &error) override;
    void openExerciseSetPage(const BaseExerciseWorkout &exercise, const ExerciseSet &set,
                             const std::optional<MessageThread> &thread, const std::optional<Message> &message) override;
    bool isShown() const override;

private:
    Services m_services;
};

/// Runs a standalone submission over the App's dialogs and pages; the ui lives until the flow has ended.
QFuture<void> runStandaloneSubmission(AppStandaloneSubmissionUi::Services ui, const std::string &ownerUid,
                                      const User &owner, StandaloneSubmissionServices services);

} // namespace movara
