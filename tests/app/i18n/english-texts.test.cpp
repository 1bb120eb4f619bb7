// The App's English tree against its data file, and the behaviours its texts are known for.
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/json.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QRegularExpression>

#include <fstream>

using namespace movara;

namespace {

/// One member of the data file: "name" or "name(signature)".
struct DataMember {
    QString name;
    QStringList params;
    QString countParam;
};

DataMember parseMember(const std::string &key)
{
    static const QRegularExpression member(QStringLiteral(R"(^(\w+)(?:\((.*)\))?$)"));
    const QRegularExpressionMatch match = member.match(QString::fromStdString(key));
    DataMember result{match.captured(1), {}, {}};
    for (const QString &part : match.captured(2).split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.section(u':', 0, 0).trimmed();
        result.params.append(name);
        if (part.section(u':', 1).trimmed() == u"count" || (result.countParam.isEmpty() && name == u"n"))
            result.countParam = name;
    }
    return result;
}

/// Each argument given as its own placeholder, so that a parameterised text gives back its template.
QVariantMap placeholderArguments(const QStringList &params)
{
    QVariantMap args;
    for (const QString &param : params)
        args.insert(param, u'{' + param + u'}');
    return args;
}

/// Checks every leaf under a group of the data file against the tree; gives the number of keys checked.
int checkGroup(const TextTree &tree, const Json &group, const QString &path)
{
    int keys = 0;
    for (const auto &[key, value] : group.items()) {
        const DataMember member = parseMember(key);
        const QString dotted = path.isEmpty() ? member.name : path + u'.' + member.name;
        SCOPED_TRACE(dotted.toStdString());
        const std::optional<TextValue> found = tree[dotted];
        if (value.is_object() && !key.ends_with(")")) {
            EXPECT_FALSE(found.has_value()) << "a group path is no key";
            keys += checkGroup(tree, value, dotted);
            continue;
        }
        ++keys;
        if (!found) {
            ADD_FAILURE() << "no text under the key";
            continue;
        }
        if (value.is_string()) {
            const QString text = QString::fromStdString(value.get<std::string>());
            if (const QString *plain = std::get_if<QString>(&*found))
                EXPECT_EQ(*plain, text);
            else
                EXPECT_EQ(std::get<TextFunction>(*found)(placeholderArguments(member.params)), text);
            continue;
        }
        // The English texts hold no lists or maps yet: every other leaf is a plural text.
        EXPECT_FALSE(member.countParam.isEmpty());
        const TextFunction function = std::get<TextFunction>(*found);
        for (const auto &[form, text] : value.items()) {
            const int count = form == "zero" ? 0 : form == "one" ? 1 : 2;
            QVariantMap args = placeholderArguments(member.params);
            args.insert(member.countParam, count);
            const QString expected = QString::fromStdString(text.get<std::string>())
                                         .replace(u'{' + member.countParam + u'}', QString::number(count));
            EXPECT_EQ(function(args), expected) << form;
        }
    }
    return keys;
}

TEST(EnglishTexts, EveryKeyOfTheDataFileAnswersWithItsExactText)
{
    std::ifstream file(MOVARA_SOURCE_DIR "/app/i18n/data/en.json");
    ASSERT_TRUE(file.good());
    const Json data = Json::parse(file);
    const TextTree &english = LocaleSettings::instance().currentTree();
    ASSERT_EQ(english.locale(), AppLocale::en);
    const int keys = checkGroup(english, data, {});
    EXPECT_EQ(static_cast<std::size_t>(keys), textCatalog().keys.size());
}

TEST(EnglishTexts, TheRootHoldsTheNineGroupsInOrder)
{
    const QMetaObject &meta = Translations::staticMetaObject;
    QStringList groups;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        groups.append(meta.property(i).name());
    EXPECT_EQ(groups, (QStringList{"app", "constants", "editRoutine", "nutrition", "program", "questionnaire", "routine",
                                   "statistics", "workout"}));
    Translations &tree = currentTree();
    EXPECT_EQ(tree.app(), tree.app());
}

TEST(EnglishTexts, CountsChooseTheirFormAndOnlySomeFormsShowTheCount)
{
    Translations &tree = currentTree();
    auto *tts = tree.workout()->ttsAudio();
    EXPECT_EQ(QStringList({tts->seconds(0), tts->seconds(1), tts->seconds(2)}), (QStringList{"0 seconds", "1 second", "2 seconds"}));
    EXPECT_EQ(QStringList({tts->minutes(0), tts->minutes(1)}), (QStringList{"0 minutes", "1 minute"}));
    auto *overview = tree.workout()->workoutOverview();
    EXPECT_EQ(QStringList({overview->exerciseCount(0), overview->exerciseCount(1)}), (QStringList{"0 Exercises", "1 Exercise"}));
    EXPECT_EQ(tree.app()->swapSupersetExercisePage()->optionsAvailable(1), "One option available");
    EXPECT_EQ(tree.app()->swapSupersetExercisePage()->optionsAvailable(0), "0 options available");
    EXPECT_EQ(QStringList({tree.routine()->sets(0), tree.routine()->sets(1), tree.routine()->sets(2)}),
              (QStringList{"Sets", "Set", "Sets"}));
    EXPECT_EQ(tree.routine()->progressionSelection()->availableProgressions(3), "3 Progressions available");
    EXPECT_EQ(tree.routine()->warmupExercisesConsistingOf(1), "Consisting of the following exercise");
    auto *preview = tree.routine()->evolutionPreview();
    EXPECT_EQ(preview->youAreReadyToUnlock("5 pull-ups", 1),
              "You are ready to unlock the following exercise because you can do 5 pull-ups");
    EXPECT_EQ(preview->youAreReadyWhenProgress("5 pull-ups", 0),
              "You are ready to progress to the following exercises when you can do 5 pull-ups");
}

TEST(EnglishTexts, ComposedTextsJoinWithoutAddedBlanks)
{
    Translations &tree = currentTree();
    auto *assistant = tree.app()->progressiveOverloadAssistant();
    EXPECT_EQ(assistant->basedOnYourProfile(assistant->weightDisplay("80", "kg"), "Male", "Beginner"),
              "Based on your weight (80 kg), gender (Male), and experience level (Beginner).");
    EXPECT_EQ(assistant->basedOnAthleteProfile("", "Female", "Expert"),
              "Based on the athlete's weight, gender (Female), and experience level (Expert).");

    auto *overload = tree.workout()->progressiveOverloadAssistant();
    EXPECT_EQ(overload->tryForReps("8", "reps", "", "60", "kg", ""), "Try to go for 8 reps or more at 60 kg.");
    EXPECT_EQ(overload->tryForReps("8", "reps", overload->prevDelta("+1"), "60", "kg", overload->prevDelta("-2.5")),
              "Try to go for 8 reps (+1 prev.) or more at 60 kg (-2.5 prev.).");
    EXPECT_EQ(overload->aimForEffort("8"), "Aim for a 8/10 effort.");

    auto *selection = tree.routine()->progressionSelection();
    EXPECT_EQ(selection->shouldBeAbleToDo(selection->repRangeString("reps", "8-12")),
              "You should be able to do for 8-12 reps. of this exercise");
    EXPECT_EQ(tree.workout()->skipToSetWarmup(3, "Cat Cow"), "Skip to 3. Cat Cow now?");
    EXPECT_EQ(tree.workout()->programCompletedDialog()->cycleCompleted(2, "Base Program"), "2. Cycle of Base Program done!");
    auto *tts = tree.workout()->ttsAudio();
    EXPECT_EQ(tts->restFor(tts->minutes(3)), "Rest for 3 minutes");

    const TextFunction dialogMessage = std::get<TextFunction>(*tree[u"workout.unfinishedWorkout.dialogMessage"]);
    EXPECT_EQ(dialogMessage({{"routineName", "Leg Day"}, {"date", "2 May"}}),
              "You have started \"Leg Day\" on 2 May but did not finish it yet. Do you want to mark the workout as "
              "finished for 2 May and continue with the next workout in your program? Otherwise, the workout will not "
              "be checked off in your schedule.");
}

} // namespace
