#include "components/pages/create-post-page/create-post-page.view-model.h"

#include "components/shared/media/single-file-input.view-model.h"
#include "components/shared/social/community-texts.singleton.h"
#include "models/file-attachment.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

/// Continues a save step on the interface thread; a failure skips to the end.
template <typename T, typename F> auto step(QFuture<T> future, F next)
{
    return future.then(continuationAnchor(), std::move(next)).unwrap();
}

} // namespace

CreatePostPageViewModel::CreatePostPageViewModel(std::optional<Post> post, Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_preview(m_services.feed),
      m_fileInput(std::make_unique<SingleFileInputViewModel>())
{
    if (post) {
        // Through the JSON form, so that edits stay here until saved; the local marks start cleared.
        m_post = Post::fromJson(post->toJson());
        m_post.id = post->id;
    } else {
        m_post = Post::empty(m_services.uid().value_or(""));
        m_post.postedAt = m_services.nowMs();
    }
    m_fileInput->setAllowVideo(true);
    m_fileInput->setAllowYoutube(false);
    m_fileInput->setShowTutorialToggle(false);
    if (m_services.prepareFileInput)
        m_services.prepareFileInput(*m_fileInput);
    m_fileInput->setAttachment(m_post.attachment);
    m_fileInput->setOnAttachmentChanged([this](const std::optional<FileAttachment> &attachment) {
        m_post.attachment = attachment;
        previewChanged();
    });
    m_preview.setPosts({m_post});
}

CreatePostPageViewModel::~CreatePostPageViewModel() = default;

QString CreatePostPageViewModel::title() const
{
    return QString::fromStdString(m_post.title.value_or(""));
}

void CreatePostPageViewModel::setTitle(const QString &title)
{
    if (this->title() == title)
        return;
    m_post.title = title.toStdString();
    if (!title.isEmpty())
        m_titleError.clear();
    previewChanged();
}

QString CreatePostPageViewModel::body() const
{
    return QString::fromStdString(m_post.body.value_or(""));
}

void CreatePostPageViewModel::setBody(const QString &body)
{
    if (this->body() == body)
        return;
    m_post.body = body.toStdString();
    previewChanged();
}

bool CreatePostPageViewModel::showAddButtons() const
{
    return m_post.imageUrl.value_or("").empty() && m_post.videoUrl.value_or("").empty();
}

void CreatePostPageViewModel::previewChanged()
{
    m_preview.setPosts({m_post});
    emit changed();
}

void CreatePostPageViewModel::addImage()
{
    whenDone(
        this, m_services.pickImage(),
        [this](const std::optional<QString> &path) {
            if (!path)
                return;
            m_post.imageUrl = path->toStdString();
            m_post.isLocalImage = true;
            previewChanged();
        },
        [](const std::exception &) {});
}

void CreatePostPageViewModel::addVideo()
{
    whenDone(
        this, m_services.pickVideo(),
        [this](const std::optional<QString> &path) {
            if (!path)
                return;
            m_post.videoUrl = path->toStdString();
            m_post.isLocalVideo = true;
            previewChanged();
        },
        [](const std::exception &) {});
}

std::string CreatePostPageViewModel::postUploadName(const std::string &title, int64_t nowMs)
{
    std::string safe;
    for (size_t i = 0; i < title.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        if (c == '.' && i + 1 < title.size() && title[i + 1] == '.') {
            safe += '_';
            ++i;
        } else if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) {
            safe += '_';
        } else {
            safe += char(c);
        }
    }
    return "uploads/post_" + safe + "_" + std::to_string(nowMs);
}

void CreatePostPageViewModel::save()
{
    if (m_saving)
        return;
    if (m_post.title.value_or("").empty()) {
        m_titleError = CommunityTexts::titleRequired();
        emit changed();
        return;
    }
    m_titleError.clear();
    m_saving = true;
    emit changed();
    auto saving = std::make_shared<Post>(m_post);
    whenDone(
        this, m_services.withProgress([this, saving](std::function<double(double)> progress) {
            return step(upload(saving, std::move(progress)), [s = m_services, saving] {
                saving->editedAt = s.nowMs();
                saving->beforeEdit = saving->toJson().dump();
                return s.addPost(*saving);
            });
        }),
        [this, saving] {
            m_saving = false;
            m_post = *saving;
            emit changed();
            m_services.close(m_post);
        },
        [this](const std::exception &error) {
            // The editor keeps the post as it was before saving, local marks included, for another try.
            log().warning(std::string("Saving the post failed: ") + error.what());
            m_saving = false;
            emit changed();
            m_services.showError(QString::fromUtf8(error.what()));
        });
}

void CreatePostPageViewModel::cancel()
{
    if (!m_saving)
        m_services.close(std::nullopt);
}

QFuture<void> CreatePostPageViewModel::upload(std::shared_ptr<Post> saving, std::function<double(double)> progress)
{
    const Services s = m_services;
    QFuture<void> attachment = QtFuture::makeReadyFuture();
    if (saving->attachment && saving->attachment->hasLocalFile()) {
        auto file = std::make_shared<FileAttachment>(*saving->attachment);
        attachment = step(s.uploadAttachment(file, [progress](double value) { progress(value); }), [saving, file] {
            saving->attachment = *file;
            // The attachment's address wins over a picked file of the same kind, which is then not uploaded.
            if (file->fileType == "image") {
                saving->imageUrl = file->fileUrl;
                saving->isLocalImage = false;
            } else if (file->fileType == "video") {
                saving->videoUrl = file->fileUrl;
                saving->isLocalVideo = false;
            }
            return QtFuture::makeReadyFuture();
        });
    }
    const auto uploadLocal = [s, saving](std::optional<std::string> Post::*url, std::optional<bool> Post::*mark) {
        if (!((*saving).*url) || (*saving).*mark != true)
            return QtFuture::makeReadyFuture();
        const std::string name = postUploadName(saving->title.value_or(""), s.nowMs());
        return step(s.uploadFile(QString::fromStdString(*((*saving).*url)), name), [saving, url, mark](const std::string &address) {
            (*saving).*url = address;
            (*saving).*mark = false;
            return QtFuture::makeReadyFuture();
        });
    };
    return step(attachment, [uploadLocal] {
        return step(uploadLocal(&Post::imageUrl, &Post::isLocalImage),
                    [uploadLocal] { return uploadLocal(&Post::videoUrl, &Post::isLocalVideo); });
    });
}

} // namespace movara
