// The App's English tree against its data file, and the behaviours its texts are known for.
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "listed-keys.h"
#include "models/json.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>

#include <array>
#include <fstream>
#include <ostream>
#include <vector>

using namespace movara;

namespace {

/// One member of the data file: "name" or "name(signature)".
struct DataMember {
    QString name;
    QString signature;
    QStringList params;
    QString countParam;
    QStringList realParams; ///< shown with a decimal even when whole
};

DataMember parseMember(const std::string &key)
{
    static const QRegularExpression member(QStringLiteral(R"(^(\w+)(?:\((.*)\))?$)"));
    const QRegularExpressionMatch match = member.match(QString::fromStdString(key));
    DataMember result{match.captured(1), match.captured(2), {}, {}};
    for (const QString &part : match.captured(2).split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.section(u':', 0, 0).trimmed();
        const QString type = part.section(u':', 1).trimmed();
        result.params.append(name);
        if (type == u"count" || (result.countParam.isEmpty() && name == u"n"))
            result.countParam = name;
        if (type == u"real")
            result.realParams.append(name);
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

/// The text a typed member gives: a property read, or a call with the arguments by parameter name. A number
/// argument given as its placeholder is called with 7, and the expected text takes 7 in its place (7.0 for a
/// real number).
std::optional<QString> typedText(const QObject *group, const DataMember &data, const QVariantMap &args,
                                 QString &expected)
{
    const QString &name = data.name;
    const QMetaObject *meta = group->metaObject();
    // A name that C++ or QObject holds for itself is generated with a trailing underscore.
    QByteArray member = name.toUtf8();
    if (meta->indexOfProperty(member) < 0 && meta->indexOfProperty(member + '_') >= 0)
        member += '_';
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == member + '_')
            member += '_';
    }
    if (const int property = meta->indexOfProperty(member); property >= 0)
        return meta->property(property).read(group).toString();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != member)
            continue;
        std::vector<QVariant> values;
        const QList<QByteArray> params = method.parameterNames();
        for (const QByteArray &param : params)
            values.push_back(args.value(QString::fromUtf8(param)));
        std::array<QGenericArgument, 10> generic{};
        for (std::size_t p = 0; p < values.size(); ++p) {
            const QMetaType type = method.parameterMetaType(static_cast<int>(p));
            if (type != QMetaType::fromType<QString>() && values[p].typeId() == QMetaType::QString) {
                const bool real = data.realParams.contains(QString::fromUtf8(params[static_cast<qsizetype>(p)]));
                expected.replace(values[p].toString(), real ? QStringLiteral("7.0") : QStringLiteral("7"));
                values[p] = 7;
            }
            if (!values[p].convert(type))
                return std::nullopt;
            generic[p] = QGenericArgument(type.name(), values[p].constData());
        }
        QString result;
        if (!method.invoke(const_cast<QObject *>(group), Qt::DirectConnection, Q_RETURN_ARG(QString, result),
                           generic[0], generic[1], generic[2], generic[3], generic[4], generic[5], generic[6],
                           generic[7], generic[8], generic[9]))
            return std::nullopt;
        return result;
    }
    return std::nullopt;
}

/// The typed child group of a group, or null when the typed tree has none.
const QObject *typedChild(const QObject *group, const QString &name)
{
    if (!group)
        return nullptr;
    const int property = group->metaObject()->indexOfProperty(name.toUtf8());
    return property < 0 ? nullptr : group->metaObject()->property(property).read(group).value<QObject *>();
}

