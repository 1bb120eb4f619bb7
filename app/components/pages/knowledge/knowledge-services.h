#pragma once

#include "blocs/edit-lecture.state.h"
#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/pages/knowledge/course-services.h"
#include "models/tutor.model.h"

#include <QFuture>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class BulkLectureCreationState;
class CommonDialogs;
class IListFeedback;
class SnackbarHost;
} // namespace movara

namespace movara::knowledge {

using LecturePage = dataconnect::PaginatedResult<Tutor>;

/// What the knowledge pages work with: the access layer's lecture pages, the lecture holder's operations,
/// the pages they open and the dialogs they speak through.
struct KnowledgeServices {
    coaching::PagedSource<LecturePage> lecturePages;
    std::function<QFuture<std::optional<Tutor>>(const std::string &id)> getLecture;
    std::function<QFuture<void>(const Tutor &lecture)> deleteLecture;
    /// Pushes the lecture viewer.
    std::function<void(const std::string &id)> openLecture;
    /// Leaves the viewer: back to the page under it, or to the home page when it is the first route
    /// (opened from its address).
    std::function<void()> goBack;
    /// Pushes the editor ("new" without a lecture); settles when it closes.
    std::function<QFuture<void>(std::shared_ptr<const Tutor> lecture, const std::string &id)> openLectureEditor;
    std::function<void()> openBulkCreation;
    /// Whether a language model server is configured; the AI features are off without one.
    std::function<bool()> aiConfigured;
    /// Calls back, while the context lives, whenever aiConfigured may have changed (a server configured or
    /// removed while the App runs).
    std::function<void(QObject *context, std::function<void()> changed)> aiConfiguredChanges;
    std::function<int64_t()> nowMs;
    /// Runs the callback once after the delay; empty for the pages' own timers.
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    /// The web app's address the copied links start with.
    std::function<QString()> webUrl;
    std::function<void(const QString &text)> copyToClipboard;
    /// What one editor works with; close pops that editor.
    std::function<EditLectureState::Services()> editorServices;
    /// The client picker over the initial selection; none when left without "Done".
    std::function<QFuture<std::optional<std::vector<std::string>>>(const std::vector<std::string> &initial)> pickClients;
    /// What the workspace's courses and the client's courses work with.
    CourseServices courses;
    BulkLectureCreationState *bulk = nullptr;
    CommonDialogs *dialogs = nullptr;
    SnackbarHost *snackbars = nullptr;
    IListFeedback *listFeedback = nullptr;
};

} // namespace movara::knowledge
