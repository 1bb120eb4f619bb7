// The answers written into question maps, the header of who submitted a form, and the cells of the results.
#include "components/pages/assessment-forms/assessment-answers.h"
#include "components/pages/assessment-forms/assessment-form-use.h"
#include "components/pages/assessment-forms/assessment-results.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace movara::assessments {
namespace {

Json radioQuestion(Json value)
{
    Json q{{"type", "radio"},
           {"hasOtherOption", true},
           {"options", Json::array({{{"id", "a"}, {"label", "Morning"}}, {{"id", "b"}, {"label", "Noon"}},
                                    {{"id", "c"}, {"label", "Evening"}}})}};
    if (!value.is_null())
        q["value"] = value;
    return q;
}

TEST(AssessmentRadioAnswer, ARealValueBecomesItsIntegerPosition)
{
    Json q = radioQuestion(2.0);
    prepareAnswer(q);
    EXPECT_TRUE(q["value"].is_number_integer());
    EXPECT_EQ(q["value"], 2);
    EXPECT_EQ(radioChoice(q), 2) << "the third option is the chosen one";
    Json absent = radioQuestion(Json());
    prepareAnswer(absent);
    EXPECT_FALSE(radioChoice(absent).has_value());
}

TEST(AssessmentRadioAnswer, OtherTextStaysWhenAListedOptionIsChosenAfterIt)
{
    Json q = radioQuestion(Json());
    chooseRadio(q, kOtherPosition);
    setOtherValue(q, "Late night");
    chooseRadio(q, 1);
    EXPECT_EQ(q["value"], 1);
    EXPECT_EQ(q["otherValue"], "Late night");
}

struct CheckboxStepCase {
    const char *name;
    std::vector<std::string> taps; // a label, or "other"
    Json values;
    Json otherValue;
};

class AssessmentCheckboxAnswer : public ::testing::TestWithParam<CheckboxStepCase> {};

TEST_P(AssessmentCheckboxAnswer, TicksInTheOrderOfTapping)
{
    Json q{{"type", "checkbox"}, {"hasOtherOption", true}, {"otherValue", "typed"}};
    prepareAnswer(q);
    EXPECT_EQ(q["values"], Json::array()) << "an empty list is put there first";
    for (const std::string &tap : GetParam().taps) {
        if (tap == "other")
            toggleCheckboxOther(q);
        else
            toggleCheckbox(q, tap);
    }
    EXPECT_EQ(q["values"], GetParam().values);
    EXPECT_EQ(q["otherValue"], GetParam().otherValue);
}

INSTANTIATE_TEST_SUITE_P(
    , AssessmentCheckboxAnswer,
    ::testing::Values(CheckboxStepCase{"firstSecondUntickFirst", {"A", "B", "A"}, Json::array({"B"}), "typed"},
                      CheckboxStepCase{"otherOn", {"A", "other"}, Json::array({"A", "__other__"}), "typed"},
                      CheckboxStepCase{"otherOffClearsText", {"other", "other"}, Json::array(), ""},
                      // Two options labelled alike are one entry: ticking either ticks both.
                      CheckboxStepCase{"sameLabelTwice", {"Same", "Same"}, Json::array(), "typed"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AssessmentCheckboxLabel, OptionsWithTheSameLabelShowTickedTogether)
{
    Json q{{"type", "checkbox"}};
    toggleCheckbox(q, "Same");
    EXPECT_TRUE(isTicked(q, "Same"));
    EXPECT_FALSE(isTicked(q, "Other label"));
}

struct EquipmentTapCase {
    const char *name;
    std::vector<std::string> taps;
    Json equipment;
};

class AssessmentEquipmentAnswer : public ::testing::TestWithParam<EquipmentTapCase> {};

TEST_P(AssessmentEquipmentAnswer, KeepsTheCompanionsOfWhatIsStillTicked)
{
    Json q{{"type", "equipment"}};
    prepareAnswer(q);
    for (const std::string &tap : GetParam().taps)
        toggleEquipment(q, tap);
    EXPECT_EQ(q["equipment"], GetParam().equipment);
}

INSTANTIATE_TEST_SUITE_P(
    , AssessmentEquipmentAnswer,
    ::testing::Values(
        EquipmentTapCase{"dumbbells", {"Dumbbells"}, Json::array({"Dumbbells", "Dumbbells or Kettlebells"})},
        EquipmentTapCase{"thenKettlebells",
                         {"Dumbbells", "Kettlebells"},
                         Json::array({"Dumbbells", "Dumbbells or Kettlebells", "Kettlebells", "Weight Plates or Kettlebells"})},
        // The shared companion stays while Dumbbells still provides it.
        EquipmentTapCase{"untickKettlebells",
                         {"Dumbbells", "Kettlebells", "Kettlebells"},
                         Json::array({"Dumbbells", "Dumbbells or Kettlebells"})},
        EquipmentTapCase{"untickDumbbellsKeepsKettlebells",
                         {"Dumbbells", "Kettlebells", "Dumbbells"},
                         Json::array({"Dumbbells or Kettlebells", "Kettlebells", "Weight Plates or Kettlebells"})},
        EquipmentTapCase{"untickTheOnlyValue", {"Dumbbells", "Dumbbells"}, Json::array()},
        // A companion with a row of its own (the cable tower) does not bring back what was unticked.
        EquipmentTapCase{"crossoverOnAndOff", {"Crossover Cable", "Crossover Cable"}, Json::array()},
        EquipmentTapCase{"valueWithoutRow", {"Barbells"}, Json::array({"Barbells"})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AssessmentQuestionHeading, BlankTitlesAndExplanations)
{
    EXPECT_EQ(questionHeading(3, Json{{"title", "  Goals  "}}), "3. Goals");
    EXPECT_EQ(questionHeading(1, Json{{"title", "   "}}), "1. Untitled question");
    EXPECT_EQ(questionHeading(2, Json::object()), "2. Untitled question");
    EXPECT_EQ(questionExplanation(Json{{"explanation", "  "}}), "");
    EXPECT_EQ(questionExplanation(Json{{"explanation", " Why "}}), " Why ") << "shown as stored";
}

TEST(AssessmentFormReadOnly, OnlyASubmittedFormViewedWithoutSubmit)
{
    EXPECT_FALSE(formIsReadOnly(Json{{"id", "t"}}, false)) << "a template preview can be answered";
    EXPECT_TRUE(formIsReadOnly(Json{{"submittedBy", "u"}}, false));
    EXPECT_TRUE(formIsReadOnly(Json{{"completedBy", "u"}}, false));
    EXPECT_FALSE(formIsReadOnly(Json{{"submittedBy", nullptr}}, false));
    EXPECT_FALSE(formIsReadOnly(Json{{"name", "Ann"}, {"email", "a@x"}}, false)) << "contact data alone is not a submitter";
    EXPECT_FALSE(formIsReadOnly(Json{{"submittedBy", "u"}}, true)) << "the fill use can always be answered";
}

User assessmentUser(std::string uid, std::optional<std::string> username, std::optional<std::string> email)
{
    User user;
    user.uid = std::move(uid);
    user.username = std::move(username);
    user.email = std::move(email);
    return user;
}

struct SubmitterHeaderCase {
    const char *name;
    Json form;
    bool viewerIsCoach;
    std::optional<User> found;
    bool pending;
    bool visible;
    const char *displayName;
    const char *email;
    bool showInvite;
    bool tappable;
};

class AssessmentSubmitterHeader : public ::testing::TestWithParam<SubmitterHeaderCase> {};

TEST_P(AssessmentSubmitterHeader, NamesTheSubmitter)
{
    const SubmitterHeaderCase &c = GetParam();
    const SubmitterHeader header = submitterHeader(c.form, c.viewerIsCoach, c.found, c.pending);
    EXPECT_EQ(header.visible, c.visible);
    if (!c.visible)
        return;
    EXPECT_EQ(header.displayName, c.displayName);
    EXPECT_EQ(header.email, c.email);
    EXPECT_EQ(header.showInvite, c.showInvite);
    EXPECT_EQ(header.userId.has_value(), c.tappable);
}

INSTANTIATE_TEST_SUITE_P(
    , AssessmentSubmitterHeader,
    ::testing::Values(
        SubmitterHeaderCase{"template", Json{{"id", "t"}}, true, std::nullopt, false, false, "", "", false, false},
        SubmitterHeaderCase{"onlySubmittedAt", Json{{"submittedAt", 5}}, true, std::nullopt, false, false, "", "", false, false},
        SubmitterHeaderCase{"byIdWhileLooking", Json{{"submittedBy", "u1"}}, true, std::nullopt, true, false, "", "", false, false},
        SubmitterHeaderCase{"byIdFound", Json{{"submittedBy", "u1"}}, false, assessmentUser("u1", "ann", "ann@x.io"), false,
                            true, "ann", "ann@x.io", false, true},
        SubmitterHeaderCase{"completedByNobodyFound", Json{{"completedBy", "u2"}}, false, std::nullopt, false, true, "u2", "",
                            false, false},
        SubmitterHeaderCase{"usernameIsTheEmail", Json{{"submittedBy", "u1"}}, false, assessmentUser("u1", "a@x.io", "a@x.io"),
                            false, true, "a@x.io", "", false, true},
        SubmitterHeaderCase{"contactForACoach", Json{{"name", "Bo"}, {"email", "bo@x.io"}}, true, std::nullopt, false, true, "Bo",
                            "bo@x.io", true, false},
        SubmitterHeaderCase{"contactFoundForACoach", Json{{"name", "Bo"}, {"email", "bo@x.io"}}, true,
                            assessmentUser("u3", "bobby", "bo@x.io"), false, true, "bobby", "bo@x.io", false, true},
        SubmitterHeaderCase{"contactForAClient", Json{{"name", "Bo"}, {"email", "bo@x.io"}}, false, std::nullopt, false, true,
                            "Bo", "bo@x.io", false, false},
        SubmitterHeaderCase{"onlyNameForAClient", Json{{"name", "Bo"}}, false, std::nullopt, false, true, "Bo", "", false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AssessmentSubmitterLookup, ByIdFirstAndByEmailOnlyForACoach)
{
    EXPECT_EQ(submitterLookup(Json{{"submittedBy", "u"}, {"completedBy", "c"}}, false).key, "u");
    EXPECT_EQ(submitterLookup(Json{{"completedBy", "c"}}, false).kind, SubmitterLookup::ById);
    EXPECT_EQ(submitterLookup(Json{{"email", "e@x"}}, true).kind, SubmitterLookup::ByEmail);
    EXPECT_EQ(submitterLookup(Json{{"email", "e@x"}}, false).kind, SubmitterLookup::None);
}

TEST(AssessmentSubmitterAvatar, AvatarLetterAndTime)
{
    EXPECT_EQ(avatarLetter("ann"), "A");
    EXPECT_EQ(avatarLetter(""), "?");
    const qint64 ms = QDateTime(QDate(2026, 3, 4), QTime(5, 6)).toMSecsSinceEpoch();
    EXPECT_EQ(submittedAtText(Json(ms)), "04.03.2026 05:06");
    EXPECT_EQ(submittedAtText(Json(double(ms) + 0.7)), "04.03.2026 05:06") << "a real is truncated first";
    EXPECT_EQ(submittedAtText(Json("soon")), "");
}

struct ResultCellsCase {
    const char *name;
    Json submission;
    const char *title;
    const char *contact;
    std::optional<std::string> submitter;
};

class AssessmentResultCells : public ::testing::TestWithParam<ResultCellsCase> {};

TEST_P(AssessmentResultCells, TitleContactAndSubmitter)
{
    const ResultCellsCase &c = GetParam();
    EXPECT_EQ(resultTitle(c.submission), c.title);
    EXPECT_EQ(resultContact(c.submission), c.contact);
    EXPECT_EQ(resultSubmitter(c.submission), c.submitter);
    const ListRow row = resultRow(c.submission);
    ASSERT_EQ(row.cells.size(), 3);
    EXPECT_EQ(row.cells[1].typeId() == QMetaType::QString, !c.submitter.has_value()) << "an empty Submitted By cell";
}

INSTANTIATE_TEST_SUITE_P(
    , AssessmentResultCells,
    ::testing::Values(ResultCellsCase{"noTitle", Json{{"id", "1"}}, "Untitled Assessment", "", std::nullopt},
                      ResultCellsCase{"emptyTitle", Json{{"title", ""}, {"email", "e@x"}}, "Untitled Assessment", "e@x",
                                      std::nullopt},
                      ResultCellsCase{"nameAndEmail", Json{{"title", "Intake"}, {"name", "Ann"}, {"email", "e@x"}}, "Intake",
                                      "Ann - e@x", std::nullopt},
                      ResultCellsCase{"completedBy", Json{{"title", "T"}, {"completedBy", "c1"}}, "T", "", "c1"},
                      ResultCellsCase{"submittedByFirst", Json{{"submittedBy", "s1"}, {"completedBy", "c1"}},
                                      "Untitled Assessment", "", "s1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AssessmentResultDate, DateOnlyWithASubmissionTime)
{
    const qint64 ms = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).toMSecsSinceEpoch();
    EXPECT_EQ(resultDate(Json{{"submittedAt", ms}}), "01.12.2026");
    EXPECT_EQ(resultDate(Json::object()), "");
}

} // namespace
} // namespace movara::assessments
