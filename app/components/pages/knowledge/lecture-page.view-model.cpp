#include "components/pages/knowledge/lecture-page.view-model.h"

#include "components/pages/knowledge/tutor-content-builder.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::knowledge {

LecturePageViewModel::LecturePageViewModel(std::string lectureId, std::optional<Tutor> lecture, KnowledgeServices services,
                                           QObject *parent)
    : QObject(parent), m_lectureId(std::move(lectureId)), m_lecture(lecture ? *lecture : Tutor::skeleton()),
      m_services(std::move(services))
{
    if (!lecture)
        load(m_lectureId);
}

LecturePageViewModel::~LecturePageViewModel() = default;

void LecturePageViewModel::load(const std::string &lectureId)
{
    m_lectureId = lectureId;
    const uint64_t load = ++m_load;
    whenDone(
        this, m_services.getLecture(lectureId),
        [this, load](const std::optional<Tutor> &answer) {
            if (load != m_load)
                return;
            if (answer)
                m_lecture = *answer;
            m_notFound = !answer;
            emit changed();
        },
        [this, load](const std::exception &) {
            if (load != m_load)
                return;
            m_notFound = true;
            emit changed();
        });
}

QString LecturePageViewModel::title() const
{
    return m_lecture.title ? QString::fromStdString(*m_lecture.title) : Texts::instance().knowledge()->guide();
}

QVariantList LecturePageViewModel::contentItems() const
{
    return TutorContentBuilder(m_lecture, true).buildContentItems();
}

int LecturePageViewModel::itemsBeforeInfoItems() const
{
    return TutorContentBuilder(m_lecture, true).itemsBeforeInfoItems();
}

QVariantMap LecturePageViewModel::texts() const
{
    auto *lectures = Texts::instance().app()->lectures();
    return {{QStringLiteral("notFound"), lectures->lectureNotFound()},
            {QStringLiteral("goBack"), lectures->goBack()},
            {QStringLiteral("contentOverview"), lectures->contentOverview()}};
}

int LecturePageViewModel::copyLink(int sectionPosition)
{
    const TutorContentBuilder builder(m_lecture, true);
    const auto &sections = builder.sections();
    std::optional<std::string> id, title;
    std::optional<int> target;
    if (sectionPosition >= 0 && size_t(sectionPosition) < sections.size()) {
        id = sections[size_t(sectionPosition)].item->id;
        title = sections[size_t(sectionPosition)].item->title;
        target = builder.linkTarget(id, title);
    }
    const QString base = m_services.webUrl ? m_services.webUrl() : QString();
    if (m_services.copyToClipboard)
        m_services.copyToClipboard(TutorContentBuilder::lectureLink(base, m_lecture.id.value_or(std::string()), id, title));
    if (m_services.snackbars)
        m_services.snackbars->showMessage(Texts::instance().knowledge()->urlCopied());
    return target ? goToIndex(*target) : -1;
}

void LecturePageViewModel::goBack()
{
    if (m_services.goBack)
        m_services.goBack();
}

} // namespace movara::knowledge
