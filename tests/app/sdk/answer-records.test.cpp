#include "sdk/answer-records.h"

#include "generated/dataconnect/count_presets_by_mobility.h"
#include "generated/dataconnect/get_preset.h"
#include "generated/dataconnect/get_schedule_with_phases.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace movara::dataconnect {
namespace {

/// The way every answer was decoded before it could be read from its text, and still is for an unusual one.
template <typename Data>
Data decodedFromJson(std::string_view text)
{
    return Data::fromJson(parseAnswerText(text));
}

/// Whether the text reader takes the text itself, rather than leaving it to the general parser.
template <typename Data>
bool readFromTheText(std::string_view text)
{
    try {
        AnswerReader reader(text);
        Data::fromAnswer(reader);
        reader.end();
        return true;
    } catch (const AnswerReader::Unusual &) {
    } catch (const DecodingError &) {
    }
    return false;
}

/// The kind, key and message of the decoding's failure, or "none".
template <typename Decode>
std::string failureOf(Decode decode)
{
    try {
        decode();
    } catch (const DecodingError &e) {
        return "DecodingError " + e.key() + ": " + e.what();
    } catch (const std::exception &e) {
        return std::string(typeid(e).name()) + ": " + e.what();
    }
    return "none";
}

struct Case {
    std::string text;
    /// Whether the text reader reads it itself; else the general parser does.
    bool fromText;
};

template <typename Data>
void expectDecodedAsFromJson(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readFromTheText<Data>(c.text), c.fromText);
        const Data expected = decodedFromJson<Data>(c.text);
        EXPECT_EQ(Data::fromAnswerText(c.text), expected);
        EXPECT_EQ(Data::fromAnswerText(c.text).toJson().dump(), expected.toJson().dump());
    }
}

template <typename Data>
void expectFailingAsFromJson(const std::vector<std::string> &texts)
{
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        const std::string expected = failureOf([&] { decodedFromJson<Data>(text); });
        EXPECT_NE(expected, "none");
        EXPECT_EQ(failureOf([&] { Data::fromAnswerText(text); }), expected);
    }
}

const std::string kFullPreset =
    R"({"id":"p1","name":"Liegestütz \"eng\" \\ \/ \n💪","nameDe":null,"isWeighted":true,"isMobility":false,)"
    R"("formCues":"Keep\tyour back straight","attachment":{"url":"media/1.mp4","width":640.0,"tags":["a",1,-2,null]},)"
    R"("progressions":[{"id":"easy","level":1,"name":"Easy"},{"id":"hard","level":2.5e1}],"isProgression":false,)"
    R"("equipment":["bar","band"],"requireEquipmentNew":[["bar"]],"muscleGroups":[],"primaryStretchedMuscleGroups":["hips"],)"
    R"("exerciseTimings":12,"commonMistakes":"none","repTrackingConfig":true,"bodyweightStrengthRatios":null,)"
    R"("createdAt":"2024-05-01T08:00:01.250Z","updatedAt":"2024-03-01T10:20:30.123456789+01:00",)"
    R"("presetAssignments_on_preset":[{"userId":"u1"},{"userId":"u2"}]})";

TEST(AnswerRecords, ReadFromTheTextAsTheJsonReadersReadThem)
{
    expectDecodedAsFromJson<GetPresetData>({
        {R"({"presets":[]})", true},
        {"{\"presets\":[" + kFullPreset + "]}", true},
        {"{\"presets\":[" + kFullPreset + "," + kFullPreset + "]}", true},
        {R"( { "presets" : [ { "id" : "p2" , "name" : "Squat" , "presetAssignments_on_preset" : [ ] } ] } )", true},
        // Members out of their declared order, and members of no field (dropped), of every form.
        {R"({"presets":[{"presetAssignments_on_preset":[],"createdAt":"2024-05-01T08:00:00Z","name":"B","id":"p3",)"
         R"("other":{"x":[1,{"y":null}]},"more":"text","last":-3}],"extra":[true]})",
         true},
        // A repeated key: the general parser keeps its last value.
        {R"({"presets":[{"id":"p4","name":"First","name":"Last","presetAssignments_on_preset":[]}]})", false},
        {R"({"presets":[{"id":"p5","name":"Caf\u00e9","presetAssignments_on_preset":[]}]})", false},
        {R"({"presets":[{"id":"p6","name":"N","attachment":{"big":18446744073709551616},"presetAssignments_on_preset":[]}]})",
         false},
        {"\xEF\xBB\xBF{\"presets\":[]}", false},
    });
}

