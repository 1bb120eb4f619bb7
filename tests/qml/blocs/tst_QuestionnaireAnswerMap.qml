import QtQuick
import QtTest
import Movara.Blocs
import Movara.Testing

// Pages write QML values into the one answer map and read them back; a binding follows each write.
TestCase {
    id: testCase
    name: "QuestionnaireAnswerMap"

    AnswerMapFixture { id: fixture }
    Text {
        id: ageLabel
        text: fixture.answers.revision >= 0 && fixture.answers.value("meta.age") !== null
              ? "" + fixture.answers.value("meta.age") : "none"
    }

    function init() {
        fixture.reset();
    }

    function test_qmlValuesArriveInTheStoredForms() {
        const answers = fixture.answers;
        answers.setValue("schedule.selectedDays", [true, false, true]);
        answers.setValue("nutrition", { goal: 2, include: 0 });
        answers.toggleValue("priorities.goals", "Build Muscle");
        answers.toggleValue("priorities.goals", "Loose Weight");
        answers.toggleValue("priorities.goals", "Build Muscle");
        answers.setValue("muscleGroupPriorityRatio.chest", 1.2);
        compare(fixture.storedText(), '{"meta":{"age":30},"unknownSection":{"kept":true},'
                + '"schedule":{"selectedDays":[true,false,true]},"nutrition":{"goal":2,"include":0},'
                + '"priorities":{"goals":["Loose Weight"]},"muscleGroupPriorityRatio":{"chest":1.2}}');
        compare(answers.value("schedule.selectedDays"), [true, false, true]);
        compare(answers.value("nutrition").goal, 2);
        compare(answers.value("meta.height"), null);
        compare(answers.durationMinutes(QuestionnaireAnswerMap.Program), null);
    }

    function test_bindingsFollowWritesAndACopyStaysApart() {
        const answers = fixture.answers;
        compare(ageLabel.text, "30");
        answers.setValue("meta.age", 31);
        compare(ageLabel.text, "31");
        answers.setValue("meta.age", null);
        compare(ageLabel.text, "none");

        const copy = answers.deepCopy();
        copy.setValue("meta.age", 50);
        compare(ageLabel.text, "none");
        compare(answers.value("meta.age"), null);
        verify(fixture.storedTextOf(copy).indexOf('"age":50') > 0);
        copy.destroy();
    }
}
