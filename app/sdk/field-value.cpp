#include "sdk/field-value.h"

namespace movara::FieldValue {

namespace {

// The reserved key that marks an operation; stored data never holds keys starting with "__".
constexpr const char *kOperationKey = "__fieldValue";

} // namespace

Json serverTimestamp()
{
    return Json{{kOperationKey, "serverTimestamp"}};
}

Json deleteField()
{
    return Json{{kOperationKey, "delete"}};
}

Json arrayUnion(const Json &elements)
{
    return Json{{kOperationKey, "arrayUnion"}, {"elements", elements}};
}

Json arrayRemove(const Json &elements)
{
    return Json{{kOperationKey, "arrayRemove"}, {"elements", elements}};
}

Json increment(const Json &by)
{
    return Json{{kOperationKey, "increment"}, {"operand", by}};
}

Json arrayMergeWhere(const Json &match, const Json &fields)
{
    return Json{{kOperationKey, "arrayMergeWhere"}, {"match", match}, {"fields", fields}};
}

} // namespace movara::FieldValue
