#include "sdk/schedule-phases.answer-kind.h"

#include "models/carried-keys.h"
#include "models/schedule/schedule-entry.read.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace movara::dataconnect {

namespace {

/// A phase or day that the text reader leaves to the schedule's reader of the JSON value.
struct NotPlain {};

/// A key whose value is an optional text, read from the text without a JSON value in between.
template <typename Record>
struct TextKey {
    std::string_view key;
    std::optional<std::string> Record::*member;
};

// Keys that the field tables read as plain optional texts: the ones most days and phases hold.
const TextKey<ScheduleEntry> kDayTexts[] = {
    {"routineId", &ScheduleEntry::routineId}, {"workoutId", &ScheduleEntry::workoutId},
    {"type", &ScheduleEntry::type}, {"previousRoutineId", &ScheduleEntry::previousRoutineId},
    {"dayId", &ScheduleEntry::dayId}};
const TextKey<SchedulePhase> kPhaseTexts[] = {{"id", &SchedulePhase::id}, {"title", &SchedulePhase::title},
                                              {"subtitle", &SchedulePhase::subtitle},
                                              {"recurringNote", &SchedulePhase::recurringNote}};

/// Reads the value of a text key straight into its member; false when the key is none of them or the value is
/// neither a text nor null, which the field's own reader then takes.
template <typename Record>
bool readText(AnswerReader &reader, std::span<const TextKey<Record>> texts, std::string_view key, Record &record)
{
    const auto text = std::find_if(texts.begin(), texts.end(), [key](const TextKey<Record> &t) { return t.key == key; });
    if (text == texts.end())
        return false;
    if (reader.takeNull())
        record.*(text->member) = std::nullopt;
    else if (reader.peek() == '"')
        record.*(text->member) = reader.string();
    else
        return false;
    return true;
}

/// Reads the object that comes next into record as readHeldFields reads its JSON value: each key of the table
/// by its own row (from an object of that key alone: a row reads only its own key) unless `direct` reads it,
/// a key of the record's own outside the table dropped, any other kept in extras in stored order. A repeated
/// key is left to the JSON value, whose parser decides which one counts.
template <typename Record, typename Direct>
void readMembers(AnswerReader &reader, Record &record, const json::FieldTable<Record> &table,
                 std::span<const std::string_view> own, Direct direct)
{
    if (reader.peek() != '{')
        throw NotPlain{};
    reader.beginObject();
    uint64_t held = 0;
    std::string_view key;
    while (reader.nextMember(key)) {
        const auto row = std::find_if(table.begin(), table.end(), [key](const auto &field) { return field.key == key; });
        if (row == table.end()) {
            std::string name(key);
            if (std::find(own.begin(), own.end(), name) != own.end()) {
                reader.value();
                continue;
            }
            if (record.extras.contains(name))
                throw NotPlain{};
            record.extras[std::move(name)] = reader.value();
            continue;
        }
        const uint64_t bit = uint64_t(1) << (row - table.begin());
        if (held & bit)
            throw NotPlain{};
        held |= bit;
        if (direct(row->key))
            continue;
        Json one = Json::object();
        one[std::string(row->key)] = reader.value();
        row->read(one, record);
    }
}

ScheduleEntry readDay(AnswerReader &reader)
{
    static const std::vector<std::string_view> own = json::ownKeys(ScheduleEntry::kFields, {"extras"});
    static const ScheduleEntry unread = ScheduleEntry::fromJson(Json::object());
    ScheduleEntry day = unread;
    readMembers(reader, day, ScheduleEntry::kFields, own,
                [&](std::string_view key) { return readText<ScheduleEntry>(reader, kDayTexts, key, day); });
    settleReadDay(day);
    return day;
}

SchedulePhase readPhase(AnswerReader &reader)
{
    static const std::vector<std::string_view> own = json::ownKeys(SchedulePhase::kFields, {"extras"});
    // As SchedulePhase::fromJson starts: every key cleared.
    static const SchedulePhase unread;
    SchedulePhase phase = unread;
    bool hasDays = false;
    readMembers(reader, phase, SchedulePhase::kFields, own, [&](std::string_view key) {
        if (key != "schedule")
            return readText<SchedulePhase>(reader, kPhaseTexts, key, phase);
        if (reader.peek() != '[')
            throw NotPlain{};
        reader.beginArray();
        while (reader.nextElement())
            phase.schedule.push_back(readDay(reader));
        hasDays = true;
        return true;
    });
    // The days are required: their absence is the JSON reader's failure to report.
    if (!hasDays)
        throw NotPlain{};
    return phase;
}

} // namespace

Json StoredPhases::toJson() const
{
    if (const Json *json = std::get_if<Json>(&value))
        return *json;
    Json list = Json::array();
    for (const SchedulePhase &phase : std::get<std::vector<SchedulePhase>>(value))
        list.push_back(phase.toJson());
    return list;
}

Json StoredPhases::release()
{
    if (Json *json = std::get_if<Json>(&value))
        return std::move(*json);
    return toJson();
}

size_t StoredPhases::hashCode() const
{
    return std::hash<Json>{}(toJson());
}

StoredPhases TextReader<SchedulePhasesKind>::read(AnswerReader &reader)
{
    const AnswerReader::Mark start = reader.mark();
    try {
        if (reader.peek() != '[')
            throw NotPlain{};
        std::vector<SchedulePhase> phases;
        reader.beginArray();
        while (reader.nextElement())
            phases.push_back(readPhase(reader));
        return {std::move(phases)};
    } catch (const NotPlain &) {
    } catch (const std::exception &) {
        // A field's reader refused its value: the schedule's reader refuses it again, with its own failure.
    }
    reader.rewind(start);
    return {reader.value()};
}

} // namespace movara::dataconnect
