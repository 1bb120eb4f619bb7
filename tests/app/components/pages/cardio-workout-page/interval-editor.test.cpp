#include "components/pages/cardio-workout-page/interval-editor.list-model.h"
#include "components/pages/cardio-workout-page/interval-number.validator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using End = IntervalEditorModel::End;
using Target = IntervalEditorModel::Target;

QString roleText(const IntervalEditorModel &editor, int row, IntervalEditorModel::Role role)
{
    return editor.data(editor.index(row), role).toString();
}

QStringList optionLabels(const IntervalEditorModel &editor, int row, IntervalEditorModel::Role role)
{
    QStringList labels;
    for (const QVariant &option : editor.data(editor.index(row), role).toList())
        labels << option.toMap().value("label").toString();
    return labels;
}

/// The editor with one default interval of the kind, and the programs it reported.
struct EditorFixture {
    IntervalEditorModel editor;
    std::vector<std::vector<CardioInterval>> reported;

    explicit EditorFixture(CardioType type = CardioType::indoorBike)
    {
        editor.setCardioType(type);
        QObject::connect(&editor, &IntervalEditorModel::edited,
                         [this](const std::vector<CardioInterval> &intervals) { reported.push_back(intervals); });
    }
    const CardioInterval &at(int row) const { return editor.intervals().at(std::size_t(row)); }
};

TEST(IntervalEditor, ANewIntervalGetsTheDefaultOfItsMachine)
{
    struct Case {
        CardioType type;
        IntervalTargetType target;
        Json value;
    };
    for (const Case &c : {Case{CardioType::running, IntervalTargetType::speed, 8.0},
                          Case{CardioType::indoorBike, IntervalTargetType::resistance, 5},
                          Case{CardioType::rowing, IntervalTargetType::resistance, 5}}) {
        EditorFixture f(c.type);
        f.editor.addInterval();
        ASSERT_EQ(f.editor.count(), 1);
        EXPECT_EQ(f.at(0).endType, IntervalEndType::time);
        EXPECT_EQ(f.at(0).endValue, 60);
        EXPECT_EQ(f.at(0).targetType, c.target);
        EXPECT_EQ(f.at(0).targetValue, c.value);
        ASSERT_EQ(f.reported.size(), 1u);
        EXPECT_EQ(f.reported.back().size(), 1u);
    }
    EditorFixture running(CardioType::running);
    running.editor.addInterval();
    EXPECT_EQ(roleText(running.editor, 0, IntervalEditorModel::TargetValueTextRole), "8.0");
    EXPECT_EQ(roleText(running.editor, 0, IntervalEditorModel::TargetUnitRole), "km/h");
}

TEST(IntervalEditor, ChangingTheEndOrTargetTypeGivesThatTypesDefault)
{
    EditorFixture f;
    f.editor.addInterval();
    f.editor.setEndType(0, End::Distance);
    EXPECT_EQ(f.at(0).endValue, 1000);
    f.editor.setEndType(0, End::Time);
    EXPECT_EQ(f.at(0).endValue, 60);
    f.editor.setEndType(0, End::Work);
    EXPECT_EQ(f.at(0).endValue, 50);
    EXPECT_EQ(f.at(0).targetValue, 5) << "the target stays";

    f.editor.setTargetType(0, Target::NoTarget);
    EXPECT_EQ(f.at(0).targetType, std::nullopt);
    EXPECT_EQ(f.at(0).targetValue, std::nullopt);
    f.editor.setTargetType(0, Target::Power);
    EXPECT_EQ(f.at(0).targetValue, 100);
    EXPECT_EQ(f.at(0).endValue, 50) << "the end stays";

    const std::size_t reports = f.reported.size();
    f.editor.setTargetType(0, Target::Power);
    f.editor.setEndType(0, End::Work);
    EXPECT_EQ(f.reported.size(), reports) << "choosing the same type again changes nothing";
}

TEST(IntervalEditor, ARowKeepsATypeItsMachineDoesNotOffer)
{
    EditorFixture f(CardioType::indoorBike);
    CardioInterval work;
    work.endType = IntervalEndType::work;
    work.endValue = 50;
    work.targetType = IntervalTargetType::power;
    work.targetValue = 180;
    f.editor.replaceProgram({work});
    f.editor.setCardioType(CardioType::running);
    EXPECT_EQ(optionLabels(f.editor, 0, IntervalEditorModel::EndTypeOptionsRole),
              (QStringList{"Time", "Distance", "Work"}));
    EXPECT_EQ(optionLabels(f.editor, 0, IntervalEditorModel::TargetTypeOptionsRole),
              (QStringList{"Free", "Speed", "Incline", "Power"}));
    f.editor.addInterval();
    EXPECT_EQ(optionLabels(f.editor, 1, IntervalEditorModel::EndTypeOptionsRole), (QStringList{"Time", "Distance"}));
}

