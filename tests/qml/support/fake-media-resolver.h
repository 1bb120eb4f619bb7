#pragma once

#include "api/attachment-url-resolver.h"
#include "components/shared/attachments/attachment.view-model.h"

#include <QDateTime>
#include <QObject>
#include <QPromise>
#include <QString>

#include <map>
#include <memory>
#include <stdexcept>

namespace movara::test_support {

/// The media resolver of the view tests: every signed address stays pending until the test answers it
/// (`FakeMediaResolver.answer(key, url)`, an empty url failing it). Keys are a private picture's document
/// path, or a video's id followed by "|" and the kind ("hls", "thumbnail").
class FakeMediaResolver : public QObject {
    Q_OBJECT
public:
    explicit FakeMediaResolver(QObject *parent = nullptr)
        : QObject(parent),
          m_resolver(
              [this](const std::string &videoId, PlaybackKind kind, int) {
                  return pending(QString::fromStdString(videoId + "|" + wireText(kind)));
              },
              [this](const std::string &docPath, int) { return pending(QString::fromStdString(docPath)); })
    {
        AttachmentAddress::installResolver(&m_resolver);
    }
    ~FakeMediaResolver() override { AttachmentAddress::installResolver(nullptr); }

    Q_INVOKABLE bool isAsked(const QString &key) const { return m_pending.count(key) > 0; }
    Q_INVOKABLE void answer(const QString &key, const QString &url)
    {
        const auto it = m_pending.find(key);
        if (it == m_pending.end())
            return;
        auto promise = it->second;
        m_pending.erase(it);
        if (url.isEmpty()) {
            promise->setException(std::make_exception_ptr(std::runtime_error("no such media")));
        } else {
            promise->addResult(SignedUrlResponse{url.toStdString(), QDateTime::currentDateTimeUtc().addSecs(3600)});
        }
        promise->finish();
    }

private:
    QFuture<SignedUrlResponse> pending(const QString &key)
    {
        auto promise = std::make_shared<QPromise<SignedUrlResponse>>();
        promise->start();
        m_pending[key] = promise;
        return promise->future();
    }

    std::map<QString, std::shared_ptr<QPromise<SignedUrlResponse>>> m_pending;
    AttachmentUrlResolver m_resolver;
};

} // namespace movara::test_support
