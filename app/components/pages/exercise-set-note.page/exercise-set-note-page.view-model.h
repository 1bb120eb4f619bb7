#pragma once

#include "blocs/chat-thread.state.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include "components/pages/exercise-set-note.page/ai-review.view-model.h"
#include "components/pages/exercise-set-note.page/exercise-review.state.h"
#include "components/pages/exercise-set-note.page/mistakes-review.view-model.h"
#include "components/pages/exercise-set-note.page/snapshot-strip.view-model.h"
#include "components/shared/media/video-edit.page-model.h"
#include "components/shared/social/message-form.view-model.h"
#include "models/user.model.h"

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
#include <vector>

namespace movara {

class CommonDialogs;

/// The page of one recorded set that athlete and coach share: which form it takes (loading, not found,
/// before submission, submitted), the title, the set header, the note, the video on screen, the options
/// menu with its actions and the coach's feedback (`handleSubmit`). It owns the set's review state, the
/// reply form and the chat state of the review's thread.
class ExerciseSetNotePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the set note page's model.")
    Q_PROPERTY(movara::ExerciseReviewState *state READ state CONSTANT)
    Q_PROPERTY(movara::MessageFormViewModel *form READ form CONSTANT)
    Q_PROPERTY(movara::AiReviewViewModel *ai READ ai CONSTANT)
    Q_PROPERTY(movara::MistakesReviewViewModel *mistakes READ mistakes CONSTANT)
    Q_PROPERTY(movara::SnapshotStripViewModel *snapshots READ snapshots CONSTANT)
    Q_PROPERTY(movara::ChatThreadState *chatState READ chatState NOTIFY changed)
    /// The conversation of the review's thread as the chat column shows it, opened at the submission; null
    /// without a thread.
    Q_PROPERTY(movara::ChatPageModel *chatPage READ chatPage NOTIFY changed)
    /// A submitted set's wide page with a thread, unless it is a quick look: the conversation beside it.
    Q_PROPERTY(bool showsChatColumn READ showsChatColumn NOTIFY changed)
    /// The narrow form's card of the thread, for an athlete with a coach, a coach's review or an answered set.
    Q_PROPERTY(bool showsThreadPreview READ showsThreadPreview NOTIFY changed)
    /// The review's thread; empty without one.
    Q_PROPERTY(QString threadId READ threadId NOTIFY changed)
    /// The other partner of the thread; empty while not yet loaded.
    Q_PROPERTY(QString threadPartnerUid READ threadPartnerUid NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    /// The page's texts by their keys under "app.exerciseSetNotePage".
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(bool isPeek READ isPeek CONSTANT)
    /// The width of the screen and of the page itself; the page sets them as they change.
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY changed)
    Q_PROPERTY(double pageWidth READ pageWidth WRITE setPageWidth NOTIFY changed)
    Q_PROPERTY(bool showAppBar READ showAppBar NOTIFY changed)
    Q_PROPERTY(bool isNarrow READ isNarrow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isSubmitted READ isSubmitted NOTIFY changed)
    Q_PROPERTY(bool isCoachView READ isCoachView NOTIFY changed)
    Q_PROPERTY(bool showsReviewTools READ showsReviewTools NOTIFY changed)
    /// The AI review views and the mistake selection beside the video, not under it.
    Q_PROPERTY(bool showsReviewColumn READ showsReviewColumn NOTIFY changed)
    /// On a narrow page the coach's mistake selection is a tile that opens it in a dialog.
    Q_PROPERTY(bool showsMistakesPreview READ showsMistakesPreview NOTIFY changed)
    /// On a narrow page the coach's reply form stays in view below the scrolling content.
    Q_PROPERTY(bool showsReplyFooter READ showsReplyFooter NOTIFY changed)
    /// Maps of "value", "text" and "icon", in the menu's order.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY changed)
    Q_PROPERTY(int setNumber READ setNumber NOTIFY changed)
    Q_PROPERTY(bool isSetCompleted READ isSetCompleted NOTIFY changed)
    Q_PROPERTY(QString exerciseName READ exerciseName NOTIFY changed)
    Q_PROPERTY(QString setText READ setText NOTIFY changed)
    /// Empty without a resistance band.
    Q_PROPERTY(QString resistanceBandColor READ resistanceBandColor NOTIFY changed)
    /// The quoted note of a submitted set; empty when there is none to show.
    Q_PROPERTY(QString noteBoxText READ noteBoxText NOTIFY changed)
    Q_PROPERTY(QString noteText READ noteText NOTIFY changed)
    Q_PROPERTY(QString noteHint READ noteHint CONSTANT)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY changed)
    /// The set may still take a video (the menu's "Attach Video").
    Q_PROPERTY(bool canAttachVideo READ canAttachVideo NOTIFY changed)
    Q_PROPERTY(bool isResolvingVideo READ isResolvingVideo NOTIFY videoChanged)
    /// Empty when no video can be shown.
    Q_PROPERTY(QString videoLocation READ videoLocation NOTIFY videoChanged)
    Q_PROPERTY(bool videoIsFile READ videoIsFile NOTIFY videoChanged)
    Q_PROPERTY(bool showsPendingMessage READ showsPendingMessage NOTIFY changed)
    Q_PROPERTY(bool showsClosedMessage READ showsClosedMessage NOTIFY changed)
    Q_PROPERTY(QString closedText READ closedText NOTIFY changed)
    /// The coach's answer shown to the athlete; empty when none is shown.
    Q_PROPERTY(QString coachFeedback READ coachFeedback NOTIFY changed)
