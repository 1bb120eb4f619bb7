#pragma once

#include "blocs/client.state.h"

#include <QString>

#include <functional>
#include <optional>

namespace movara {

class CommonDialogs;
class DialogStack;
class IFilePicker;

/// Where a standalone submission picks its exercise: the exercise library in pick mode.
class IPresetPicker {
public:
    virtual ~IPresetPicker() = default;
    /// The library on a page under the title; none when the page was left without a pick.
    virtual QFuture<std::optional<ExercisePreset>> pickPreset(const QString &title) = 0;
};

/// Stands for the exercise library until that page is built: a peek dialog that names the page to come
/// and settles with no preset when it is closed.
class StandInPresetPicker : public IPresetPicker {
public:
    explicit StandInPresetPicker(DialogStack &dialogs) : m_dialogs(dialogs) {}

    QFuture<std::optional<ExercisePreset>> pickPreset(const QString &title) override;

    /// The page the library comes with.
    static QString comesWith();

private:
    DialogStack &m_dialogs;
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
