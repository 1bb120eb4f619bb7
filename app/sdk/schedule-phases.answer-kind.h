#pragma once

// The phases column of a schedule row, read from an answer's text straight into the phase and day records
// instead of into a JSON value that the schedule's reader then reads again.

#include "models/json.h"
#include "models/schedule/schedule-phase.model.h"
#include "sdk/answer-records.h"
#include "sdk/data-connect-values.h"

#include <cstddef>
#include <variant>
#include <vector>

namespace movara::dataconnect {

/// A schedule row's phases as the answer held them: the phase records when the text reader read them, else
/// the stored JSON value, which the schedule's reader reads (and fails on) as it always has.
struct StoredPhases {
    std::variant<Json, std::vector<SchedulePhase>> value;

    /// The records, when the text reader made them.
    std::vector<SchedulePhase> *records() { return std::get_if<std::vector<SchedulePhase>>(&value); }
    /// The stored JSON form: the value kept, or the records written.
    Json toJson() const;
    /// The same for a caller that gives the phases up: a value kept is moved out.
    Json release();
    /// Rows compare by stored form, whichever way each was read.
    bool operator==(const StoredPhases &other) const { return toJson() == other.toJson(); }
    size_t hashCode() const;
};

/// The column as the back end sends it, an Any; the JSON readers keep the value as it is.
struct SchedulePhasesKind {
    using Type = StoredPhases;
    static constexpr const char *kName = "Any";
    static Type read(const Json &value) { return {value}; }
    static Type read(Json &&value) { return {std::move(value)}; }
    static Json write(const Type &value) { return value.toJson(); }
};

/// Reads the phases into records when every phase and day is read from the text as the schedule's reader
/// reads it from the JSON value; anything that reader could read otherwise or refuse (a wrong type, a missing
/// list of days, a repeated key) is read again from the same place as the JSON value, and an unusual text is
/// left to the general parser as for every kind.
template <>
struct TextReader<SchedulePhasesKind> {
    static StoredPhases read(AnswerReader &reader);
};

} // namespace movara::dataconnect