/// Checks every leaf under a group of the data file against the lookup by key and, where the group is typed,
/// against its typed member; gives the number of keys checked.
int checkGroup(const TextTree &tree, const QObject *typed, const Json &group, const QString &path)
{
    int keys = 0;
    for (const auto &[key, value] : group.items()) {
        const DataMember member = parseMember(key);
        const QString dotted = path.isEmpty() ? member.name : path + u'.' + member.name;
        SCOPED_TRACE(dotted.toStdString());
        const std::optional<TextValue> found = tree[dotted];
        if (value.is_object() && (member.signature.isNull() || member.signature == u"keyOnly")) {
            EXPECT_FALSE(found.has_value()) << "a group path is no key";
            const QObject *child = member.signature == u"keyOnly" ? nullptr : typedChild(typed, member.name);
            if (member.signature == u"keyOnly") {
                EXPECT_EQ(typedChild(typed, member.name), nullptr) << "a group reached by key only has no type";
            } else if (typed) {
                EXPECT_NE(child, nullptr) << "no typed group";
            }
            keys += checkGroup(tree, child, value, dotted);
            continue;
        }
        if (member.signature == u"map") {
            // Each entry under its own key (quoted when it holds a point) and through the lookup of a stored value.
            for (const auto &[stored, text] : value.items()) {
                const QString entry = QString::fromStdString(stored);
                const QString expected = QString::fromStdString(text.get<std::string>());
                const QString entryKey = dotted + u'.' + (entry.contains(u'.') ? u'"' + entry + u'"' : entry);
                const std::optional<TextValue> byKey = tree[entryKey];
                EXPECT_TRUE(byKey && std::get<QString>(*byKey) == expected) << entryKey.toStdString();
                EXPECT_EQ(tree.mapEntry(dotted, entry), expected) << entryKey.toStdString();
                ++keys;
            }
            EXPECT_FALSE(found.has_value()) << "a map's own key is no key";
            continue;
        }
        ++keys;
        if (!found) {
            ADD_FAILURE() << "no text under the key";
            continue;
        }
        const bool rich = member.signature.contains(u"span");
        if (value.is_string()) {
            const QString text = QString::fromStdString(value.get<std::string>());
            const QVariantMap args = placeholderArguments(member.params);
            if (const QString *plain = std::get_if<QString>(&*found))
                EXPECT_EQ(*plain, text);
            else
                EXPECT_EQ(std::get<TextFunction>(*found)(args), text);
            // Rich texts are C++ members only; their pieces are checked on their own.
            if (typed && !rich) {
                QString typedExpected = text;
                const std::optional<QString> typedResult = typedText(typed, member, args, typedExpected);
                EXPECT_EQ(typedResult, typedExpected) << "typed";
            }
            continue;
        }
        // The English texts hold no lists: every other leaf is a plural text.
        EXPECT_FALSE(member.countParam.isEmpty());
        const TextFunction function = std::get<TextFunction>(*found);
        for (const auto &[form, text] : value.items()) {
            const int count = form == "zero" ? 0 : form == "one" ? 1 : 2;
            QVariantMap args = placeholderArguments(member.params);
            args.insert(member.countParam, count);
            const QString expected = QString::fromStdString(text.get<std::string>())
                                         .replace(u'{' + member.countParam + u'}', QString::number(count));
            EXPECT_EQ(function(args), expected) << form;
            if (typed) {
                QString typedExpected = expected;
                const std::optional<QString> typedResult = typedText(typed, member, args, typedExpected);
                EXPECT_EQ(typedResult, typedExpected) << form << " typed";
            }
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
    const int keys = checkGroup(english, &english, data, {});
    EXPECT_EQ(static_cast<std::size_t>(keys), textCatalog().keys.size());
}

TEST(EnglishTexts, TheRootHoldsTheFourteenGroupsInOrder)
{
    const QMetaObject &meta = Translations::staticMetaObject;
    QStringList groups;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        groups.append(meta.property(i).name());
    EXPECT_EQ(groups, (QStringList{"app", "constants", "editRoutine", "nutrition", "program", "questionnaire", "routine",
                                   "statistics", "workout", "coaching", "organization", "knowledge",
                                   "assessments", "devTools"}));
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

namespace {

TEST(EnglishTexts, StoredNamesFindTheirDisplayNameOnlyWhenSpelledExactly)
{
    const TextTree &tree = currentTree();
    EXPECT_EQ(tree.mapEntry(u"constants.equipments", u"Leg Curl"), "Seated Leg Curl Machine");
    EXPECT_EQ(tree.mapEntry(u"constants.equipments", u"Box / Bench / Step / Chair / etc."),
              "Box / Bench / Step / Chair / etc.");
    EXPECT_EQ(tree.mapEntry(u"constants.muscleGroups", u"Quadrizeps"), "Quadrizeps");
    for (const char16_t *missing : {u"Leg curl", u"Quadriceps", u"", u" Dumbbells", u"\"Dumbbells\""})
        EXPECT_EQ(tree.mapEntry(u"constants.equipments", missing), std::nullopt) << QString::fromUtf16(missing).toStdString();
    // A stored name never reaches past its own map, not even with a point in it.
    EXPECT_EQ(tree.mapEntry(u"constants.muscleGroups", u"Box / Bench / Step / Chair / etc."), std::nullopt);
    EXPECT_EQ(tree.mapEntry(u"constants", u"equipments.Dumbbells"), std::nullopt);
    EXPECT_EQ(tree.mapText("constants.equipments", "Leg Abduction").toString(), "Leg Abduction Machine");
    EXPECT_FALSE(tree.mapText("constants.equipments", "Leg curl").isValid());

    const TextMap equipments = currentTree().constants()->equipments();
    ASSERT_EQ(equipments.size(), 61);
    EXPECT_EQ(equipments.front(), std::make_pair(QString("Dumbbells"), QString("Dumbbells")));
    EXPECT_EQ(equipments[52].first, "Box / Bench / Step / Chair / etc.");
    EXPECT_EQ(equipments.back().first, "Object to Pull");
    const TextMap muscles = currentTree().constants()->muscleGroups();
    ASSERT_EQ(muscles.size(), 43);
    EXPECT_EQ(muscles.back(), std::make_pair(QString("Short Calf"), QString("Short Calf")));
}

TEST(EnglishTexts, ActivityTextsKeepTheCallersPiecesBetweenTheirOwn)
{
    auto *profile = currentTree().app()->profilePage();
    const TextSpan user{"Ann", "user"};
    const TextSpan workout{"Leg Day", "workout"};
    EXPECT_EQ(profile->workoutFinishedActivityUser(user, workout), (RichText{user, {" finished ", {}}, workout}));
    EXPECT_EQ(profile->workoutFinishedActivityYou(workout), (RichText{{"You finished ", {}}, workout}));
    EXPECT_EQ(profile->commentedOnWorkoutActivityUser(user, workout), (RichText{user, {" commented on ", {}}, workout}));
    EXPECT_EQ(profile->commentedOnWorkoutActivityYou(workout), (RichText{{"You commented on ", {}}, workout}));

    const TextFunction byKey = std::get<TextFunction>(*currentTree()[u"app.profilePage.workoutFinishedActivityUser"]);
    EXPECT_EQ(byKey.rich({{"user", QVariant::fromValue(user)}, {"workoutName", "Leg Day"}}),
              (RichText{user, {" finished ", {}}, {"Leg Day", {}}}));
    EXPECT_THROW(byKey.rich({{"user", QVariant::fromValue(user)}}), MissingTextArgument);
}

TEST(EnglishTexts, CountedTextsOfListsAndForms)
{
    Translations &tree = currentTree();
    auto *library = tree.app()->exerciseLibrary();
    EXPECT_EQ(QStringList({library->subEquipment(0), library->subEquipment(1), library->subEquipment(2)}),
              (QStringList{"0 Sub-Equipments", "Sub-Equipment", "2 Sub-Equipments"}));
    EXPECT_EQ(library->progressions(3), "3 Progressions");
    auto *support = tree.app()->supportPage();
    EXPECT_EQ(QStringList({support->selectedFiles(0), support->selectedFiles(1), support->selectedFiles(3)}),
              (QStringList{"Selected 0 files", "Selected one file", "Selected 3 files"}));
    auto *ability = tree.app()->abilityConfig();
    EXPECT_EQ(ability->setsOverWeeks("12", 1), "12 sets over 1 week");
    EXPECT_EQ(ability->setsOverWeeks("12", 4), "12 sets over 4 weeks");
    EXPECT_EQ(tree.app()->equipmentSelection()->equipmentSelectedCount(1), "1 equipment selected");
    EXPECT_EQ(tree.editRoutine()->updatedRoutine("Push Day"), "Updated Push Day");
}

TEST(EnglishTexts, GroupsReachedByKeyOnlyAnswerByKeyAndHaveNoType)
{
    const TextTree &tree = currentTree();
    const TextFunction title = std::get<TextFunction>(*tree[u"app.supportCta.title"]);
    EXPECT_EQ(title({{"appName", "Movara"}}), "Help us improve Movara");
    EXPECT_EQ(std::get<QString>(*tree[u"app.varescoSupportPage.contactUs"]), "Please contact us at ");
    EXPECT_TRUE(tree[u"editRoutine.addExerciseButton.alternativeExercise.explanation.title"].has_value());
    EXPECT_FALSE(tree[u"app.releaseNotes"].has_value());
    for (const char *group : {"supportCta", "varescoSupportPage", "releaseNotes"})
        EXPECT_EQ(TranslationsAppEn::staticMetaObject.indexOfProperty(group), -1) << group;
    EXPECT_EQ(TranslationsEditRoutineAddExerciseButtonEn::staticMetaObject.indexOfProperty("alternativeExercise"), -1);
    EXPECT_GE(TranslationsEditRoutineAddExerciseButtonEn::staticMetaObject.indexOfProperty("warmupExercise"), 0);
}

TEST(EnglishTexts, TheExerciseEditorsSwitchesSayWhatTheyDo)
{
    Translations &tree = currentTree();
    auto *editor = tree.editRoutine()->editBaseExercise();
    // The key keeps the stored field's name; the text says what a user ticks.
    EXPECT_EQ(editor->isBilateral()->label(), "Is Unilateral Exercise");
    for (auto [label, title] : {std::pair{editor->isWeighted()->label(), editor->isWeighted()->explanation()->title()},
                                std::pair{editor->isBilateral()->label(), editor->isBilateral()->explanation()->title()},
                                std::pair{editor->isStatic()->label(), editor->isStatic()->explanation()->title()},
                                std::pair{editor->isPushing()->label(), editor->isPushing()->explanation()->title()}})
        EXPECT_EQ(label, title);
    const TextTree &byKey = currentTree();
    for (const char16_t *phase : {u"holdBottom", u"positive", u"holdTop", u"negative"}) {
        const QString prefix = QStringLiteral("editRoutine.editBaseExercise.exerciseTimings.") + QString::fromUtf16(phase);
        EXPECT_EQ(std::get<QString>(*byKey[prefix + QStringLiteral(".suffix")]), "sec.") << prefix.toStdString();
        EXPECT_EQ(std::get<QString>(*byKey[prefix + QStringLiteral(".hint")]), "1") << prefix.toStdString();
    }
    EXPECT_EQ(TranslationsEditRoutineEditBaseExerciseEn::staticMetaObject.indexOfProperty("exerciseTimings"), -1);
    auto *levels = editor->strengthRatios()->levels();
    EXPECT_EQ(QStringList({levels->beginner(), levels->intermediate(), levels->advanced(), levels->elite()}),
              (QStringList{"Beginner", "Intermediate", "Advanced", "Elite"}));
    // The equipment the preset editor offers has its display name; the English spelling of the stored
    // "Quadrizeps" has none, so a view shows it as stored.
    EXPECT_EQ(byKey.mapEntry(u"constants.equipments", u"Leg Curl"), "Seated Leg Curl Machine");
    EXPECT_EQ(byKey.mapEntry(u"constants.muscleGroups", u"Quadriceps"), std::nullopt);
}

} // namespace

namespace {

/// A group's key list, the number of keys the group holds, and where the keys that the list leaves out lie.
struct GroupKeys {
    const char *fixture;
    const char16_t *group;
    int total;
    const char16_t *unlistedUnder;
};

void PrintTo(const GroupKeys &c, std::ostream *out)
{
    *out << c.fixture;
}

class GroupKeyList : public testing::TestWithParam<GroupKeys> {};

TEST_P(GroupKeyList, EveryListedKeyAnswersInTreeOrderAndNoKeyIsLeftUncounted)
{
    const GroupKeys &c = GetParam();
    const QStringList listed = movara::test::listedKeys(c.fixture);
    QHash<QString, int> position;
    const auto &keys = textCatalog().keys;
    const QString prefix = QString::fromUtf16(c.group) + u'.';
    QStringList inGroup;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        position[QStringView(keys[i].key).toString()] = i;
        if (QStringView(keys[i].key).startsWith(prefix))
            inGroup.append(QStringView(keys[i].key).toString());
    }
    const TextTree &english = currentTree();
    QStringList missing, outOfOrder;
    int last = -1;
    for (const QString &key : listed) {
        if (!english[key].has_value()) {
            missing.append(key);
            continue;
        }
        if (position.value(key) < last)
            outOfOrder.append(key);
        last = position.value(key);
    }
    EXPECT_EQ(missing, QStringList{});
    EXPECT_EQ(outOfOrder, QStringList{});
    EXPECT_EQ(inGroup.size(), c.total);
    for (const QString &key : inGroup) {
        if (!listed.contains(key)) {
            EXPECT_TRUE(key.startsWith(QString::fromUtf16(c.unlistedUnder))) << key.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, GroupKeyList,
                         testing::Values(
                             // The four feature lists of the product page are named after the partner's models.
                             GroupKeys{"app-keys.txt", u"app", 1272, u"app.productDetailPage."},
                             // The heading of the partner's strength stations is named after its machine line.
                             GroupKeys{"questionnaire-keys.txt", u"questionnaire", 671,
                                       u"questionnaire.equipment.equipmentSelection."},
                             GroupKeys{"edit-base-exercise-keys.txt", u"editRoutine.editBaseExercise", 67, u""},
                             GroupKeys{"nutrition-keys.txt", u"nutrition", 35, u""},
                             // The one-workout swap of the options below an exercise came after the group's list.
                             GroupKeys{"workout-keys.txt", u"workout", 418,
                                       u"workout.belowExerciseOptions.swapForThisWorkoutOnly"}));

} // namespace
