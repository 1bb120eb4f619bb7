#pragma once

#include "backend/dataconnect/operation-catalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace movara::backend::dataconnect {

class OperationVariables;

/// The numbered parameters of an operation's statement. Every statement of the executor binds the same
/// list: the caller's uid, the caller's organisation, the time of the request, the organisation the caller
/// coaches, whether the caller is an administrator, then each variable in declared order, then whether each variable was sent, then one value the operation computes itself.
/// SQL text is built from these names and the catalog alone; what a request sends only ever arrives bound.
class Parameters {
public:
    explicit Parameters(const OperationSpec &operation) : m_operation(operation) {}

    static std::string callerUid() { return "?1"; }
    static std::string callerOrganization() { return "?2"; }
    static std::string now() { return "?3"; }
    /// The caller's organisation when the caller coaches it, else null.
    static std::string callerCoachedOrganization() { return "?4"; }
    /// 1 when the caller is an administrator, else 0.
    static std::string callerIsAdmin() { return "?5"; }
    std::string variable(std::string_view name) const;
    std::string isSet(std::string_view name) const;
    std::string computed() const;
    /// How many values a statement built from these names can use.
    int count() const { return kFirstVariable + 2 * int(m_operation.variables.size()); }
    int indexOf(std::string_view name) const;

private:
    static constexpr int kFirstVariable = 6;
    const OperationSpec &m_operation;
};

/// A nested list of rows in a selection: the child rows whose foreignKey names the parent's id.
struct NestedRows {
    std::string field;
    std::string foreignKey;
    std::string orderBy;
};

std::string quotedIdentifier(std::string_view identifier);

/// The select list of a row shape over the table aliased as alias; nested lists come as JSON arrays.
std::string selectColumns(const Shape &shape, std::string_view alias, const std::vector<NestedRows> &nested = {});

/// When content reaches readers beyond its creator, its editors and the users it is assigned to: an exercise
/// preset is everybody's unless it is "private"; a routine or a lecture only once it is published ("public"),
/// so that one its coach keeps to themself (no availability, or any other) is not their clients' to read.
enum class Publication { unlessPrivate, whenPublic };

/// Rows the caller may read: their own, those assigned to them, and those published that belong to nobody's
/// organisation or to the caller's.
std::string visibleToCaller(std::string_view alias, std::string_view creatorColumn, std::string_view assignmentTable,
                            std::string_view assignmentKey, Publication publication);

/// Rows the caller may read although they are unpublished: the caller's own, those assigned to the caller, every
/// row for an administrator and the rows of the organisation the caller coaches; besides, the rows published
/// that belong to nobody's organisation or to the caller's.
std::string readableByCaller(std::string_view alias, std::string_view creatorColumn, std::string_view assignmentTable,
                             std::string_view assignmentKey, Publication publication);

/// Rows the caller may change: the caller's own, every row for an administrator and the rows of the
/// organisation the caller coaches. Always 0 or 1, never NULL.
std::string editableByCaller(std::string_view alias, std::string_view creatorColumn);

/// ORDER BY with a direction variable per column ("ASC", "DESC" or unset), in the given precedence, then the
/// fallback order (such as "r.\"createdAt\" DESC") when there is one, then the id so that pages never overlap.
/// Names, titles and user names ignore the case of ASCII letters.
std::string orderBy(const Parameters &parameters, std::string_view alias,
                    const std::vector<std::pair<std::string, std::string>> &variableColumns,
                    std::string_view fallback = {});

/// The ORDER BY terms of one direction variable (its placeholder) over the value: the rows in the value's order
/// when the variable is "ASC", in its reverse order when "DESC", and nothing when it is anything else.
std::string directionTerms(std::string_view placeholder, std::string_view value);

/// The statement with the terms of one direction variable written for its value, once known: "ASC" or "DESC"
/// order by the value that way, and no value (null) or any other text drops the terms. It orders the same
/// rows in the same order as the statement binding that value, but spelled out, an index can serve the order
/// instead of a sort of every matching row. None when sql holds no terms of that placeholder.
std::optional<std::string> withKnownDirection(const std::string &sql, std::string_view placeholder,
                                              std::optional<std::string_view> direction);

/// The statement as it runs with these variables: with the terms of every direction variable it orders by
/// written out for the direction sent (see withKnownDirection). None when it orders by no direction variable.
std::optional<std::string> withSentDirections(const std::string &sql, const OperationSpec &operation,
                                              const OperationVariables &variables);

/// The ORDER BY of orderBy followed by the LIMIT and OFFSET variables of a paged list.
std::string pageOf(const Parameters &parameters, std::string_view alias,
                   const std::vector<std::pair<std::string, std::string>> &variableColumns, std::string_view fallback = {});

/// A LIKE pattern that matches the text between a leading and a trailing "%" literally: "%" and "_" typed
/// by the user match themselves, only the outer "%" are wildcards. Used with ESCAPE '\'.
std::string likePattern(std::string_view pattern);

/// The search key of a name: lower case, letters a to z and digits only ("Push-Up 2" gives "pushup2").
std::string searchKeyOf(std::string_view name);

} // namespace movara::backend::dataconnect
