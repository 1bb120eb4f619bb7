#include "backend/dataconnect/operation-variables.h"

#include "backend/backend-error.h"

#include <algorithm>

namespace movara::backend::dataconnect {

namespace {

[[noreturn]] void invalid(const std::string &operation, const std::string &what)
{
    throw BackendError("invalid-argument", operation + ": " + what);
}

bool hasKind(const FieldSpec &field, const Json &value)
{
    switch (field.kind) {
    case ValueKind::string:
    case ValueKind::timestamp:
    case ValueKind::date:
        return value.is_string();
    case ValueKind::integer:
        return value.is_number_integer();
    case ValueKind::real:
        return value.is_number();
    case ValueKind::boolean:
        return value.is_boolean();
    case ValueKind::any:
        return true;
    case ValueKind::enumeration: {
        if (!value.is_string())
            return false;
        // Every enumeration of the connector is a sort direction.
        const auto &values = enumerationValues("OrderDirection");
        return std::find(values.begin(), values.end(), value.get<std::string>()) != values.end();
    }
    case ValueKind::row:
        return false;
    }
    return false;
}

void check(const std::string &operation, const FieldSpec &field, const Json &value)
{
    if (field.isList) {
        if (!value.is_array())
            invalid(operation, field.name + " must be a list");
        for (const Json &element : value)
            if (!hasKind(field, element))
                invalid(operation, field.name + " holds a value of another kind");
    } else if (!hasKind(field, value)) {
        invalid(operation, field.name + " has a value of another kind");
    }
}

} // namespace

OperationVariables::OperationVariables(const OperationSpec &operation, const Json &variables)
    : m_operation(operation), m_values(variables.is_null() ? Json::object() : variables)
{
    if (!m_values.is_object())
        invalid(operation.name, "the variables must be an object");
    for (const auto &[key, value] : m_values.items()) {
        const auto spec = std::find_if(operation.variables.begin(), operation.variables.end(),
                                       [&name = key](const FieldSpec &f) { return f.name == name; });
        if (spec == operation.variables.end())
            invalid(operation.name, "unknown variable " + key);
        if (!value.is_null())
            check(operation.name, *spec, value);
    }
    for (const FieldSpec &field : operation.variables)
        if (field.required && !find(field.name))
            invalid(operation.name, "the variable " + field.name + " is required");
}

const Json *OperationVariables::find(std::string_view name) const
{
    const auto it = m_values.find(std::string(name));
    return it == m_values.end() || it->is_null() ? nullptr : &*it;
}

bool OperationVariables::isSet(std::string_view name) const
{
    return m_values.contains(std::string(name));
}

std::optional<std::string> OperationVariables::text(std::string_view name) const
{
    const Json *value = find(name);
    return value && value->is_string() ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

std::optional<int64_t> OperationVariables::integer(std::string_view name) const
{
    const Json *value = find(name);
    return value && value->is_number_integer() ? std::optional<int64_t>(value->get<int64_t>()) : std::nullopt;
}

SqlValue OperationVariables::sqlValue(std::string_view name) const
{
    const Json *value = find(name);
    if (!value)
        return std::monostate{};
    const auto spec = std::find_if(m_operation.variables.begin(), m_operation.variables.end(),
                                   [name](const FieldSpec &f) { return f.name == name; });
    // A JSON value is stored as JSON text even when it is a text, so that it reads back as it was.
    if (spec->isList || spec->kind == ValueKind::any)
        return value->dump();
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_boolean())
        return int64_t(value->get<bool>());
    if (value->is_number_integer())
        return value->get<int64_t>();
    if (value->is_number_float())
        return value->get<double>();
    return value->dump();
}

} // namespace movara::backend::dataconnect
