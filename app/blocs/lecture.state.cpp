#include "blocs/lecture.state.h"

#include "api/dataconnect/_base.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <memory>

namespace movara {

namespace {

std::string lectureErrorText(const std::exception &error)
{
    return error.what();
}

} // namespace

LectureState::LectureState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

LectureState::~LectureState() = default;

std::string LectureState::finalId(const std::string &id)
{
    std::string result = id;
    const std::string prefix = kProvisionalPrefix;
    for (size_t at = result.find(prefix); at != std::string::npos; at = result.find(prefix))
        result.erase(at, prefix.size());
    return result;
}

bool LectureState::isProvisionalId(const std::optional<std::string> &id)
{
    return id && id->starts_with(kProvisionalPrefix);
}

QFuture<std::optional<Tutor>> LectureState::getLecture(const std::string &id)
{
    auto log = m_services.logSevere;
    return m_services.fetchLecture(id).onFailed([log, id](const std::exception &error) {
        if (log)
            log("Error getting lecture " + id + ": " + lectureErrorText(error));
        return std::optional<Tutor>();
    });
}

QFuture<Tutor> LectureState::addOrUpdateLecture(Tutor lecture, bool finalizeLecture)
{
    if (finalizeLecture) {
        const std::string oldId = lecture.id.value_or(std::string());
        lecture.isProvisional = false;
        lecture.id = finalId(oldId);
        // The provisional twin goes alongside the write; neither waits for the other.
        if (*lecture.id != oldId && isProvisionalId(oldId)) {
            auto log = m_services.logSevere;
            m_services.deleteLecture(oldId).onFailed([log](const std::exception &error) {
                if (log)
                    log("Error deleting provisional lecture: " + lectureErrorText(error));
            });
        }
    }
    lecture.organizationId = m_services.organizationId ? m_services.organizationId() : std::nullopt;
    auto log = m_services.logSevere;
    QPointer<LectureState> self(this);
    return m_services.pushLecture(lecture)
        .then([self, lecture] {
            if (self && self->m_lectures && !lecture.isProvisional)
                self->replaceOrAppend(lecture);
            return lecture;
        })
        .onFailed([log](const std::exception &error) -> Tutor {
            if (log)
                log("Error adding/updating lecture: " + lectureErrorText(error));
            throw;
        });
}

QFuture<void> LectureState::deleteLecture(const Tutor &lecture)
{
    const std::string id = lecture.id.value_or(std::string());
    auto log = m_services.logSevere;
    QPointer<LectureState> self(this);
    return m_services.deleteLecture(id)
        .then([self, id] {
            if (self && self->m_lectures)
                self->removeFromList(id);
        })
        .onFailed([log, id](const std::exception &error) {
            if (log)
                log("Error deleting lecture " + id + ": " + lectureErrorText(error));
            throw;
        });
}

QFuture<void> LectureState::loadAll()
{
    return loadFrom(0, m_generation, std::make_shared<std::vector<Tutor>>());
}

QFuture<void> LectureState::loadFrom(int64_t offset, uint64_t generation, std::shared_ptr<std::vector<Tutor>> sofar)
{
    QPointer<LectureState> self(this);
    return m_services.fetchPage(kLoadAllPageSize, offset)
        .then([self, offset, generation, sofar](const dataconnect::PaginatedResult<Tutor> &page) -> QFuture<void> {
            if (!self || self->m_generation != generation)
                return QtFuture::makeReadyFuture();
            sofar->insert(sofar->end(), page.items.begin(), page.items.end());
            // An empty page ends the run too, so a server that keeps saying "more" cannot loop it forever.
            if (page.hasMore && !page.items.empty())
                return self->loadFrom(offset + int64_t(page.items.size()), generation, sofar);
            self->m_lectures = std::move(*sofar);
            self->m_isLoaded = true;
            emit self->lecturesChanged();
            return QtFuture::makeReadyFuture();
        })
        .unwrap()
        .onFailed([self, generation](const std::exception &error) {
            if (!self || self->m_generation != generation)
                return;
            if (self->m_services.logSevere)
                self->m_services.logSevere("Error loading lectures: " + lectureErrorText(error));
            // Loaded, if empty: the picker says there are none instead of shimmering for ever.
            if (!self->m_lectures)
                self->m_lectures.emplace();
            self->m_isLoaded = true;
            emit self->lecturesChanged();
        });
}

void LectureState::reset()
{
    ++m_generation;
    m_lectures.reset();
    m_isLoaded = false;
    emit lecturesChanged();
}

void LectureState::replaceOrAppend(const Tutor &lecture)
{
    auto it = std::find_if(m_lectures->begin(), m_lectures->end(), [&](const Tutor &t) { return t.id == lecture.id; });
    if (it != m_lectures->end())
        *it = lecture;
    else
        m_lectures->push_back(lecture);
    emit lecturesChanged();
}

void LectureState::removeFromList(const std::string &id)
{
    const auto before = m_lectures->size();
    std::erase_if(*m_lectures, [&](const Tutor &t) { return t.id == id; });
    if (m_lectures->size() != before)
        emit lecturesChanged();
}

} // namespace movara
