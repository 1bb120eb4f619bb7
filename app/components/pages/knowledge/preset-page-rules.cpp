#include "components/pages/knowledge/preset-page-rules.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace movara::knowledge::presetPage {

namespace {

bool presetRulesHasText(const std::optional<std::string> &text)
{
    return text && !text->empty();
}

template <typename T> bool presetRulesHasItems(const std::optional<std::vector<T>> &list)
{
    return list && !list->empty();
}

QString presetRulesEncoded(const std::string &text)
{
    // RFC 3986: everything but the unreserved characters is percent-encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(text)));
}

} // namespace

std::vector<std::string> tabs(const ExercisePreset &preset)
{
    std::vector<std::string> found;
    const bool tutorSections = preset.tutor && presetRulesHasItems(preset.tutor->infoItems);
    if (tutorSections || presetRulesHasText(preset.localizedGuideMd()))
        found.emplace_back(kInstructionsTab);
    if (presetRulesHasItems(preset.progressions))
        found.emplace_back(kProgressionsTab);
    if (presetRulesHasItems(preset.commonMistakes))
        found.emplace_back(kCommonMistakesTab);
    if (presetRulesHasItems(preset.relatedPresetIds))
        found.emplace_back(kRelatedExercisesTab);
    return found;
}

int clampedTab(int selected, std::size_t tabCount)
{
    if (tabCount == 0)
        return 0;
    return std::clamp(selected, 0, int(tabCount) - 1);
}

bool showsFormCueCard(const ExercisePreset &preset)
{
    return presetRulesHasText(preset.localizedFormCues()) && !presetRulesHasText(preset.localizedGuideMd());
}

std::vector<std::string> guideCards(const std::string &markdown)
{
    static const QRegularExpression kHeadingStart(QStringLiteral("(?=^#+\\s)"), QRegularExpression::MultilineOption);
    std::vector<std::string> cards;
    const QString trimmed = QString::fromStdString(markdown).trimmed();
    if (trimmed.isEmpty())
        return cards;
    for (const QString &section : trimmed.split(kHeadingStart)) {
        const QString card = section.trimmed();
        if (!card.isEmpty())
            cards.push_back(card.toStdString());
    }
    return cards;
}

ProgressionJump progressionJump(const ExercisePreset *preset, const std::string &startProgressionId)
{
    ProgressionJump jump;
    if (!preset)
        return {-1, 0};
    const auto present = tabs(*preset);
    const auto tab = std::find(present.begin(), present.end(), std::string(kProgressionsTab));
    jump.tab = tab == present.end() ? -1 : int(tab - present.begin());
    if (preset->progressions) {
        const auto &levels = *preset->progressions;
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i] && levels[i]->id == startProgressionId) {
                jump.index = int(i);
                break;
            }
    }
    return jump;
}

bool isAccessGated(const ExercisePreset *shown)
{
    return shown && !shown->isSkeleton && !shown->hasAccess();
}

std::string catalogueId(const ExercisePreset &preset)
{
    return presetRulesHasText(preset.presetId) ? *preset.presetId : preset.id;
}

QString link(const QString &webUrl, const std::string &presetId, const std::string &queryKey,
             const std::optional<std::string> &sectionId, const std::optional<std::string> &sectionTitle)
{
    QString address = webUrl + QStringLiteral("/content/exercises/") + presetRulesEncoded(presetId);
    if (presetRulesHasText(sectionId)) {
        address += QLatin1Char('?') + presetRulesEncoded(queryKey) + QLatin1Char('=') + presetRulesEncoded(*sectionId);
    } else if (presetRulesHasText(sectionTitle)) {
        // A section without an id is found by its title, as the lecture links do.
        std::string title = *sectionTitle;
        std::erase(title, ' ');
        address += QStringLiteral("?title=") + presetRulesEncoded(title);
    }
    return address;
}

std::optional<ProgressionText> progressionText(const ExercisePreset &progression)
{
    if (const auto description = progression.localizedDescription(); presetRulesHasText(description))
        return ProgressionText{*description, false};
    auto cues = progression.localizedFormCues();
    if (!presetRulesHasText(cues))
        return std::nullopt;
    std::string text = *cues;
    if (text.front() == '#') {
        const auto lineEnd = text.find('\n');
        text = lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
    }
    if (text.empty())
        return std::nullopt;
    return ProgressionText{text, true};
}

} // namespace movara::knowledge::presetPage
