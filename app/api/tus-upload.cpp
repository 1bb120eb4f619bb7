#include "api/tus-upload.h"

#include "api/media-endpoints.h"
#include "api/media-http.h"
#include "utils/debug-print.h"
#include "utils/when-done.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QPromise>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace movara::media {

namespace {

std::string tusBase64(const std::string &text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

/// One upload from creation to the last chunk; lives until its promise is settled.
class TusUploadRun : public std::enable_shared_from_this<TusUploadRun> {
public:
    TusUploadRun(QString file, int64_t length, std::function<void(double)> onProgress, HttpHeaders baseHeaders,
                 std::string endpoint, std::string metadata)
        : m_file(std::move(file)), m_length(length), m_onProgress(std::move(onProgress)),
          m_baseHeaders(std::move(baseHeaders)), m_endpoint(std::move(endpoint)), m_metadata(std::move(metadata))
    {
        m_promise.start();
    }

    QFuture<void> future() { return m_promise.future(); }

    void create()
    {
        HttpHeaders headers = m_baseHeaders;
        headers.emplace_back("Upload-Length", std::to_string(m_length));
        headers.emplace_back("Upload-Metadata", m_metadata);
        onResponse(httpSend("POST", m_endpoint, headers), [self = shared_from_this()](const HttpResponse &response) {
            if (response.status != 201)
                return self->fail("Failed to create TUS upload: " + std::to_string(response.status) + " "
                                  + response.body.toStdString());
            const auto location = response.header("location");
            if (!location)
                return self->fail("TUS create response missing Location header");
            self->m_uploadUrl = QUrl(QString::fromStdString(self->m_endpoint))
                                    .resolved(QUrl(QString::fromStdString(*location)))
                                    .toString()
                                    .toStdString();
            debugPrint("TUS upload URL: " + self->m_uploadUrl);
            self->sendChunk();
        }, [self = shared_from_this()](const std::string &error) { self->fail(error); });
    }

private:
    template <typename OnResponse, typename OnError>
    static void onResponse(QFuture<HttpResponse> future, OnResponse onValue, OnError onError)
    {
        future.then(continuationAnchor(), [onValue, onError](QFuture<HttpResponse> done) {
            HttpResponse response;
            try {
                response = done.result();
            } catch (const std::exception &e) {
                onError(std::string(e.what()));
                return;
            }
            onValue(response);
        });
    }

    void sendChunk()
    {
        if (m_offset >= m_length) {
            m_promise.finish();
            return;
        }
        const int64_t end = std::min(m_offset + kTusChunkSize, m_length);
        QByteArray chunk;
        QFile source(m_file);
        if (!source.open(QIODevice::ReadOnly) || !source.seek(m_offset)) {
            chunkFailed("cannot read " + m_file.toStdString());
            return;
        }
        chunk = source.read(end - m_offset);
        debugPrint("TUS PATCH offset=" + std::to_string(m_offset) + ", chunkSize=" + std::to_string(chunk.size())
                   + ", expected=" + std::to_string(end - m_offset));
        if (chunk.size() != end - m_offset) {
            chunkFailed("the file ended early at " + std::to_string(m_offset + chunk.size()));
            return;
        }
        HttpHeaders headers = m_baseHeaders;
        headers.emplace_back("Upload-Offset", std::to_string(m_offset));
        headers.emplace_back("Content-Type", "application/offset+octet-stream");
        onResponse(httpSend("PATCH", m_uploadUrl, headers, chunk), [self = shared_from_this(), end](const HttpResponse &response) {
            std::string shownHeaders;
            for (const auto &[name, value] : response.headers)
                shownHeaders += (shownHeaders.empty() ? "" : ", ") + name + ": " + value;
            debugPrint("TUS PATCH response: " + std::to_string(response.status) + " headers={" + shownHeaders
                       + "} body=" + response.body.toStdString());
            if (response.status != 204)
                return self->chunkFailed("Chunk upload failed: " + std::to_string(response.status) + " "
                                         + response.body.toStdString());
            int64_t reached = end;
            if (const auto offset = response.header("upload-offset")) {
                bool ok = false;
                const qlonglong value = QByteArray::fromStdString(*offset).toLongLong(&ok);
                if (!ok)
                    return self->chunkFailed("a malformed Upload-Offset: " + *offset);
                reached = value;
            }
            try {
                if (self->m_onProgress && self->m_length >= 1)
                    self->m_onProgress(std::clamp(double(reached) / double(self->m_length), 0.0, 1.0));
            } catch (const std::exception &e) {
                return self->chunkFailed(e.what());
            }
            debugPrint("TUS chunk uploaded: " + mebibytesText(reached) + " / " + mebibytesText(self->m_length) + " MB");
            self->m_failures = 0;
            self->m_offset = reached;
            self->sendChunk();
        }, [self = shared_from_this()](const std::string &error) { self->chunkFailed(error); });
    }

    void chunkFailed(const std::string &error)
    {
        ++m_failures;
        if (m_failures > kTusRetryLimit)
            return fail("TUS upload failed after " + std::to_string(kTusRetryLimit) + " retries at offset "
                        + std::to_string(m_offset) + ": " + error);
        debugPrint("TUS chunk failed (retry " + std::to_string(m_failures) + "/" + std::to_string(kTusRetryLimit)
                   + "): " + error);
        // Where the server stands decides what is sent next: it may hold part of the failed chunk, or all of it.
        const auto resume = [self = shared_from_this()](const HttpResponse &response) {
            if (const auto offset = response.header("upload-offset")) {
                bool ok = false;
                const qlonglong value = QByteArray::fromStdString(*offset).toLongLong(&ok);
                if (ok && value >= 0 && value <= self->m_length) {
                    self->m_offset = value;
                    debugPrint("TUS resume from server offset: " + std::to_string(value));
                }
            }
            self->sendChunk();
        };
        onResponse(httpSend("HEAD", m_uploadUrl, m_baseHeaders), resume,
                   [self = shared_from_this()](const std::string &) { self->sendChunk(); });
    }

    void fail(const std::string &message)
    {
        m_promise.setException(std::make_exception_ptr(std::runtime_error(message)));
        m_promise.finish();
    }

    QString m_file;
    int64_t m_length;
    std::function<void(double)> m_onProgress;
    HttpHeaders m_baseHeaders;
    std::string m_endpoint;
    std::string m_metadata;
    std::string m_uploadUrl;
    int64_t m_offset = 0;
    int m_failures = 0;
    QPromise<void> m_promise;
};

} // namespace

std::string tusMetadata(const std::string &filePath, const std::optional<std::string> &mimeType)
{
    std::string name = filePath.substr(filePath.find_last_of('/') == std::string::npos ? 0 : filePath.find_last_of('/') + 1);
    if (name.empty())
        name = "video";
    return "filetype " + tusBase64(mimeType.value_or("video/mp4")) + ",title " + tusBase64(name);
}

QFuture<void> uploadVideoTus(const QString &file, const std::string &libraryId, std::function<void(double)> onProgress,
                             const std::string &videoId, TusOptions options)
{
    const auto failed = [](const std::string &message) {
        return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error(message)));
    };
    QFile source(file);
    if (!source.exists() || !source.open(QIODevice::ReadOnly))
        return failed("cannot read " + file.toStdString());
    const int64_t length = source.size();
    source.close();
    debugPrint("Starting TUS upload: " + mebibytesText(length) + " MB, videoId=" + videoId);

    std::string signature;
    int64_t expires = 0;
    if (options.precomputedSignature) {
        signature = *options.precomputedSignature;
        expires = options.precomputedExpire.value_or(0);
    } else {
        if (!options.apiKey)
            return failed("TUS upload needs an API key or a precomputed signature");
        expires = (options.now ? options.now() : QDateTime::currentSecsSinceEpoch()) + 7200;
        const std::string text = libraryId + *options.apiKey + std::to_string(expires) + videoId;
        signature = QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
    }
    const HttpHeaders baseHeaders{{"AuthorizationSignature", signature},
                                  {"AuthorizationExpire", std::to_string(expires)},
                                  {"VideoId", videoId},
                                  {"LibraryId", libraryId},
                                  {"Tus-Resumable", "1.0.0"}};
    const std::string metadata = tusMetadata(file.toStdString(), options.mimeType);
    auto start = [file, length, onProgress, baseHeaders, metadata](const std::string &base) {
        auto run = std::make_shared<TusUploadRun>(file, length, onProgress, baseHeaders, base + "/tusupload", metadata);
        QFuture<void> done = run->future();
        run->create();
        return done;
    };
    if (options.endpointBase)
        return start(*options.endpointBase);
    return mediaEndpoints().then(continuationAnchor(), [start](const MediaEndpoints &endpoints) {
        return start(endpoints.videoApi);
    }).unwrap();
}

} // namespace movara::media
