#pragma once

#include <nlohmann/json.hpp>

#include <QLoggingCategory>
#include <QString>

namespace movara::host {

/// Where the preferences store reports files it cannot read or write.
Q_DECLARE_LOGGING_CATEGORY(preferencesLog)

/// The file that holds the preferences: one JSON object of key and value, where integers and reals keep
/// their kind.
class PreferencesFile {
public:
    using Json = nlohmann::ordered_json;

    explicit PreferencesFile(QString path) : m_path(std::move(path)) {}

    /// The stored object; an empty one when the file does not exist. A file that cannot be read as an
    /// object is moved aside to "<path>.corrupt" so that the next save does not destroy what is left of it.
    Json load() const;

    /// Replaces the file as a whole: readers and a crash see either the old or the new content, never a
    /// half-written one. Throws std::runtime_error when it cannot.
    void save(const Json &values) const;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace movara::host
