#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-status.pages.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-status.answers.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace movara::goals_questions_v4 {

namespace {

constexpr const char *kRings = "Gymnastic Rings";
constexpr const char *kRingsKey = "rings";

struct LevelQuestion {
    const char *key;
    const char *textKey;
    const char *image;
    /// The questions of the same group that must be "Yes" for this one to show.
    std::vector<const char *> after;
    /// A "Yes" keeps the page, where it opens the next question.
    bool staysOnYes = false;
    const char *kind = "threeWay";
};

struct SkillStatusPage {
    const char *skill;
    const char *group;
    std::vector<LevelQuestion> questions;
    bool asksForRings = false;
    bool needsAnswer = false;
};

#define STATUS_TEXT "questionnaire.goals.skillStatus."

const std::vector<SkillStatusPage> &skillStatusPages()
{
    static const std::vector<SkillStatusPage> pages{
        {"hspu",
         "hspuStatus",
         {{"pikePushUps", STATUS_TEXT "pikePushUps", "/pike-push-ups/thumbnail.jpg", {}, true},
          {"wallHspu", STATUS_TEXT "wallHspu", "/wall-handstand-push-ups/thumbnail.jpg", {"pikePushUps"}, true},
          {"hspu", STATUS_TEXT "hspu", "/handstand-push-ups/thumbnail.jpg", {"pikePushUps", "wallHspu"}}}},
        {"ring-muscleup",
         "ringMuscleUp",
         {{"falseGrip", STATUS_TEXT "ringMuscleUpFalseGrip", "/false-grip-pull-ups/thumbnail.jpg", {}, true},
          {"muscleUp", STATUS_TEXT "ringMuscleUp", "/ring-muscle-ups/thumbnail.jpg", {"falseGrip"}}},
         true},
        {"muscleup",
         "barMuscleUp",
         {{"trained", STATUS_TEXT "barMuscleUp.trained", "", {}, true, "yesNo"},
          {"canMuscleUp", STATUS_TEXT "barMuscleUp.canMuscleUp", "/bar-muscle-ups/thumbnail.jpg", {"trained"}, true},
          {"canMuscleUp4", STATUS_TEXT "barMuscleUp.canMuscleUp4", "/bar-muscle-ups/thumbnail.jpg",
           {"trained", "canMuscleUp"}}}},
        {"planch",
         "plancheStatus",
         {{"tuckedPlanche6Sec", STATUS_TEXT "tuckedPlanche6Sec", "/tucked-planche/thumbnail.jpg", {}, true},
          {"tuckedPlanchePushUp3Rep", STATUS_TEXT "tuckedPlanchePushUp3Rep", "/tucked-planche-push-ups/thumbnail.jpg",
           {"tuckedPlanche6Sec"}}}},
        {"fl",
         "frontLeverStatus",
         {{"tuckedFrontLever6Sec", STATUS_TEXT "tuckedFrontLever6Sec", "/tucked-front-lever/thumbnail.jpg"}},
         false,
         true},
        {"bl",
         "backLeverStatus",
         {{"tucked6Sec", STATUS_TEXT "tuckedBackLever6Sec", "/tucked-back-lever/thumbnail.jpg"}},
         false,
         true},
    };
    return pages;
}

#undef STATUS_TEXT

const SkillStatusPage *pageOf(const std::string &skill)
{
    const auto &pages = skillStatusPages();
    const auto it = std::find_if(pages.begin(), pages.end(), [&](const SkillStatusPage &page) { return skill == page.skill; });
    return it == pages.end() ? nullptr : &*it;
}

QString statusText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

bool hasRings(Json answers)
{
    // getEquipment may rewrite an older form; the copy keeps a reader from writing.
    const auto names = questionnaire::getEquipment(answers);
    return names && std::find(names->begin(), names->end(), kRings) != names->end();
}

void answerRings(Json &answers, int index)
{
    if (!answers.is_object())
        answers = Json::object();
    if (!answers.contains("equipment") || !answers["equipment"].is_object())
        answers["equipment"] = Json::object();
    if (!answers["equipment"].contains("equipment"))
        answers["equipment"]["equipment"] = Json::array();
    std::vector<std::string> names = questionnaire::getEquipment(answers).value_or(std::vector<std::string>{});
    names.erase(std::remove(names.begin(), names.end(), kRings), names.end());
    if (index == 0)
        names.emplace_back(kRings);
    answers["equipment"]["equipment"] = names;
}

} // namespace

