#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-list-answer.page.h"

#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <optional>
#include <string>

namespace movara::handstand_skills_selection {

/// One handstand skill as its card shows it: the name, its picture (a path on the exercise preview host;
/// none shows the default image) and the share of balance, mobility and strength it demands, each from 0 to 1.
struct HandstandSkillOption {
    std::string title;
    std::optional<std::string> imageUrl;
    double balance = 0;
    double mobility = 0;
    double strength = 0;
};

/// The picture of a skill without one of its own: a path on the default-image host.
inline constexpr const char *kDefaultSkillImage = "/assets/images/jump.webp";

/// Skill key to card, all twelve skills, built once in the language active at the first use.
const std::map<std::string, HandstandSkillOption> &skills();
/// Whether the skill can be chosen yet; the others carry "Not Yet Available".
bool isChoosable(const std::string &key);

/// The card of a skill: {key, title, imageUrl, defaultImage, choosable, badge (empty for none),
/// bars: [{label, value, percent}]}.
QVariantMap handstandSkillCard(const std::string &key);

/// The handstand skills question, stored as "selectedSkills" in the order chosen. Continue is always
/// offered: nothing chosen is an answer too, and leaves the list absent.
class HandstandSkillSelectionPageState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HandstandSkillSelectionPageState(QObject *parent = nullptr);

    /// The four groups in the order of the page: [{title, skills: [card, ...]}].
    QVariantList options() const override;

    /// A tap on a card: toggles a skill that can be chosen; a skill not available yet changes nothing.
    Q_INVOKABLE void tapSkill(const QString &key);
};

} // namespace movara::handstand_skills_selection
