#include "components/shared/social/post/report-reasons.view-model.h"

#include "components/shared/social/community-texts.singleton.h"

namespace movara {

namespace {

/// What a report stores for each reason, in the order shown: the moderators read these words whatever language
/// the reporter saw.
const QStringList &storedReasons()
{
    static const QStringList stored{QStringLiteral("Sexual Content"), QStringLiteral("Harassment, Hate, Threats"),
                                    QStringLiteral("Copyright violation"), QStringLiteral("Spam"),
                                    QStringLiteral("Misinformation")};
    return stored;
}

} // namespace

ReportReasonsViewModel::ReportReasonsViewModel(QObject *parent) : QObject(parent) {}

QStringList ReportReasonsViewModel::reasons() const
{
    return CommunityTexts::reportReasons();
}

std::vector<std::string> ReportReasonsViewModel::chosenReasons() const
{
    std::vector<std::string> chosen;
    const QStringList shown = reasons();
    for (const QString &reason : m_chosen) {
        const auto at = shown.indexOf(reason);
        chosen.push_back((at >= 0 && at < storedReasons().size() ? storedReasons().at(at) : reason).toStdString());
    }
    return chosen;
}

void ReportReasonsViewModel::toggle(const QString &reason)
{
    if (!reasons().contains(reason))
        return;
    if (!m_chosen.removeOne(reason))
        m_chosen.append(reason);
    emit chosenChanged();
}

} // namespace movara
