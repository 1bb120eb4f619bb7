#include "components/pages/support-page/ticket-attachments.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>

namespace movara::support {

namespace {

bool attachmentEndsWith(const std::string &text, std::string_view ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

template <size_t N> bool endsWithAny(const std::string &text, const std::array<std::string_view, N> &endings)
{
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view ending) { return attachmentEndsWith(text, ending); });
}

} // namespace

std::string attachmentPath(const std::string &url)
{
    std::string path = url.substr(0, url.find('?'));
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return path;
}

bool isImageAttachment(const std::string &url)
{
    static constexpr std::array<std::string_view, 6> kEndings{".jpg", ".jpeg", ".png", ".gif", ".webp", ".heic"};
    return endsWithAny(attachmentPath(url), kEndings);
}

bool isVideoAttachment(const std::string &url)
{
    static constexpr std::array<std::string_view, 3> kEndings{".mp4", ".mov", ".webm"};
    return endsWithAny(attachmentPath(url), kEndings);
}

std::string attachmentIcon(const std::string &url)
{
    if (isVideoAttachment(url))
        return "play_circle";
    if (attachmentEndsWith(attachmentPath(url), ".pdf"))
        return "description";
    return "insert_drive_file";
}

std::string attachmentFileName(const std::string &url)
{
    const std::string path = url.substr(0, url.find('?'));
    const size_t slash = path.find_last_of('/');
    const std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    if (segment.empty())
        return "attachment";
    QString name = QUrl::fromPercentEncoding(QByteArray::fromStdString(segment));
    // Uploads are stored as "<uuid>-<name>" so that same-named files never overwrite each other; the
    // list shows the name the sender gave.
    static const QRegularExpression kUniquePrefix(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}-(?=.)"));
    name.remove(kUniquePrefix);
    return name.toStdString();
}

bool isOpenableAttachment(const std::string &url)
{
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
}

} // namespace movara::support