TEST(IntervalEditor, TheDurationFields)
{
    EditorFixture f;
    f.editor.addInterval();
    f.editor.setMinutesText(0, "2");
    EXPECT_EQ(f.at(0).endValue, 120);
    EXPECT_TRUE(f.editor.setSecondsText(0, "30"));
    EXPECT_EQ(f.at(0).endValue, 150);
    EXPECT_FALSE(f.editor.setSecondsText(0, "75"));
    EXPECT_FALSE(f.editor.setSecondsText(0, "x"));
    EXPECT_EQ(f.at(0).endValue, 150) << "refused seconds leave the interval";
    f.editor.setMinutesText(0, "");
    EXPECT_EQ(f.at(0).endValue, 30) << "a cleared minutes field reports the seconds alone";
    EXPECT_EQ(roleText(f.editor, 0, IntervalEditorModel::MinutesRole), "0");
    EXPECT_EQ(roleText(f.editor, 0, IntervalEditorModel::SecondsRole), "30");
}

TEST(IntervalEditor, NumberFieldsReadWhatTheyCanAndKeepTheLastValueOtherwise)
{
    EditorFixture f(CardioType::running);
    f.editor.addInterval();
    f.editor.setTargetValueText(0, "7,5");
    EXPECT_EQ(f.at(0).targetValue, 7.5);
    f.editor.setTargetValueText(0, "");
    EXPECT_EQ(f.at(0).targetValue, 7.5) << "an emptied field leaves the interval as it was";
    f.editor.setTargetType(0, Target::Incline);
    f.editor.setTargetValueText(0, "2.5");
    EXPECT_EQ(f.at(0).targetValue, 2.5);

    EditorFixture bike;
    bike.editor.addInterval();
    bike.editor.setTargetValueText(0, "7,5");
    EXPECT_EQ(bike.at(0).targetValue, 5) << "levels take digits only";
    bike.editor.setTargetValueText(0, "12");
    EXPECT_EQ(bike.at(0).targetValue, 12);
    bike.editor.setEndType(0, End::Distance);
    bike.editor.setEndValueText(0, "");
    EXPECT_EQ(bike.at(0).endValue, 1000);
    bike.editor.setEndValueText(0, "2500");
    EXPECT_EQ(bike.at(0).endValue, 2500);
}

TEST(IntervalEditor, ARowWithATargetButNoValueShowsTheDefaultAndKeepsNone)
{
    EditorFixture f;
    CardioInterval saved;
    saved.targetType = IntervalTargetType::power;
    f.editor.replaceProgram({saved});
    EXPECT_EQ(roleText(f.editor, 0, IntervalEditorModel::TargetValueTextRole), "100");
    EXPECT_EQ(f.at(0).targetValue, std::nullopt);
}

TEST(IntervalEditor, RowsKeepTheirKeysThroughDuplicatesRemovalsAndMoves)
{
    EditorFixture f;
    for (int i = 0; i < 3; ++i)
        f.editor.addInterval();
    f.editor.setMinutesText(0, "1");
    f.editor.setMinutesText(1, "2");
    f.editor.setMinutesText(2, "3");
    const int64_t first = f.editor.keyAt(0);
    const int64_t second = f.editor.keyAt(1);
    const int64_t third = f.editor.keyAt(2);

    QSignalSpy moved(&f.editor, &QAbstractItemModel::rowsMoved);
    QSignalSpy reset(&f.editor, &QAbstractItemModel::modelReset);
    f.editor.moveInterval(0, 3);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ((std::vector<int64_t>{f.editor.keyAt(0), f.editor.keyAt(1), f.editor.keyAt(2)}),
              (std::vector<int64_t>{second, third, first}));
    EXPECT_EQ(f.at(2).endValue, 60) << "the first row (1:00) is now the third";
    EXPECT_EQ(f.editor.data(f.editor.index(2), IntervalEditorModel::NumberRole).toInt(), 3);

    f.editor.moveInterval(2, 0);
    EXPECT_EQ(f.editor.keyAt(0), first);

    f.editor.duplicateInterval(0);
    ASSERT_EQ(f.editor.count(), 4);
    EXPECT_EQ(f.at(1).endValue, 60) << "the copy of the first row follows it";
    EXPECT_EQ(f.at(2).endValue, 120);
    EXPECT_NE(f.editor.keyAt(1), first);
    EXPECT_EQ(f.editor.keyAt(2), second);

    f.editor.removeInterval(0);
    EXPECT_EQ(f.editor.count(), 3);
    EXPECT_EQ(f.editor.keyAt(1), second);
    EXPECT_EQ(f.reported.back().size(), 3u);
}

TEST(IntervalEditor, LoadingASavedProgramReplacesEveryRowAndKey)
{
    EditorFixture f;
    f.editor.addInterval();
    f.editor.addInterval();
    const int64_t firstKey = f.editor.keyAt(0);
    const int64_t secondKey = f.editor.keyAt(1);
    CardioInterval distance;
    distance.endType = IntervalEndType::distance;
    distance.endValue = 1000;
    f.editor.replaceProgram({distance, distance});
    ASSERT_EQ(f.editor.count(), 2);
    EXPECT_EQ(f.at(0).endType, IntervalEndType::distance);
    EXPECT_NE(f.editor.keyAt(0), firstKey);
    EXPECT_NE(f.editor.keyAt(0), secondKey);
    EXPECT_NE(f.editor.keyAt(1), secondKey);
    EXPECT_EQ(f.editor.summary(), "2 intervals · 2 distance/work");
}

