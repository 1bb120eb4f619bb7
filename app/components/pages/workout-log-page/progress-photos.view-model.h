#pragma once

#include "models/progress-media.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QPromise>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ProgressMediaState;

/// Where a progress photo comes from, in the order the source sheet offers them.
enum class ProgressPhotoSource { camera, galleryImage, galleryVideo };

/// The longest caption a progress photo keeps.
inline constexpr int kProgressPhotoCaptionLength = 200;

/// The caption as stored: trimmed, at most the longest caption, none when nothing is left.
std::optional<std::string> progressPhotoCaption(const QString &text);

/// The dialogs and pickers of adding and deleting progress photos.
class IProgressPhotosUi {
public:
    virtual ~IProgressPhotosUi() = default;
    /// The source sheet; none when it was closed without a choice.
    virtual QFuture<std::optional<ProgressPhotoSource>> chooseSource() = 0;
    /// The picked file; none when the picker gave none. Fails when picking failed (there is no camera here).
    virtual QFuture<std::optional<std::filesystem::path>> pickFile(ProgressPhotoSource source) = 0;
    /// The caption dialog: the field's text when saved (possibly empty), none when cancelled or dismissed.
    virtual QFuture<std::optional<QString>> promptCaption() = 0;
    /// Runs the upload under a progress dialog showing the text.
    virtual QFuture<ProgressMedia> uploadWithProgress(
        const std::function<QFuture<ProgressMedia>(std::function<void(double)>)> &task, const QString &text) = 0;
    /// True only when the deletion was confirmed.
    virtual QFuture<std::optional<bool>> confirmDelete() = 0;
    /// The standard error dialog.
    virtual void showError() = 0;
};

/// The progress photos and videos of one finished workout: the signed-in athlete's media of the workout,
/// newest first as the holder streams them (also those added elsewhere), adding one with a caption and
/// deleting one. The list keeps nothing of its own beyond the holder's latest value.
class ProgressPhotosViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workout log makes the progress photos of its workout.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, AttachmentRole, CaptionRole, DocPathRole };

    struct Services {
        ProgressMediaState *state = nullptr;
        std::shared_ptr<IProgressPhotosUi> ui;
        std::function<std::optional<std::string>()> signedInUid;
    };

    ProgressPhotosViewModel(Services services, std::string workoutId, std::optional<std::string> workoutName,
                            QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_media.size()); }
    QString title() const;
    QString emptyText() const;
    bool isBusy() const { return m_busy; }
    const std::vector<ProgressMedia> &media() const { return m_media; }

    /// Source, file, caption, then the upload; settles when the flow is over, whichever way it ended.
    QFuture<void> pickAndUpload();
    /// Asks, then deletes the media of the row; settles when the flow is over.
    QFuture<void> confirmDelete(int row);
    Q_INVOKABLE void add() { pickAndUpload(); }
    Q_INVOKABLE void remove(int row) { confirmDelete(row); }

signals:
    void countChanged();
    void busyChanged();

private:
    void follow();
    void sync(const std::vector<ProgressMedia> &latest);
    void upload(std::filesystem::path file, ProgressPhotoSource source, std::optional<std::string> caption,
                std::shared_ptr<QPromise<void>> done);
    void setBusy(bool busy);

    Services m_services;
    std::string m_workoutId;
    std::optional<std::string> m_workoutName;
    std::string m_key;
    std::vector<ProgressMedia> m_media;
    bool m_busy = false;
};

} // namespace movara
