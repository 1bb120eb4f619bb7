#pragma once

#include "models/tutor.model.h"

#include <QFuture>
#include <QObject>
#include <qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {
template <typename T> struct PaginatedResult;
} // namespace movara::dataconnect

namespace movara {

/// The App's access point to the lectures of the relational database: one lecture, saving (finalising a
/// provisional record), deleting, and the whole list the lecture picker shows, read page by page.
class LectureState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lecture holder is the application's")
public:
    static constexpr const char *kProvisionalPrefix = "provisional-";
    static constexpr int64_t kLoadAllPageSize = 100;

    struct Services {
        std::function<QFuture<std::optional<Tutor>>(const std::string &id)> fetchLecture;
        std::function<QFuture<void>(const Tutor &lecture)> pushLecture;
        std::function<QFuture<void>(const std::string &id)> deleteLecture;
        /// Pages ordered by title, for the whole list.
        std::function<QFuture<dataconnect::PaginatedResult<Tutor>>(int64_t limit, int64_t offset)> fetchPage;
        /// The selected organisation, read at every save.
        std::function<std::optional<std::string>()> organizationId;
        std::function<void(const std::string &message)> logSevere;
    };

    explicit LectureState(Services services, QObject *parent = nullptr);
    ~LectureState() override;

    /// The lecture, or none when it is missing, not the user's to read or the read failed (logged).
    QFuture<std::optional<Tutor>> getLecture(const std::string &id);
    /// Writes the lecture into the selected organisation. Finalising drops the provisional mark and every
    /// "provisional-" from the id, and deletes the provisional record alongside the write.
    QFuture<Tutor> addOrUpdateLecture(Tutor lecture, bool finalizeLecture = false);
    QFuture<void> deleteLecture(const Tutor &lecture);
    /// Reads every lecture the user may see, a page at a time; the list is loaded once the last page came.
    /// Answers of a load that a reset overtook change nothing.
    QFuture<void> loadAll();

    const std::optional<std::vector<Tutor>> &lectures() const { return m_lectures; }
    bool isLoaded() const { return m_isLoaded; }
    /// Forgets every lecture: for the next account.
    void reset();

    /// The id without any "provisional-".
    static std::string finalId(const std::string &id);
    static bool isProvisionalId(const std::optional<std::string> &id);

Q_SIGNALS:
    void lecturesChanged();

private:
    QFuture<void> loadFrom(int64_t offset, uint64_t generation, std::shared_ptr<std::vector<Tutor>> sofar);
    void replaceOrAppend(const Tutor &lecture);
    void removeFromList(const std::string &id);

    Services m_services;
    std::optional<std::vector<Tutor>> m_lectures;
    bool m_isLoaded = false;
    uint64_t m_generation = 0;
};

} // namespace movara
