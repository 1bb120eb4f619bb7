#pragma once

#include "backend/json.h"

#include <cstddef>
#include <string_view>

namespace movara::backend {

/// The limits of the hosted document database that the store keeps on every request, so that no caller
/// stores what others' queries and listeners cannot read, and no request holds the worker unduly. A request
/// beyond a limit fails with "invalid-argument" before it changes anything.
namespace documentLimits {

inline constexpr size_t kMaxDocumentBytes = size_t(1) << 20;
inline constexpr size_t kMaxRequestBytes = size_t(10) << 20;
/// Maps and lists nest at most this deep: a top-level field is at depth 1, each map entry or list element
/// inside a value one deeper.
inline constexpr size_t kMaxDepth = 20;
inline constexpr size_t kMaxFieldPathBytes = 1500;
/// Values of one "in", "not-in" or "array-contains-any" filter.
inline constexpr size_t kMaxDisjunctionValues = 30;
inline constexpr size_t kMaxOrderFields = 32;
inline constexpr size_t kMaxFilters = 100;

/// Refuses a dotted field path longer than the limit.
void checkFieldPath(std::string_view fieldPath);

/// Refuses a value that nests deeper than depth levels below the value itself, without walking further than
/// that, so that hostile nesting costs nothing and overflows no stack.
void checkNesting(const Json &value, size_t depth);

/// Refuses a document to be stored: nesting, field paths, and the size of its stored text, which it returns.
std::string storedText(const Json &data);

} // namespace documentLimits

} // namespace movara::backend
