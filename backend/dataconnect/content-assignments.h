#pragma once

#include "backend/dataconnect/relational-store.h"
#include "backend/dataconnect/sql-parts.h"

#include <functional>
#include <string>
#include <vector>

namespace movara::backend::dataconnect {

/// Content that users create and may assign to others one by one: its table, the column naming its creator,
/// the word its operations are named with, and its assignment table with the column naming the content.
struct AssignableContent {
    const char *table;
    const char *creatorColumn;
    const char *word;
    const char *assignmentTable;
    const char *assignmentKey;
    /// Who is assigned is read only by whoever may change the content (and refused to everyone else), not by
    /// every reader: the assigned users of a lecture are the coach's business, not the other clients'.
    bool assignmentsReadByEditors = false;
    /// Who reads it beyond its editors and assigned users.
    Publication publication = Publication::whenPublic;
};

inline constexpr AssignableContent kRoutine{"routines", "creatorUid", "Routine", "routineAssignments", "routineId"};
inline constexpr AssignableContent kPreset{"presets", "createdBy", "Preset", "presetAssignments", "presetId", false,
                                           Publication::unlessPrivate};
inline constexpr AssignableContent kTutor{"tutors", "createdBy", "Tutor", "tutorAssignments", "tutorId", true};

// Content is changed by its creator, a coach of its organisation or an administrator; its assignments and
// child rows by whoever may change it, and read by whoever may read it.

/// The content of alias may be changed by the caller.
std::string contentEditable(const AssignableContent &content, std::string_view alias);
/// The content whose id the expression gives exists and the caller may change it.
std::string contentEditableById(const AssignableContent &content, const std::string &idExpression);
/// The refusal check of a write: a row when the content named by the variable exists and the caller may
/// not change it.
std::function<std::string(const OperationSpec &)> contentNotEditable(const AssignableContent &content, std::string variable);
/// The rows of a child table of the content named by the assignment key variable, when the caller may read it
/// (or, with editorsOnly, change it).
std::string selectContentChildren(const AssignableContent &content, const OperationSpec &spec, const std::string &childTable,
                                  const std::string &order, bool editorsOnly = false);

/// "Get<word>Assignments", "AssignUserTo<word>" and "UnassignUserFrom<word>".
std::vector<OperationDefinition> assignmentOperations(const AssignableContent &content);

} // namespace movara::backend::dataconnect