QVariantList skillStatusQuestions(const std::string &skill, const Json &answers)
{
    QVariantList rows;
    const SkillStatusPage *page = pageOf(skill);
    if (!page)
        return rows;
    if (page->asksForRings && !hasRings(answers)) {
        QVariantMap rings{{"group", QString()},
                          {"key", QString::fromLatin1(kRingsKey)},
                          {"text", statusText("questionnaire.goals.skillStatus.ringMuscleUpRings")},
                          {"imageUrl", QString()},
                          // Shown only while the user has none, so the answer shown is always "no rings".
                          {"selectedIndex", 1},
                          {"kind", QStringLiteral("rings")},
                          {"options", QStringList{statusText("questionnaire.goals.skillStatus.yesRings"),
                                                  statusText("questionnaire.goals.skillStatus.noRings")}}};
        rows.append(rings);
    }
    for (const LevelQuestion &question : page->questions) {
        const bool opened = std::all_of(question.after.begin(), question.after.end(),
                                        [&](const char *key) { return skillStatusIsYes(answers, page->group, key); });
        if (!opened)
            continue;
        QVariantMap row = levelQuestionRow(answers, page->group, question.key, question.textKey, question.image, question.kind);
        if (QLatin1String(question.kind) == QLatin1String("yesNo"))
            row.insert("options", QStringList{statusText("app.general.no"), statusText("app.general.yes")});
        rows.append(row);
    }
    return rows;
}

bool answerSkillStatus(Json &answers, const std::string &skill, const std::string &key, int index)
{
    const SkillStatusPage *page = pageOf(skill);
    if (!page)
        return false;
    if (page->asksForRings && key == kRingsKey) {
        answerRings(answers, index);
        return false;
    }
    const auto question = std::find_if(page->questions.begin(), page->questions.end(),
                                       [&](const LevelQuestion &q) { return key == q.key; });
    if (question == page->questions.end())
        return false;
    setSkillStatusAnswer(answers, page->group, key, index);
    return !(question->staysOnYes && index == 1);
}

bool skillStatusPageAnswered(const std::string &skill, const Json &answers)
{
    const SkillStatusPage *page = pageOf(skill);
    if (!page || !page->needsAnswer)
        return true;
    return std::all_of(page->questions.begin(), page->questions.end(), [&](const LevelQuestion &question) {
        return skillStatusAnswer(answers, page->group, question.key).has_value();
    });
}

SkillStatusQuestionsState::SkillStatusQuestionsState(QObject *parent) : LevelQuestionsPage(parent) {}

void SkillStatusQuestionsState::setSkill(const QString &skill)
{
    if (skill == m_skill)
        return;
    m_skill = skill;
    emit changed();
    reevaluate();
}

QVariantList SkillStatusQuestionsState::questions() const
{
    return skillStatusQuestions(m_skill.toStdString(), map());
}

void SkillStatusQuestionsState::answer(const QString &key, int index)
{
    QuestionnaireAnswerMap *answers = questionnaire();
    if (!answers)
        return;
    bool movesOn = false;
    answers->edit([&](Json &map) { movesOn = answerSkillStatus(map, m_skill.toStdString(), key.toStdString(), index); });
    if (movesOn)
        goNext();
}

bool SkillStatusQuestionsState::isAnswered() const
{
    return skillStatusPageAnswered(m_skill.toStdString(), map());
}

} // namespace movara::goals_questions_v4
