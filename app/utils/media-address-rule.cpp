#include "utils/media-address-rule.h"

namespace movara {

std::string addressOrigin(const QUrl &address)
{
    if (!address.isValid() || address.host().isEmpty())
        return {};
    return address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

bool isTrustedMediaAddress(const QUrl &address, const std::string &ownMediaOrigin)
{
    const std::string origin = addressOrigin(address);
    if (origin.empty())
        return false;
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    return !ownMediaOrigin.empty() && origin == addressOrigin(QUrl(QString::fromStdString(ownMediaOrigin)));
}

} // namespace movara
