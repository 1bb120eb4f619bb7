#pragma once

#include <QFuture>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace movara {

/// One stored preference: a boolean, an integer, a real number, a text or a list of texts.
using PreferenceValue = std::variant<bool, int64_t, double, std::string, std::vector<std::string>>;
using PreferenceMap = std::map<std::string, PreferenceValue>;

/// The device's key-value preferences store. Every write is durable once its future settles; a failed
/// write fails its future.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    /// Every stored key with its value.
    virtual QFuture<PreferenceMap> getAll() = 0;
    virtual QFuture<void> set(const std::string &key, const PreferenceValue &value) = 0;
    /// Removing an absent key succeeds.
    virtual QFuture<void> remove(const std::string &key) = 0;
};

} // namespace movara
