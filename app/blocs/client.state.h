#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ListenerRegistration;
class MessageThreadState;

/// A coach's page of one client: the client's user record (a placeholder until it has loaded), the client's
/// programs kept current by a listener (three placeholders before the first snapshot), the client's
/// allowance of set-review submissions, and a new program started for the client. Notifies `changed`.
class ClientState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The client page makes its client state.")
public:
    using SchedulesListener = std::function<void(const std::vector<SchedulePtr> &)>;

    struct Services {
        /// None for a user that does not exist or cannot be loaded.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<std::unique_ptr<ListenerRegistration>(const std::string &uid, SchedulesListener)> listenSchedules;
        /// Merges the user into the stored user document.
        std::function<QFuture<void>(const User &user)> updateUser;

        static Services live();
    };

    /// Loads the client given by record or uid (one of the two names the client) and listens to the
    /// client's programs.
    ClientState(std::optional<User> user, std::optional<std::string> uid, Services services, QObject *parent = nullptr);
    /// Ends the listener of the client's programs.
    ~ClientState() override;

    const User &user() const { return m_user; }
    const std::string &userId() const { return m_userId; }
    const std::vector<SchedulePtr> &schedules() const { return m_schedules; }
    /// Whether the programs shown are still the placeholders.
    bool schedulesLoading() const { return m_schedulesLoading; }

    /// A new program for the client, started, not stored yet.
    SequentialSchedule createScheduleForClient() const;
    /// Sets the client's allowance and stores the user; a failed write puts the old value back, notifies,
    /// and passes the failure on.
    QFuture<void> setAllowedReviewSubmissions(std::optional<int64_t> value);

signals:
    void changed();

private:
    void init(std::optional<std::string> uid);
    void listenClientSchedules();

    User m_user;
    std::string m_userId;
    std::vector<SchedulePtr> m_schedules;
    bool m_schedulesLoading = true;
    Services m_services;
    std::unique_ptr<ListenerRegistration> m_schedulesListener;
};

/// What a set typed into the set dialog says: the value, or the fixed text to show under the field.
struct SetInputEntry {
    std::optional<double> value;
    /// "Required" for an empty entry, "Enter a number" for one that is no number or breaks the field's rule.
    QString error;
};
/// Reads an entry of the set dialog: a number with a comma or a point as its decimal mark, at least 0;
/// the repetitions also whole.
SetInputEntry readSetInput(const QString &text, bool whole);
/// The set dialog's prefilled texts: the repetitions without decimals, the weight with one.
QString setInputRepsText(const ExerciseSet &set);
QString setInputWeightText(const ExerciseSet &set);

/// The steps of a standalone set submission that need the user or the screen; the App's pages and dialogs,
/// or a test's fake.
class IStandaloneSubmissionUi {
public:
    virtual ~IStandaloneSubmissionUi() = default;
    /// The exercise preset library in pick mode under "Select Exercise"; none when left without a pick.
    virtual QFuture<std::optional<ExercisePreset>> pickPreset() = 0;
    /// The progression selection page for the exercise; settles when it closes.
    virtual QFuture<void> selectProgression(std::shared_ptr<BaseExerciseWorkout> exercise) = 0;
    /// The video of the set; none when nothing was picked.
    virtual QFuture<std::optional<std::string>> pickVideo() = 0;
    /// The set dialog over the set; true when the numbers were confirmed, and the set holds them then.
    virtual QFuture<bool> showSetInputDialog(std::shared_ptr<ExerciseSet> set, bool weighted) = 0;
    /// Runs the upload under the progress dialog "Uploading video..."; the task reports its progress.
    virtual QFuture<void> showUploadProgressWhile(std::function<QFuture<void>(std::function<void(double)>)> task,
                                                  const QString &message) = 0;
    virtual QFuture<void> showSpinnerWhile(QFuture<void> work) = 0;
    /// The failed chat message's error with "Try Again"; true when the user asked to try again.
    virtual QFuture<bool> offerRetry(const QString &error) = 0;
    /// The set's review page.
    virtual void openExerciseSetPage(const BaseExerciseWorkout &exercise, const ExerciseSet &set,
                                     const std::optional<MessageThread> &thread, const std::optional<Message> &message) = 0;
    /// Whether the page that started the flow is still shown; the flow stops silently once it is not.
    virtual bool isShown() const = 0;
};

class PresetCache;

/// Where a standalone submission stores and sends; live() is the App's back end, its presets and message
/// threads.
struct StandaloneSubmissionServices {
    std::function<std::optional<std::string>()> signedInUid;
    /// The preset's values on the new exercise.
    std::function<QFuture<std::shared_ptr<BaseExerciseWorkout>>(std::shared_ptr<BaseExerciseWorkout>, const ExercisePreset &)>
        applyPreset;
    std::function<MessageThreadState *()> messageThreads;
    /// Uploads the attachment's local file and fills its addresses.
    std::function<QFuture<void>(std::shared_ptr<FileAttachment>, std::function<void(double)> onProgress)> upload;
    std::function<QFuture<void>(const std::string &ownerUid, const BaseExerciseWorkout &exercise)> pushExerciseEntry;
    std::function<std::string()> newId;
    std::function<int64_t()> nowMs;

    static StandaloneSubmissionServices live(PresetCache &presets);
};

/// Records one set outside a workout: a preset picked from the library, its progression, a video and the
/// set's numbers; stores it as a logged exercise of its owner and, when the owner has a coach and there is
/// a thread with the owner, posts it into that chat as the owner's submission; then opens its review. The
/// owner is the client on a coach's client page and the signed-in user otherwise. Stops silently at a step
/// the user leaves, or once the page is gone; a failed upload or store write ends it with the failure. A
/// failed chat message leaves the stored entry and offers to try again, which sends the same message.
QFuture<void> submitStandaloneExercise(IStandaloneSubmissionUi &ui, const std::string &ownerUid, const User &owner,
                                       StandaloneSubmissionServices services);

/// The set dialog of a standalone submission: true when the user confirmed the set's numbers.
QFuture<bool> showSetInputDialog(IStandaloneSubmissionUi &ui, std::shared_ptr<ExerciseSet> set, bool weighted);

} // namespace movara
