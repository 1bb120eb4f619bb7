#include "components/shared/media/file-selection.h"

#include "utils/logging.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>

#include <algorithm>
#include <memory>

namespace movara {

namespace {

std::string fileSelectionName(const std::string &path)
{
    return path.substr(path.find_last_of('/') + 1);
}

std::string fileSelectionLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

bool FileSelection::isImageWithinUploadLimit(const PickedFile &file)
{
    const QFileInfo info(QString::fromStdString(file.path));
    return (info.exists() ? info.size() : file.size) <= kImageUploadLimit;
}

std::string FileSelection::kindByExtension(const std::string &name)
{
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0)
        return "file";
    const std::string extension = fileSelectionLower(name.substr(dot));
    if (extension == ".jpg" || extension == ".jpeg" || extension == ".png" || extension == ".gif" || extension == ".webp")
        return "image";
    if (extension == ".mp4" || extension == ".mov" || extension == ".avi" || extension == ".mkv")
        return "video";
    if (extension == ".pdf")
        return "pdf";
    return "file";
}

QFuture<std::optional<std::vector<uint8_t>>> FileSelection::generateLocalVideoThumbnail(IFrameExtractor &frames,
                                                                                         const std::string &path)
{
    QFuture<std::optional<std::string>> frame;
    try {
        frame = frames.extractImageFromVideo(0, VideoFile{path, std::nullopt, std::nullopt}, std::nullopt);
    } catch (const std::exception &error) {
        log().fine(std::string("Local video thumbnail generation failed: ") + error.what());
        return QtFuture::makeReadyFuture(std::optional<std::vector<uint8_t>>());
    }
    return frame
        .then([](const std::optional<std::string> &file) -> std::optional<std::vector<uint8_t>> {
            if (!file)
                return std::nullopt;
            QFile png(QString::fromStdString(*file));
            if (!png.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray bytes = png.readAll();
            png.close();
            png.remove();
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        })
        .onFailed([](const std::exception &error) -> std::optional<std::vector<uint8_t>> {
            log().fine(std::string("Local video thumbnail generation failed: ") + error.what());
            return std::nullopt;
        });
}

void FileSelection::fail(const std::string &error) const
{
    if (m_services.showError)
        m_services.showError(QStringLiteral("File Selection Failed"),
                             QStringLiteral("Failed to select files: ") + QString::fromStdString(error));
}

QFuture<std::vector<FileAttachment>> FileSelection::handleFileSelection(const std::string &selectionKind)
{
    using Picked = std::optional<std::vector<PickedFile>>;
    QFuture<Picked> picked;
    std::optional<std::string> label;
    try {
        if (selectionKind == "images") {
            picked = m_services.picker->pickFiles(PickType::image, false);
            label = "image";
        } else if (selectionKind == "video") {
            picked = m_services.picker->pickFiles(PickType::video, false);
            label = "video";
        } else if (selectionKind == "pdf") {
            picked = m_services.picker->pickFiles(PickType::custom, true, {"pdf"});
            label = "pdf";
        } else if (selectionKind == "files") {
            picked = m_services.picker->pickFiles(PickType::any, true);
        } else {
            return QtFuture::makeReadyFuture(std::vector<FileAttachment>{});
        }
    } catch (const std::exception &error) {
        fail(error.what());
        return QtFuture::makeReadyFuture(std::vector<FileAttachment>{});
    }
    auto promise = std::make_shared<QPromise<std::vector<FileAttachment>>>();
    promise->start();
    picked
        .then([this, label, promise](const Picked &files) {
            convert(files.value_or(std::vector<PickedFile>{}), label).then([promise](const std::vector<FileAttachment> &made) {
                promise->addResult(made);
                promise->finish();
            });
        })
        .onFailed([this, promise](const std::exception &error) {
            fail(error.what());
            promise->addResult(std::vector<FileAttachment>{});
            promise->finish();
        });
    return promise->future();
}

QFuture<std::vector<FileAttachment>> FileSelection::convert(std::vector<PickedFile> files, std::optional<std::string> label)
{
    struct Conversion {
        std::vector<std::optional<FileAttachment>> made;
        std::vector<std::string> skipped;
        size_t pending = 0;
        QPromise<std::vector<FileAttachment>> promise;
    };
    auto conversion = std::make_shared<Conversion>();
    conversion->promise.start();
    conversion->made.resize(files.size());
    conversion->pending = files.size() + 1;
    const auto settleOne = [this, conversion] {
        if (--conversion->pending > 0)
            return;
        if (!conversion->skipped.empty() && m_services.showError) {
            std::string names;
            for (const std::string &name : conversion->skipped)
                names += (names.empty() ? "" : ", ") + name;
            m_services.showError(QStringLiteral("Image too large"),
                                 QStringLiteral("These images exceed the %1 MB upload limit and were skipped: %2")
                                     .arg(20)
                                     .arg(QString::fromStdString(names)));
        }
        std::vector<FileAttachment> attachments;
        for (auto &attachment : conversion->made)
            if (attachment)
                attachments.push_back(std::move(*attachment));
        conversion->promise.addResult(attachments);
        conversion->promise.finish();
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const PickedFile &file = files[i];
        const std::string kind = label.value_or(kindByExtension(fileSelectionName(file.path)));
        if (kind == "image" && !isImageWithinUploadLimit(file)) {
            conversion->skipped.push_back(fileSelectionName(file.path));
            settleOne();
            continue;
        }
        conversion->made[i] = FileAttachment::fromLocalFile(file.path, kind);
        if (kind != "video" || !m_services.frames) {
            settleOne();
            continue;
        }
        generateLocalVideoThumbnail(*m_services.frames, file.path).then([conversion, i, settleOne](const std::optional<std::vector<uint8_t>> &bytes) {
            if (bytes)
                conversion->made[i]->setLocalThumbnailBytes(*bytes);
            settleOne();
        });
    }
    settleOne();
    return conversion->promise.future();
}

} // namespace movara
