#pragma once

#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>

namespace movara::test_support {

/// Pictures that stay loading for as long as a view asks for them ("image://unanswered/<any name>"), as a
/// slow server's would: an address that no server answers fails at once on a machine without a network.
class UnansweredPictures : public QQuickAsyncImageProvider {
public:
    static constexpr const char *kId = "unanswered";

    QQuickImageResponse *requestImageResponse(const QString &, const QSize &) override { return new Pending; }

private:
    /// Never finishes; the view cancels and frees it when it no longer asks.
    class Pending : public QQuickImageResponse {
    public:
        QQuickTextureFactory *textureFactory() const override { return nullptr; }
    };
};

} // namespace movara::test_support
