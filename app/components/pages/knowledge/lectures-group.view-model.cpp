#include "components/pages/knowledge/lectures-group.view-model.h"

#include "components/shared/lectures/lecture-media.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <memory>

namespace movara::knowledge {

namespace {

/// The answers of one load, kept by the position of their id until the last one is in.
struct LecturesGroupAnswers {
    std::vector<std::optional<Tutor>> found;
    size_t pending = 0;
    bool failed = false;
};

} // namespace

LecturesGroupViewModel::LecturesGroupViewModel(std::optional<std::vector<std::string>> lectureIds,
                                               LecturesGroupServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // The ids are read once: the section never reloads.
    const std::vector<std::string> ids = lectureIds.value_or(std::vector<std::string>{});
    if (ids.empty() || !m_services.getLecture) {
        m_isLoading = false;
        return;
    }
    auto answers = std::make_shared<LecturesGroupAnswers>();
    answers->found.resize(ids.size());
    answers->pending = ids.size();
    const auto settle = [this, answers] {
        if (--answers->pending > 0)
            return;
        m_lectures.clear();
        if (!answers->failed) {
            for (const std::optional<Tutor> &lecture : answers->found)
                if (lecture)
                    m_lectures.push_back(*lecture);
        }
        m_isLoading = false;
        emit stateChanged();
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        whenDone(
            this, failedOnThrow([&] { return m_services.getLecture(ids[i]); }),
            [answers, i, settle](const std::optional<Tutor> &lecture) {
                answers->found[i] = lecture;
                settle();
            },
            [answers, settle](const std::exception &) {
                answers->failed = true;
                settle();
            });
    }
}

QVariantList LecturesGroupViewModel::rows() const
{
    QVariantList rows;
    for (const Tutor &lecture : m_lectures)
        rows.append(QVariantMap{{QStringLiteral("title"), lectureTitle(lecture)},
                                {QStringLiteral("icon"), lectureMediaIcon(lecture.mediaType)},
                                {QStringLiteral("label"), lectureMediaTypeLabel(lecture.mediaType)}});
    return rows;
}

QVariantMap LecturesGroupViewModel::texts() const
{
    auto *texts = Texts::instance().knowledge();
    return {{QStringLiteral("title"), texts->groupTitle()},
            {QStringLiteral("text"), texts->groupText()},
            {QStringLiteral("loading"), texts->loadingLectures()},
            {QStringLiteral("none"), texts->noLecturesAvailable()},
            {QStringLiteral("noneText"), texts->lecturesWillAppear()}};
}

void LecturesGroupViewModel::openLecture(int row)
{
    if (row >= 0 && row < int(m_lectures.size()) && m_services.openLecture)
        m_services.openLecture(m_lectures[size_t(row)]);
}

} // namespace movara::knowledge
