#pragma once

#include "models/tutor.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// The model behind one open lecture editor: a working copy of the lecture and the lecture as it was
/// opened, change detection over every edited field, saving (with the attachment's upload), deleting and
/// the question on leaving with unsaved changes.
class EditLectureState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lecture editor page")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(bool isIndexableForAI READ isIndexableForAI NOTIFY changed)
    Q_PROPERTY(bool isPublic READ isPublic NOTIFY changed)
    Q_PROPERTY(QStringList assignedUserIds READ assignedUserIds NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool isCopy READ isCopy CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY changed)
public:
    struct Services {
        std::function<std::optional<std::string>()> uid;
        std::function<int64_t()> nowMs;
        std::function<std::string()> newId;
        std::function<QFuture<Tutor>(const Tutor &lecture, bool finalizeLecture)> saveLecture;
        std::function<QFuture<void>(const Tutor &lecture)> deleteLecture;
        /// Uploads the local file, telling its progress (0 to 1), and fills the attachment's addresses.
        std::function<QFuture<void>(std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress)>
            uploadAttachment;
        /// Runs the task under the upload progress dialog with the message; the task reports its progress
        /// through the callback it is given. Without it the task runs without a dialog.
        std::function<QFuture<void>(std::function<QFuture<void>(std::function<double(double)>)> task, const QString &message)>
            withUploadProgress;
        /// Runs the work behind the spinner with the message.
        std::function<QFuture<void>(QFuture<void> work, const QString &message)> whileBusy;
        /// True to confirm.
        std::function<QFuture<bool>(const QString &title, const QString &text)> confirm;
        /// true save, false discard, none dismissed.
        std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
        std::function<void(const QString &message)> showError;
        std::function<void(const QString &message)> showSuccess;
        /// Closes the editor page.
        std::function<void()> close;
        /// Renames the lecture in the assistant's conversation; none until an assistant holds lectures.
        std::function<void(const std::string &from, const std::string &to)> replaceInConversationHistory;
        std::function<void(const std::string &message)> logSevere;
    };

    /// lecture: the one to edit, none for a new one.
    EditLectureState(std::optional<Tutor> lecture, Services services, QObject *parent = nullptr);
    ~EditLectureState() override;

    const Tutor &lecture() const { return m_lecture; }
    const std::optional<Tutor> &openedLecture() const { return m_openedLecture; }
    QString title() const;
    QString body() const;
    bool isIndexableForAI() const { return m_lecture.isIndexableForAI.value_or(false); }
    bool isPublic() const { return m_lecture.availability == std::optional<std::string>("public"); }
    QStringList assignedUserIds() const;
    bool isCopy() const { return m_isCopy; }
    bool isLoading() const { return m_isLoading; }
    QString titleError() const { return m_titleError; }
    QString bodyError() const { return m_bodyError; }

    /// Whether any edited field differs from the lecture as opened; a new lecture is compared with an empty
    /// one, so that typed work is never dropped without a question.
    bool hasChanges() const;

    Q_INVOKABLE void updateTitle(const QString &title);
    Q_INVOKABLE void updateBody(const QString &body);
    Q_INVOKABLE void updateIsIndexableForAI(bool value);
    Q_INVOKABLE void updateAvailability(bool isPublic);
    void updateAssignedUserIds(std::vector<std::string> ids);
    Q_INVOKABLE void removeAssignedUser(const QString &id);
    void updateAttachment(std::optional<FileAttachment> attachment);

    /// The save button: checks title and content, then saves.
    Q_INVOKABLE void onSave();
    QFuture<void> save();
    Q_INVOKABLE void onDelete();
    /// Whether the page may close now; asks first when there are changes.
    QFuture<bool> canPopScope();
    /// The back button: closes when canPopScope allows it.
    Q_INVOKABLE void requestClose();

    /// The lecture as the assistant sees it: stored once under a provisional id, then described.
    QFuture<QString> assistantContext();

Q_SIGNALS:
    void changed();

private:
    /// The baseline of change detection: the opened lecture, or the empty lecture a new one starts as.
    const Tutor &baseline() const { return m_openedLecture ? *m_openedLecture : m_emptyBaseline; }
    bool validate();
    /// Leaving without a save: the provisional record, if any, goes.
    QFuture<void> dropProvisional();

    Services m_services;
    Tutor m_lecture;
    std::optional<Tutor> m_openedLecture;
    Tutor m_emptyBaseline;
    bool m_isCopy = false;
    bool m_isLoading = true;
    QString m_titleError;
    QString m_bodyError;
};

} // namespace movara
