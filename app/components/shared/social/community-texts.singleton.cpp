#include "components/shared/social/community-texts.singleton.h"

namespace movara {

QString CommunityTexts::blockedTitle(const QString &username)
{
    // Without the author's record there is no name to put between the two parts.
    if (username.isEmpty())
        return QStringLiteral("User has been blocked!");
    return QStringLiteral("User ") + username + QStringLiteral(" has been blocked!");
}

QStringList CommunityTexts::reportReasons()
{
    return {QStringLiteral("Sexual Content"), QStringLiteral("Harassment, Hate, Threats"),
            QStringLiteral("Copyright violation"), QStringLiteral("Spam"), QStringLiteral("Misinformation")};
}

} // namespace movara
