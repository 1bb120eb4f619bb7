#pragma once

#include "components/shared/media/single-file-input.view-model.h"
#include "components/shared/social/post/post-feed.list-model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {


/// The post editor: a new post or a copy of one being edited, its picture or video, a live preview, and
/// saving, which uploads what is still local and stores the post.
class CreatePostPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The page that opens the editor makes it.")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(bool showAddButtons READ showAddButtons NOTIFY changed)
    Q_PROPERTY(bool showFileInput READ showFileInput NOTIFY changed)
    Q_PROPERTY(movara::PostFeedModel *preview READ preview CONSTANT)
    Q_PROPERTY(movara::SingleFileInputViewModel *fileInput READ fileInput CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    struct Services {
        std::function<std::optional<std::string>()> uid;
        std::function<int64_t()> nowMs;
        /// A picked local file's path; none when the user cancelled.
        std::function<QFuture<std::optional<QString>>()> pickImage;
        std::function<QFuture<std::optional<QString>>()> pickVideo;
        /// Uploads the attachment's local file and fills its address, reporting progress from 0 to 1.
        std::function<QFuture<void>(std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress)>
            uploadAttachment;
        /// Puts a local file under the name in the signed-in user's folder; its download address.
        std::function<QFuture<std::string>(const QString &localPath, const std::string &name)> uploadFile;
        std::function<QFuture<void>(const Post &post)> addPost;
        /// Runs the save under the progress dialog ("Uploading..."), which closes either way.
        std::function<QFuture<void>(std::function<QFuture<void>(std::function<double(double)>)> task)> withProgress;
        std::function<void(const QString &error)> showError;
        /// Closes the editor with the saved post, or with none when the user leaves without saving.
        std::function<void(const std::optional<Post> &saved)> close;
        PostFeedModel::Services feed;
        /// Sets up the single-file input (the file picker it uses).
        std::function<void(SingleFileInputViewModel &input)> prepareFileInput;
    };

    /// Edits a copy of the post, or a new empty post of the signed-in user without one.
    CreatePostPageViewModel(std::optional<Post> post, Services services, QObject *parent = nullptr);
    ~CreatePostPageViewModel() override;

    QString title() const;
    void setTitle(const QString &title);
    QString body() const;
    void setBody(const QString &body);
    QString titleError() const { return m_titleError; }
    bool showAddButtons() const;
    bool showFileInput() const { return !showAddButtons(); }
    PostFeedModel *preview() { return &m_preview; }
    SingleFileInputViewModel *fileInput() { return m_fileInput.get(); }
    bool saving() const { return m_saving; }
    const Post &post() const { return m_post; }

    Q_INVOKABLE void addImage();
    Q_INVOKABLE void addVideo();
    /// Validates, uploads and stores the post, then closes the editor with it.
    Q_INVOKABLE void save();
    /// Leaves without saving: the post being edited is discarded.
    Q_INVOKABLE void cancel();

    /// The name a picked picture or video is stored under in the user's folder: the title enters as text
    /// only, so that the file always lands directly in "uploads".
    static std::string postUploadName(const std::string &title, int64_t nowMs);

signals:
    void changed();

private:
    QFuture<void> upload(std::shared_ptr<Post> saving, std::function<double(double)> progress);
    void previewChanged();

    Services m_services;
    Post m_post;
    PostFeedModel m_preview;
    std::unique_ptr<SingleFileInputViewModel> m_fileInput;
    QString m_titleError;
    bool m_saving = false;
};

} // namespace movara