public:
    enum Status { Loading, NotFound, BeforeSubmission, Submitted };
    Q_ENUM(Status)

    /// Under this width the screen hides the app bar over a video, and the page lays out in one column.
    static constexpr double kSmallScreenWidth = 992;

    struct Inputs {
        ExerciseReviewState::Inputs review;
        bool isPeek = false;
        /// Takes the set back after its video was attached, trimmed or deleted; none when nobody holds it.
        std::function<void(const ExerciseSet &set)> onSetChanged;
    };

    struct Services {
        ExerciseReviewState::Services review;
        std::function<std::optional<User>()> signedInUser;
        bool isCoachingPlatform = true;
        std::function<QFuture<void>(const std::string &owner, const BaseExerciseWorkout &exercise)> pushExerciseEntry;
        /// One picked video as attachments; empty when nothing was picked.
        std::function<QFuture<std::vector<FileAttachment>>()> pickVideo;
        std::function<void(const FileAttachment::LocalFile &file)> removeLocalFile;
        std::function<bool(const FileAttachment::LocalFile &file)> fileExists;
        std::function<QFuture<void>(const std::string &videoId)> deleteSignedVideo;
        std::function<QFuture<void>(const std::string &videoId)> deleteLegacyVideo;
        std::function<QFuture<std::optional<std::string>>(const FileAttachment &)> resolvePlaybackUrl;
        /// The device setting that keeps recordings.
        std::function<bool()> storeVideoRecordings;
        /// Tells the list of entries above the page, when there is one.
        std::function<void(const BaseExerciseWorkout &exercise)> updateEntry;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        std::function<void(const std::string &workoutThreadId)> openWorkoutLog;
        std::function<void()> closePage;
        std::function<ChatThreadState *(const MessageThread &thread, const std::optional<Message> &submission,
                                        QObject *parent)>
            makeChatThreadState;
        CommonDialogs *dialogs = nullptr;
        /// Where trimmed recordings are kept ("set-recordings" in the cache folder).
        QString setRecordingsFolder;
        /// Where the coach's edited reply videos wait for their upload with the reply.
        QString editedVideosFolder;
        std::function<qint64()> nowMs;
    };

    ExerciseSetNotePageViewModel(Services services, Inputs inputs, QObject *parent = nullptr);
    ~ExerciseSetNotePageViewModel() override;

    ExerciseReviewState *state() const { return m_state; }
    MessageFormViewModel *form() const { return m_form; }
    AiReviewViewModel *ai() const { return m_ai; }
    MistakesReviewViewModel *mistakes() const { return m_mistakes; }
    SnapshotStripViewModel *snapshots() const { return m_snapshots; }
    ChatThreadState *chatState() const { return m_chatState; }
    ChatPageModel *chatPage() const { return m_chatPage; }
    bool showsChatColumn() const;
    bool canAttachVideo() const;
    bool showsThreadPreview() const;
    QString threadPartnerUid() const;
    QString threadId() const;
    Status status() const;
    QVariantMap texts() const;
    bool isPeek() const { return m_inputs.isPeek; }
    double screenWidth() const { return m_screenWidth; }
    void setScreenWidth(double width);
    double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double width);
    bool showAppBar() const;
    bool isNarrow() const { return m_pageWidth < kSmallScreenWidth; }
    QString title() const;
    bool isSubmitted() const;
    bool isCoach() const;
    bool isCoachView() const { return isCoach() && isSubmitted(); }
    bool showsReviewTools() const { return isCoachView() && !m_inputs.isPeek; }
    /// A coach's page that is wide enough, a quick look included.
    bool showsReviewColumn() const { return isCoachView() && !isNarrow(); }
    bool showsMistakesPreview() const { return showsReviewTools() && isNarrow(); }
    bool showsReplyFooter() const { return showsReviewTools() && isNarrow(); }
    QVariantList menuEntries() const;
    /// The set's place in its exercise, from 1; 0 for a set not in the list.
    int setNumber() const;
    bool isSetCompleted() const;
    QString exerciseName() const;
    QString setText() const;
    QString resistanceBandColor() const;
    QString noteBoxText() const;
    QString noteText() const;
    QString noteHint() const;
    bool hasVideo() const;
    bool isResolvingVideo() const { return m_resolvingVideo; }
    QString videoLocation() const { return m_videoLocation; }
    bool videoIsFile() const { return m_videoIsFile; }
    bool showsPendingMessage() const;
    bool showsClosedMessage() const;
    QString closedText() const;
    QString coachFeedback() const;

    /// The menu's entries by their "value".
    Q_INVOKABLE void activateMenuEntry(const QString &value);
    /// The note field's text, written into the set at once (the entry is saved by whoever saves it).
    Q_INVOKABLE void setNote(const QString &text);
    Q_INVOKABLE void close();
    /// The coach's "Edit video": the trimming page on the video on screen; its result joins the reply as a
    /// video attachment.
    Q_INVOKABLE void editReplyVideo();
    /// Sends the coach's feedback: closes the submission and writes the entry, and sends the reply into the
    /// thread when there is one. A failed write or send puts the set back as it was, so that the coach can
    /// send again; the reply stays in the form.
    QFuture<void> handleSubmit(const Message &message);

signals:
    void changed();
    void videoChanged();

private:
    void onStateChanged();
    void syncChatState();
    void resolveVideoSource();
    void attachVideo();
    void trimVideo();
    void deleteVideo();
    QFuture<void> runDeletion();
    /// Redraws the page and gives the set with its changed video back to whoever holds it.
    void giveSetBack();
    std::optional<Message> answerMessage() const;
    std::optional<std::string> signedInUid() const;

    Services m_services;
    Inputs m_inputs;
    ExerciseReviewState *m_state = nullptr;
    MessageFormViewModel *m_form = nullptr;
    AiReviewViewModel *m_ai = nullptr;
    MistakesReviewViewModel *m_mistakes = nullptr;
    SnapshotStripViewModel *m_snapshots = nullptr;
    QPointer<ChatThreadState> m_chatState;
    QPointer<ChatPageModel> m_chatPage;
    double m_screenWidth = 1280;
    double m_pageWidth = 1280;
    QString m_videoKey;
    QString m_videoLocation;
    bool m_videoIsFile = false;
    bool m_resolvingVideo = false;
    int m_videoResolution = 0;
};

} // namespace movara
