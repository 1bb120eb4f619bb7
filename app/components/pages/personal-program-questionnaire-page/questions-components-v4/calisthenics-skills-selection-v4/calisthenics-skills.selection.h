#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-list-answer.page.h"

#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <string>
#include <vector>

namespace movara::calisthenics_skills_selection_v4 {

/// One skill as its card shows it: the name, the qualities it trains, its picture (a path under the preview
/// host) and the share of balance, mobility and strength it demands, each from 0 to 1.
struct SkillOption {
    std::string title;
    std::string subtitle;
    std::string imageUrl;
    double balance = 0;
    double mobility = 0;
    double strength = 0;
};

/// The cards' skill keys in the order of the page.
const std::vector<std::string> &skillOrder();
/// Skill key to card, built once in the language active at the first use.
const std::map<std::string, SkillOption> &skills();

/// The card view of a skill: {key, title, subtitle, imageUrl, bars: [{label, value, percent}]}.
QVariantMap skillCard(const std::string &key, const SkillOption &option);

/// Which advice the chosen skills call for.
struct SkillWarnings {
    bool barAndRingMuscleUp = false;
    bool manySkills = false;
};
/// Both muscle-ups together; more than three skills once one each of the beginner and core skills is left out.
/// Keys that no card shows count as well.
SkillWarnings skillWarnings(const std::vector<std::string> &chosen);

/// The calisthenics skills question, stored as "priorities.skills" in the order chosen. Nothing chosen is an
/// answer too; the page advises against some choices without stopping them.
class ProgramCalisthenicsSkillSelectionState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool barAndRingMuscleUpWarning READ barAndRingMuscleUpWarning NOTIFY selectionChanged)
    Q_PROPERTY(bool manySkillsWarning READ manySkillsWarning NOTIFY selectionChanged)
    Q_PROPERTY(bool hasWarning READ hasWarning NOTIFY selectionChanged)
public:
    explicit ProgramCalisthenicsSkillSelectionState(QObject *parent = nullptr);

    /// The skillCard rows of the thirteen skills.
    QVariantList options() const override;
    bool barAndRingMuscleUpWarning() const { return skillWarnings(selected()).barAndRingMuscleUp; }
    bool manySkillsWarning() const { return skillWarnings(selected()).manySkills; }
    bool hasWarning() const { return barAndRingMuscleUpWarning() || manySkillsWarning(); }
};

} // namespace movara::calisthenics_skills_selection_v4
