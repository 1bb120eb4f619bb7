#include "components/shared/social/social-texts.singleton.h"

namespace movara {

QString SocialTexts::blockedTitle(const QString &username)
{
    // Without the author's record there is no name to put between the two parts.
    if (username.isEmpty())
        return QStringLiteral("User has been blocked!");
    return QStringLiteral("User ") + username + QStringLiteral(" has been blocked!");
}

QStringList SocialTexts::reportReasons()
{
    return {QStringLiteral("Sexual Content"), QStringLiteral("Harassment, Hate, Threats"),
            QStringLiteral("Copyright violation"), QStringLiteral("Spam"), QStringLiteral("Misinformation")};
}

} // namespace movara