TEST(AnswerRecords, ReadKeysAndTextsWhereverTheirMarksStand)
{
    const auto preset = [](const std::string &members) {
        return "{\"presets\":[{\"id\":\"p1\"," + members + ",\"presetAssignments_on_preset\":[]}]}";
    };
    std::vector<Case> cases{
        // After "id" the reader expects "name": a key that starts like it is another, and "name" out of its
        // place is still found.
        {preset(R"("nameDe":"D","name":"N")"), true},
        {preset(R"("nam":"x","name":"N","nameFr":"F")"), true},
        {preset(R"("name" :"N","nameDe" : "D")"), true},
        {preset(R"("name":"N","name\"":"x")"), true},
    };
    // An escape or a UTF-8 sequence is read at every place in a text, also twice in one.
    for (const std::string mark : {"\\\"", "\\n", "\\\\", "\xc3\xbc", "\xf0\x9f\x92\xaa", "\x7f"})
        for (size_t at = 0; at <= 17; ++at)
            cases.push_back({preset("\"name\":\"" + std::string(at, 'a') + mark + std::string(17 - at, 'b') + mark + "\""), true});
    expectDecodedAsFromJson<GetPresetData>(cases);
    std::vector<std::string> faults;
    for (const std::string mark : {"\x01", "\xff", "\xc3\x28", "\\q"})
        for (size_t at = 0; at <= 17; ++at)
            faults.push_back(preset("\"name\":\"" + std::string(at, 'a') + mark + std::string(17 - at, 'b') + "\""));
    expectFailingAsFromJson<GetPresetData>(faults);
}

TEST(AnswerRecords, ReadListsOfRowsOfUnevenLengths)
{
    const std::string shortRow = R"({"id":"s","name":"S","presetAssignments_on_preset":[]})";
    std::vector<std::string> rows(40, kFullPreset);
    std::vector<std::string> shortFirst = rows;
    shortFirst.front() = shortRow;
    std::vector<std::string> longFirst(40, shortRow);
    longFirst.front() = kFullPreset;
    std::vector<Case> cases;
    for (const auto &list : {rows, shortFirst, longFirst}) {
        std::string text = "{\"presets\":[";
        for (size_t i = 0; i < list.size(); ++i)
            text += (i ? "," : "") + list[i];
        cases.push_back({text + "]}", true});
    }
    expectDecodedAsFromJson<GetPresetData>(cases);
}

TEST(AnswerRecords, MakeRoomForTheRowsOfAListWhenItStaysWithinTheText)
{
    struct RoomCase {
        size_t first, rest, rowSize, expected;
    };
    for (const RoomCase &c : std::vector<RoomCase>{
             {900, 899 * 900, 1400, 900},
             {900, 0, 1400, 1},
             {900, 450, 100, 1},
             {0, 10, 1, 11},
             {10, 100000, 1400, 0},
             {100, 300, 400, 4},
             {100, 300, 401, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.rest << " " << c.rowSize);
        EXPECT_EQ(likelyRowCount(c.first, c.rest, c.rowSize), c.expected);
    }
}

TEST(AnswerRecords, ReadNumbersAsTheJsonReadersReadThem)
{
    expectDecodedAsFromJson<CountPresetsByMobilityData>({
        {R"({"presets":[{"_count":5}]})", true},
        {R"({"presets":[{"_count":5.0},{"_count":12.7},{"_count":-2.7},{"_count":"42"},{"_count":-7}]})", true},
        {R"({"presets":[{"_count":9223372036854775807}]})", true},
    });
    expectDecodedAsFromJson<GetScheduleWithPhasesData>({
        {R"({"schedules":[{"id":"s1","title":"Plan","organizationId":"org1","programVersion":1.5,"scheduleRounds":3}]})",
         true},
        {R"({"schedules":[{"id":"s1","title":"Plan","organizationId":"org1","programVersion":2,"scheduleRounds":3.9}]})",
         true},
        {R"({"schedules":[{"id":"s1","title":"Plan","organizationId":"org1","programVersion":-0.0}]})", true},
    });
}

TEST(AnswerRecords, RefuseWhatTheJsonReadersRefuseWithTheirFailures)
{
    const std::string row = R"("id":"p1","name":"N","presetAssignments_on_preset":[])";
    expectFailingAsFromJson<GetPresetData>({
        "",
        "{}",
        "[]",
        R"({"presets":{}})",
        R"({"presets":null})",
        R"({"presets":[null]})",
        R"({"presets":[{"id":"p1","presetAssignments_on_preset":[]}]})",
        R"({"presets":[{"id":"p1","name":null,"presetAssignments_on_preset":[]}]})",
        R"({"presets":[{"id":"p1","name":"N"}]})",
        "{\"presets\":[{" + row + R"(,"isWeighted":"true"}]})",
        "{\"presets\":[{" + row + R"(,"equipment":["bar",1]}]})",
        "{\"presets\":[{" + row + R"(,"createdAt":"2024-13-01T00:00:00Z"}]})",
        "{\"presets\":[{" + row + R"(,"createdAt":"2024-05-01t08:00:00z"}]})",
        "{\"presets\":[{" + row + R"(,"createdAt":1714550400}]})",
        R"({"presets":[{"id":"p1","name":"N","presetAssignments_on_preset":[{"userId":7}]}]})",
        // Faults of the text.
        "{\"presets\":[{" + row + "}]",
        "{\"presets\":[{" + row + "}]} x",
        "{\"presets\":[{" + row + "},]}",
        "{\"presets\":[,{" + row + "}]}",
        "{\"presets\" [{" + row + "}]}",
        "{\"presets\":[{" + row + ",}]}",
        "{\"presets\":[{" + row + ",\"name\":\"unterminated}]}",
        "{\"presets\":[{" + row + ",\"nameDe\":\"bad \\q escape\"}]}",
        "{\"presets\":[{" + row + ",\"nameDe\":\"\xC3\x28\"}]}",
        "{\"presets\":[{" + row + ",\"attachment\":{\"a\":01}}]}",
        "{\"presets\":[{" + row + ",\"attachment\":nul}]}",
    });
    expectFailingAsFromJson<CountPresetsByMobilityData>({
        R"({"presets":[{"_count":1e300}]})",
        R"({"presets":[{"_count":"4x"}]})",
        R"({"presets":[{"_count":true}]})",
        R"({"presets":[{"_count":null}]})",
        R"({"presets":[{"_count":9223372036854775808}]})",
        R"({"presets":[{"_count":1e400}]})",
    });
}

} // namespace
} // namespace movara::dataconnect
