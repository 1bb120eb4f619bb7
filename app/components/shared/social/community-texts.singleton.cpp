#include "components/shared/social/community-texts.singleton.h"

namespace movara {

QString CommunityTexts::blockedTitle(const QString &username)
{
    // Without the author's record there is no name to put into the sentence.
    if (username.isEmpty())
        return group()->blockedAnonymous();
    return group()->blockedTitle(username);
}

QStringList CommunityTexts::reportReasons()
{
    const auto *reasons = group()->reportReasons();
    return {reasons->sexualContent(), reasons->harassment(), reasons->copyrightViolation(), reasons->spam(),
            reasons->misinformation()};
}

} // namespace movara