TEST(IntervalEditor, CapabilityWarnings)
{
    EditorFixture f;
    f.editor.addInterval();
    const auto warns = [&f] { return f.editor.data(f.editor.index(0), IntervalEditorModel::CapabilityWarningRole).toBool(); };
    EXPECT_FALSE(warns()) << "no machine, nothing to warn of";
    FtmsDeviceCapabilities power;
    power.supportsPowerTarget = true;
    f.editor.setCapabilities(power);
    EXPECT_TRUE(warns());
    f.editor.setTargetType(0, Target::Power);
    EXPECT_FALSE(warns());
    f.editor.setTargetType(0, Target::NoTarget);
    EXPECT_FALSE(warns());
}

TEST(IntervalEditor, ARowNamesItsChosenTypesAsItsOptionsDo)
{
    EditorFixture f(CardioType::indoorBike);
    CardioInterval free;
    free.endType = IntervalEndType::distance;
    free.endValue = 500;
    CardioInterval work;
    work.endType = IntervalEndType::work;
    work.endValue = 50;
    work.targetType = IntervalTargetType::power;
    work.targetValue = 180;
    CardioInterval unoffered = work;
    unoffered.targetType = IntervalTargetType::incline;
    f.editor.replaceProgram({free, work, unoffered});
    const auto chosenLabel = [&f](int row, IntervalEditorModel::Role options, IntervalEditorModel::Role value) {
        const int wanted = f.editor.data(f.editor.index(row), value).toInt();
        for (const QVariant &option : f.editor.data(f.editor.index(row), options).toList())
            if (option.toMap().value("value").toInt() == wanted)
                return option.toMap().value("label").toString();
        return QString();
    };
    const QStringList ends{"Distance", "Work", "Work"}, targets{"Free", "Power", "Incline"};
    for (int row = 0; row < f.editor.count(); ++row) {
        EXPECT_EQ(roleText(f.editor, row, IntervalEditorModel::EndTypeTextRole), ends[row]) << row;
        EXPECT_EQ(roleText(f.editor, row, IntervalEditorModel::TargetTypeTextRole), targets[row]) << row;
        EXPECT_EQ(chosenLabel(row, IntervalEditorModel::EndTypeOptionsRole, IntervalEditorModel::EndTypeRole), ends[row]) << row;
        EXPECT_EQ(chosenLabel(row, IntervalEditorModel::TargetTypeOptionsRole, IntervalEditorModel::TargetTypeRole), targets[row]) << row;
    }

    QSignalSpy changed(&f.editor, &QAbstractItemModel::dataChanged);
    f.editor.setTargetType(0, Target::Resistance);
    ASSERT_EQ(changed.size(), 1);
    const QList<int> roles = changed.first().at(2).value<QList<int>>();
    EXPECT_TRUE(roles.isEmpty() || roles.contains(IntervalEditorModel::TargetTypeTextRole)) << "the shown choice follows";
    EXPECT_EQ(roleText(f.editor, 0, IntervalEditorModel::TargetTypeTextRole), "Resistance");
}

struct NumberCase {
    const char *text;
    bool decimal;
    bool accepted;
};

class IntervalNumberInput : public testing::TestWithParam<NumberCase> {};

TEST_P(IntervalNumberInput, TakesDigitsAndOneMarkOnlyWhereDecimal)
{
    IntervalNumberValidator validator;
    validator.setDecimal(GetParam().decimal);
    QString text = QString::fromUtf8(GetParam().text);
    int position = int(text.size());
    EXPECT_EQ(validator.validate(text, position), GetParam().accepted ? QValidator::Acceptable : QValidator::Invalid);
}

INSTANTIATE_TEST_SUITE_P(, IntervalNumberInput,
                         testing::Values(NumberCase{"", false, true}, NumberCase{"0450", false, true}, NumberCase{"4.5", false, false},
                                         NumberCase{"-4", false, false}, NumberCase{"+4", false, false}, NumberCase{"4 5", false, false},
                                         NumberCase{"1e3", false, false}, NumberCase{"\xd9\xa4", false, false}, NumberCase{"4.5", true, true},
                                         NumberCase{"4,5", true, true}, NumberCase{".", true, true}, NumberCase{"4.", true, true},
                                         NumberCase{"4.5.1", true, false}, NumberCase{"4,5.1", true, false}, NumberCase{"-4.5", true, false}));

TEST(IntervalNumberValidator, TellsItsFieldsWhenTheRuleChanges)
{
    IntervalNumberValidator validator;
    int changes = 0;
    QObject::connect(&validator, &QValidator::changed, [&changes] { ++changes; });
    validator.setDecimal(true);
    validator.setDecimal(true);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace movara
