#include "blocs/edit-lecture.state.h"

#include "blocs/lecture.state.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <set>

namespace movara {

namespace {

constexpr const char *kPrivateLecture = "private";

std::string lectureTextOr(const std::optional<std::string> &value)
{
    return value.value_or(std::string());
}

bool isBlankLectureText(const QString &text)
{
    return text.trimmed().isEmpty();
}

std::set<std::string> lectureIdSet(const std::optional<std::vector<std::string>> &ids)
{
    return ids ? std::set<std::string>(ids->begin(), ids->end()) : std::set<std::string>();
}

Tutor lectureDeepCopy(const Tutor &lecture)
{
    // Read back from its JSON: the copy carries no provisional mark.
    return Tutor::fromJson(lecture.toJson());
}

} // namespace

EditLectureState::EditLectureState(std::optional<Tutor> lecture, Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const std::optional<std::string> uid = m_services.uid ? m_services.uid() : std::nullopt;
    const int64_t now = m_services.nowMs();
    m_emptyBaseline.availability = kPrivateLecture;
    if (!lecture) {
        m_lecture.id = m_services.newId();
        m_lecture.createdBy = uid;
        m_lecture.createdAt = now;
        m_lecture.updatedAt = now;
        // Stored as shown: the editor says "Private", and the database keeps assignments only of a private lecture.
        m_lecture.availability = kPrivateLecture;
    } else {
        m_lecture = lectureDeepCopy(*lecture);
        m_openedLecture = lectureDeepCopy(*lecture);
        if (m_lecture.createdBy != uid || !uid) {
            m_lecture.id = m_services.newId();
            m_lecture.title = lectureTextOr(m_lecture.title) + Texts::instance().knowledge()->editor()->copySuffix().toStdString();
            m_lecture.createdBy = uid;
            m_isCopy = true;
        }
    }
    m_isLoading = false;
}

EditLectureState::~EditLectureState() = default;

QString EditLectureState::title() const
{
    return QString::fromStdString(lectureTextOr(m_lecture.title));
}

QString EditLectureState::body() const
{
    return QString::fromStdString(lectureTextOr(m_lecture.body));
}

QStringList EditLectureState::assignedUserIds() const
{
    QStringList ids;
    for (const std::string &id : m_lecture.assignedUserIds.value_or(std::vector<std::string>()))
        ids.append(QString::fromStdString(id));
    return ids;
}

bool EditLectureState::hasChanges() const
{
    const Tutor &was = baseline();
    const auto availability = [](const Tutor &t) { return t.availability.value_or(kPrivateLecture); };
    return lectureTextOr(m_lecture.title) != lectureTextOr(was.title) || lectureTextOr(m_lecture.body) != lectureTextOr(was.body) ||
           lectureTextOr(m_lecture.mediaUrl) != lectureTextOr(was.mediaUrl) || lectureTextOr(m_lecture.mediaType) != lectureTextOr(was.mediaType) ||
           m_lecture.attachment != was.attachment ||
           m_lecture.isIndexableForAI.value_or(false) != was.isIndexableForAI.value_or(false) ||
           availability(m_lecture) != availability(was) || lectureIdSet(m_lecture.assignedUserIds) != lectureIdSet(was.assignedUserIds);
}

void EditLectureState::updateTitle(const QString &title)
{
    m_lecture.title = title.toStdString();
    if (!title.isEmpty())
        m_titleError.clear();
    emit changed();
}

void EditLectureState::updateBody(const QString &body)
{
    m_lecture.body = body.toStdString();
    if (!isBlankLectureText(body))
        m_bodyError.clear();
    emit changed();
}

void EditLectureState::updateIsIndexableForAI(bool value)
{
    m_lecture.isIndexableForAI = value;
    emit changed();
}

void EditLectureState::updateAvailability(bool isPublic)
{
    m_lecture.availability = isPublic ? "public" : kPrivateLecture;
    emit changed();
}

void EditLectureState::updateAssignedUserIds(std::vector<std::string> ids)
{
    std::vector<std::string> unique;
    for (std::string &id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(std::move(id));
    m_lecture.assignedUserIds = std::move(unique);
    emit changed();
}

void EditLectureState::removeAssignedUser(const QString &id)
{
    if (!m_lecture.assignedUserIds)
        return;
    std::erase(*m_lecture.assignedUserIds, id.toStdString());
    emit changed();
}

void EditLectureState::updateAttachment(std::optional<FileAttachment> attachment)
{
    m_lecture.attachment = std::move(attachment);
    emit changed();
}

bool EditLectureState::validate()
{
    auto *texts = Texts::instance().knowledge()->editor();
    // The title is not trimmed: only an empty one is refused.
    m_titleError = m_lecture.title.value_or(std::string()).empty() ? texts->titleRequired() : QString();
    m_bodyError = isBlankLectureText(body()) ? texts->contentRequired() : QString();
    emit changed();
    return m_titleError.isEmpty() && m_bodyError.isEmpty();
}

void EditLectureState::onSave()
{
    if (!validate())
        return;
    whenDone(this, save(), [] {}, [](const std::exception &) {});
}

QFuture<void> EditLectureState::save()
{
    auto *texts = Texts::instance().knowledge()->editor();
    QFuture<void> upload = QtFuture::makeReadyFuture();
    std::shared_ptr<FileAttachment> attachment;
    if (m_lecture.attachment && m_lecture.attachment->hasLocalFile() && !m_lecture.attachment->hasUploadedFile() &&
        m_services.uploadAttachment) {
        attachment = std::make_shared<FileAttachment>(*m_lecture.attachment);
        auto task = [uploadFile = m_services.uploadAttachment, attachment](std::function<double(double)> report) {
            return uploadFile(attachment, [report = std::move(report)](double fraction) { report(fraction); });
        };
        upload = failedOnThrow([&] {
            if (m_services.withUploadProgress)
                return m_services.withUploadProgress(task, texts->uploading());
            return task([](double fraction) { return fraction; });
        });
    }
    QPromise<void> promise;
    QFuture<void> result = promise.future();
    promise.start();
    auto held = std::make_shared<QPromise<void>>(std::move(promise));
    const auto fail = [this, held](const std::exception &error) {
        if (m_services.logSevere)
            m_services.logSevere(std::string("Error saving lecture: ") + error.what());
        if (m_services.showError)
            m_services.showError(QString());
        held->setException(std::make_exception_ptr(std::runtime_error(error.what())));
        held->finish();
    };
    whenDone(
        this, upload,
        [this, attachment, held, fail, texts] {
            if (attachment)
                m_lecture.attachment = *attachment;
            if ((m_lecture.isProvisional || LectureState::isProvisionalId(m_lecture.id)) &&
                m_services.replaceInConversationHistory) {
                const std::string id = lectureTextOr(m_lecture.id);
                std::string final = id;
                final.erase(0, final.find(LectureState::kProvisionalPrefix) == 0 ? std::string(LectureState::kProvisionalPrefix).size() : 0);
                m_services.replaceInConversationHistory(id, final);
            }
            m_lecture.updatedAt = m_services.nowMs();
            QFuture<void> write = m_services.saveLecture(m_lecture, true).then([](const Tutor &) {});
            whenDone(
                this, m_services.whileBusy ? m_services.whileBusy(write, texts->saving()) : write,
                [this, held, texts] {
                    m_lecture.id = LectureState::finalId(lectureTextOr(m_lecture.id));
                    m_lecture.isProvisional = false;
                    m_openedLecture = lectureDeepCopy(m_lecture);
                    emit changed();
                    held->finish();
                    if (m_services.close)
                        m_services.close();
                    if (m_services.showSuccess)
                        m_services.showSuccess(texts->saved());
                },
                fail);
        },
        fail);
    return result;
}

void EditLectureState::onDelete()
{
    auto *texts = Texts::instance().knowledge()->editor();
    whenDone(
        this, m_services.confirm(texts->deleteTitle(), texts->deleteText()),
        [this, texts](bool confirmed) {
            if (!confirmed)
                return;
            QFuture<void> removal = m_services.deleteLecture(m_lecture);
            whenDone(
                this, m_services.whileBusy ? m_services.whileBusy(removal, texts->deleting()) : removal,
                [this, texts] {
                    if (m_services.close)
                        m_services.close();
                    if (m_services.showSuccess)
                        m_services.showSuccess(texts->deleted());
                },
                [this, texts](const std::exception &) {
                    if (m_services.showError)
                        m_services.showError(texts->deleteFailed());
                });
        },
        [](const std::exception &) {});
}

QFuture<void> EditLectureState::dropProvisional()
{
    if (!m_lecture.isProvisional || !m_lecture.id)
        return QtFuture::makeReadyFuture();
    auto log = m_services.logSevere;
    return m_services.deleteLecture(m_lecture).onFailed([log](const std::exception &error) {
        if (log)
            log(std::string("Error deleting provisional lecture: ") + error.what());
    });
}

QFuture<bool> EditLectureState::canPopScope()
{
    if (!hasChanges())
        return dropProvisional().then([] { return true; });
    QPromise<bool> promise;
    QFuture<bool> result = promise.future();
    promise.start();
    auto held = std::make_shared<QPromise<bool>>(std::move(promise));
    const auto answer = [held](bool mayClose) {
        held->addResult(mayClose);
        held->finish();
    };
    whenDone(
        this, m_services.askUnsavedChanges(),
        [this, answer](const std::optional<bool> &choice) {
            if (!choice) {
                answer(false);
                return;
            }
            if (*choice) {
                // save() closes the page itself once it is written.
                whenDone(this, save(), [answer] { answer(false); }, [answer](const std::exception &) { answer(false); });
                return;
            }
            whenDone(this, dropProvisional(), [answer] { answer(true); }, [answer](const std::exception &) { answer(true); });
        },
        [answer](const std::exception &) { answer(false); });
    return result;
}

void EditLectureState::requestClose()
{
    whenDone(
        this, canPopScope(),
        [this](bool mayClose) {
            if (mayClose && m_services.close)
                m_services.close();
        },
        [](const std::exception &) {});
}

QFuture<QString> EditLectureState::assistantContext()
{
    QFuture<void> stored = QtFuture::makeReadyFuture();
    if (!m_lecture.isProvisional && !LectureState::isProvisionalId(m_lecture.id)) {
        const std::string oldId = lectureTextOr(m_lecture.id);
        m_lecture.id = LectureState::kProvisionalPrefix + oldId;
        m_lecture.isProvisional = true;
        const std::string newId = *m_lecture.id;
        auto rename = m_services.replaceInConversationHistory;
        stored = m_services.saveLecture(m_lecture, false).then([rename, oldId, newId](const Tutor &) {
            if (rename)
                rename(oldId, newId);
        });
    }
    QPointer<EditLectureState> self(this);
    return stored.then([self] {
        if (!self)
            return QString();
        const Tutor &lecture = self->m_lecture;
        return QString::fromStdString("User is currently viewing/editing the following lecture with id " + lectureTextOr(lecture.id) +
                                      " and name " + lectureTextOr(lecture.title) + ":\n" + lecture.toJson().dump());
    });
}

} // namespace movara
