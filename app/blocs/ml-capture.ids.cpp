#include "blocs/ml-capture.ids.h"

#include <QRegularExpression>
#include <QUuid>

namespace movara::mlcapture {

std::string slug(const std::string &text)
{
    QString result = QString::fromStdString(text).toLower();
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9_-]+"));
    static const QRegularExpression dashes(QStringLiteral("-+"));
    static const QRegularExpression edges(QStringLiteral("^-|-$"));
    result.replace(outside, QStringLiteral("-"));
    result.replace(dashes, QStringLiteral("-"));
    result.remove(edges);
    return result.toStdString();
}

std::string shortRandom()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower().toStdString();
}

std::string newSessionId(const std::string &exerciseId)
{
    return slug(exerciseId) + "_" + shortRandom();
}

std::string newClipId(const std::string &exerciseId, const std::optional<MlCaptureClipAngle> &angle)
{
    const std::string angleName = angle ? enumToWire(kMlCaptureClipAngleNames, *angle) : std::string("unset");
    return slug(exerciseId) + "_" + angleName + "_" + shortRandom();
}

bool isStorageSafeId(const std::string &id)
{
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_-]{1,64}\\z"));
    return plain.match(QString::fromStdString(id)).hasMatch();
}

} // namespace movara::mlcapture
