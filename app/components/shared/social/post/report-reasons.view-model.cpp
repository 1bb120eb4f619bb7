#include "components/shared/social/post/report-reasons.view-model.h"

#include "components/shared/social/community-texts.singleton.h"

namespace movara {

ReportReasonsViewModel::ReportReasonsViewModel(QObject *parent) : QObject(parent) {}

QStringList ReportReasonsViewModel::reasons() const
{
    return CommunityTexts::reportReasons();
}

std::vector<std::string> ReportReasonsViewModel::chosenReasons() const
{
    std::vector<std::string> chosen;
    for (const QString &reason : m_chosen)
        chosen.push_back(reason.toStdString());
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
