#include "components/pages/edit-program-page/edit-program-page.view-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

auto *texts() { return Texts::instance().program()->editProgramPage(); }

constexpr const char *kAvailabilities[] = {"private", "public"};

std::optional<std::string> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

/// An edit goes where the display value came from: the current language's entry when the record has one,
/// else the plain field; an empty optional text leaves the record without it.
void writeDisplayed(std::optional<std::string> &plain, std::optional<LocalizationMap> &localized, const QString &text)
{
    const auto language = services::currentLanguageCode();
    if (language && localized && localized->contains(*language)) {
        if (!text.isEmpty()) {
            localized->set(*language, text.toStdString());
            return;
        }
        localized->remove(*language);
        if (localized->empty())
            localized.reset();
    }
    plain = nonEmpty(text);
}

} // namespace

EditProgramPageViewModel::EditProgramPageViewModel(Services services, std::string programId, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_programId(std::move(programId)),
      m_thumbnailInput(new SingleFileInputViewModel(this))
{
    // Pictures only: no video, no video link, no tutorial mark.
    m_thumbnailInput->setAllowVideo(false);
    m_thumbnailInput->setAllowYoutube(false);
    m_thumbnailInput->setShowTutorialToggle(false);
    m_thumbnailInput->setOnAttachmentChanged([this](const std::optional<FileAttachment> &attachment) { setThumbnail(attachment); });
    load();
}

EditProgramPageViewModel::~EditProgramPageViewModel() = default;

void EditProgramPageViewModel::load()
{
    if (m_programId == kNewProgramId) {
        fill(m_services.createProgram());
        return;
    }
    whenDone(
        this, futureOf([&] { return m_services.getProgram(m_programId); }),
        [this](std::optional<Program> program) {
            if (!program) {
                m_status = Status::NotFound;
                emit statusChanged();
                emit hasChangesChanged();
                return;
            }
            fill(std::move(*program));
        },
        [this](const std::exception &error) {
            log().severe(std::string("Failed to load program: ") + error.what());
            m_status = Status::NotFound;
            emit statusChanged();
            emit hasChangesChanged();
        });
}

void EditProgramPageViewModel::fill(Program program)
{
    m_scheduleIds = program.scheduleIds.value_or(std::vector<std::string>{});
    m_lectureIds = program.lectureIds.value_or(std::vector<std::string>{});
    m_name = QString::fromStdString(program.localizedName());
    m_loadedName = m_name;
    m_subtitle = QString::fromStdString(program.localizedSubtitle().value_or(""));
    m_price = QString::fromStdString(program.price.value_or(""));
    m_description = QString::fromStdString(program.localizedDescriptionMarkdown().value_or(""));
    m_thumbnailInput->setAttachment(program.attachment);
    m_program = std::move(program);
    m_status = Status::Editing;
    emit statusChanged();
    emit fieldsChanged();
    emit selectionChanged();
    emit hasChangesChanged();
}

QString EditProgramPageViewModel::title() const
{
    return m_program ? m_loadedName : texts()->editProgram();
}

void EditProgramPageViewModel::markHasChanges()
{
    if (m_hasChanges)
        return;
    m_hasChanges = true;
    emit hasChangesChanged();
}

void EditProgramPageViewModel::setText(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
    markHasChanges();
}

void EditProgramPageViewModel::setName(const QString &text)
{
    if (!m_nameError.isEmpty() && !text.trimmed().isEmpty())
        m_nameError.clear();
    setText(m_name, text);
}

void EditProgramPageViewModel::setSubtitle(const QString &text) { setText(m_subtitle, text); }
void EditProgramPageViewModel::setPrice(const QString &text) { setText(m_price, text); }
void EditProgramPageViewModel::setDescription(const QString &text) { setText(m_description, text); }

int EditProgramPageViewModel::availabilityIndex() const
{
    return m_program && m_program->availability == kAvailabilities[0] ? 0 : 1;
}

void EditProgramPageViewModel::setAvailabilityIndex(int index)
{
    if (!m_program || index < 0 || index > 1 || index == availabilityIndex())
        return;
    m_program->availability = kAvailabilities[index];
    emit fieldsChanged();
    markHasChanges();
}

QVariantList EditProgramPageViewModel::availabilityItems() const
{
    return {QVariantMap{{QStringLiteral("label"), texts()->privateAvailability()}, {QStringLiteral("value"), 0}},
            QVariantMap{{QStringLiteral("label"), texts()->publicAvailability()}, {QStringLiteral("value"), 1}}};
}

void EditProgramPageViewModel::setThumbnail(std::optional<FileAttachment> attachment)
{
    m_thumbnailInput->setAttachment(std::move(attachment));
    m_thumbnailChanged = true;
    markHasChanges();
}

QVariantList EditProgramPageViewModel::scheduleRows() const
{
    QVariantList rows;
    rows.reserve(qsizetype(m_scheduleIds.size()));
    // Looked up once: a program may list a thousand schedules.
    const QString untitled = texts()->untitledSchedule();
    const QString client = texts()->clientSchedule();
    const QString templateKind = texts()->templateKind();
    for (const std::string &id : m_scheduleIds) {
        const SchedulePtr schedule = m_services.getScheduleSync ? m_services.getScheduleSync(id) : nullptr;
        if (!schedule)
            continue;
        const QString title = QString::fromStdString(schedule->title.value_or(""));
        rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(id)},
                                {QStringLiteral("title"), title.isEmpty() ? untitled : title},
                                {QStringLiteral("kind"), schedule->uid ? client : templateKind}});
    }
    return rows;
}

void EditProgramPageViewModel::moveSchedule(int from, int to)
{
    // The drag knows only the listed rows; ids without a cached schedule hold their places in the order.
    std::vector<size_t> places;
    for (size_t i = 0; i < m_scheduleIds.size(); ++i)
        if (m_services.getScheduleSync && m_services.getScheduleSync(m_scheduleIds[i]))
            places.push_back(i);
    const int shown = int(places.size());
    if (from < 0 || to < 0 || from >= shown || to >= shown || from == to)
        return;
    std::vector<std::string> listed;
    for (const size_t slot : places)
        listed.push_back(m_scheduleIds[slot]);
    const std::string moved = listed[size_t(from)];
    listed.erase(listed.begin() + from);
    listed.insert(listed.begin() + to, moved);
    for (size_t i = 0; i < places.size(); ++i)
        m_scheduleIds[places[i]] = listed[i];
    emit selectionChanged();
    markHasChanges();
}

void EditProgramPageViewModel::removeSchedule(const QString &id)
{
    const auto found = std::find(m_scheduleIds.begin(), m_scheduleIds.end(), id.toStdString());
    if (found == m_scheduleIds.end())
        return;
    m_scheduleIds.erase(found);
    emit selectionChanged();
    markHasChanges();
}

void EditProgramPageViewModel::openSchedule(const QString &id)
{
    if (m_services.openSchedule)
        m_services.openSchedule(id.toStdString());
}

void EditProgramPageViewModel::openSchedulePicker()
{
    m_picked = m_scheduleIds;
    m_pickerOpen = Picker::schedules;
    if (m_services.makeSchedulePicker && !m_schedulePicker)
        m_schedulePicker = m_services.makeSchedulePicker(
            m_scheduleIds, [this](std::vector<std::string> ids) { takePickedSet(std::move(ids)); }, this);
    emit pickerChanged();
}

void EditProgramPageViewModel::takePickedSet(std::vector<std::string> ids)
{
    // A picker hands over a set: the ids kept hold their places, new ones follow.
    std::vector<std::string> picked;
    for (const std::string &id : m_picked)
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            picked.push_back(id);
    for (const std::string &id : ids)
        if (std::find(picked.begin(), picked.end(), id) == picked.end())
            picked.push_back(id);
    m_picked = std::move(picked);
}

void EditProgramPageViewModel::openLecturePicker()
{
    m_picked = m_lectureIds;
    m_pickerOpen = Picker::lectures;
    if (m_services.makeLecturePicker && !m_lecturePicker) {
        m_lecturePicker = m_services.makeLecturePicker(
            m_lectureIds, [this](std::vector<std::string> ids) { takePickedSet(std::move(ids)); },
            [this] { confirmPicker(); }, this);
    }
    emit pickerChanged();
}

QVariantList EditProgramPageViewModel::lectureRows() const
{
    QVariantList rows;
    if (!m_services.lectureTitleSync)
        return rows;
    for (const std::string &id : m_lectureIds) {
        const std::optional<QString> title = m_services.lectureTitleSync(id);
        if (title)
            rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(id)}, {QStringLiteral("title"), *title}});
    }
    return rows;
}

void EditProgramPageViewModel::closePicker()
{
    m_pickerOpen = Picker::none;
    // Its "Done" may be what runs now: the picker goes once that call has returned.
    for (QObject **picker : {&m_lecturePicker, &m_schedulePicker}) {
        if (*picker)
            (*picker)->deleteLater();
        *picker = nullptr;
    }
}

QVariantList EditProgramPageViewModel::pickerRows() const
{
    QVariantList rows;
    // The workspace's list, when there is one, draws the rows itself.
    if (m_pickerOpen != Picker::schedules || !m_services.pickableSchedules || m_schedulePicker)
        return rows;
    for (const SchedulePtr &schedule : m_services.pickableSchedules()) {
        if (!schedule || !schedule->id)
            continue;
        const QString title = QString::fromStdString(schedule->title.value_or(""));
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(*schedule->id)},
            {QStringLiteral("title"), title.isEmpty() ? texts()->untitledSchedule() : title},
            {QStringLiteral("checked"), std::find(m_picked.begin(), m_picked.end(), *schedule->id) != m_picked.end()}});
    }
    return rows;
}

void EditProgramPageViewModel::togglePicked(const QString &id)
{
    if (m_pickerOpen == Picker::none)
        return;
    const std::string key = id.toStdString();
    const auto found = std::find(m_picked.begin(), m_picked.end(), key);
    if (found == m_picked.end())
        m_picked.push_back(key);
    else
        m_picked.erase(found);
    emit pickerChanged();
}

void EditProgramPageViewModel::confirmPicker()
{
    if (m_pickerOpen == Picker::none)
        return;
    (m_pickerOpen == Picker::schedules ? m_scheduleIds : m_lectureIds) = m_picked;
    closePicker();
    emit pickerChanged();
    emit selectionChanged();
    markHasChanges();
}

void EditProgramPageViewModel::dismissPicker()
{
    if (m_pickerOpen == Picker::none)
        return;
    closePicker();
    emit pickerChanged();
}

void EditProgramPageViewModel::applyFields(Program &program) const
{
    const auto language = services::currentLanguageCode();
    if (language && program.nameLocalized && program.nameLocalized->contains(*language))
        program.nameLocalized->set(*language, m_name.toStdString());
    else
        program.name = m_name.toStdString();
    writeDisplayed(program.subtitle, program.subtitleLocalized, m_subtitle);
    writeDisplayed(program.descriptionMarkdown, program.descriptionMarkdownLocalized, m_description);
    program.price = nonEmpty(m_price);
    program.scheduleIds = m_scheduleIds;
    program.lectureIds = m_lectureIds;
    if (!m_thumbnailChanged)
        return;
    program.attachment = m_thumbnailInput->attachment();
    if (!program.attachment) {
        // A removed picture must not linger as the program's thumbnail.
        program.thumbnailUrl.reset();
        program.thumbnailType.reset();
    } else if (program.attachment->hasUploadedFile()) {
        program.thumbnailUrl = program.attachment->fileUrl;
        program.thumbnailType = program.attachment->fileType;
    }
}

QFuture<void> EditProgramPageViewModel::uploadThumbnail(const std::shared_ptr<Program> &program)
{
    if (!program->attachment || !program->attachment->hasLocalFile())
        return QtFuture::makeReadyFuture();
    auto attachment = std::make_shared<FileAttachment>(*program->attachment);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(
        this, futureOf([&] { return m_services.uploadAttachment(attachment); }),
        [this, attachment, promise, program] {
            program->attachment = *attachment;
            program->thumbnailUrl = attachment->fileUrl;
            program->thumbnailType = attachment->fileType;
            // A later save after a failed store does not upload the picture again.
            m_thumbnailInput->setAttachment(*attachment);
            promise->finish();
        },
        [promise](const std::exception &error) {
            promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
            promise->finish();
        });
    return promise->future();
}

QFuture<bool> EditProgramPageViewModel::save()
{
    if (m_status != Status::Editing || !m_program || m_saving)
        return QtFuture::makeReadyFuture(false);
    if (m_name.trimmed().isEmpty()) {
        m_nameError = texts()->programNameRequired();
        emit fieldsChanged();
        return QtFuture::makeReadyFuture(false);
    }
    m_saving = true;
    auto program = std::make_shared<Program>(*m_program);
    applyFields(*program);
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    auto stored = std::make_shared<QPromise<void>>();
    stored->start();
    auto failStored = [stored](const std::exception &error) {
        stored->setException(std::make_exception_ptr(std::runtime_error(error.what())));
        stored->finish();
    };
    whenDone(
        this, uploadThumbnail(program),
        [this, program, stored, failStored] {
            whenDone(this, futureOf([&] { return m_services.editProgram(*program); }), [stored] { stored->finish(); },
                     failStored);
        },
        failStored);
    QFuture<void> work = stored->future();
    if (m_services.dialogs)
        work = m_services.dialogs->showSpinnerWhile(work, SpinnerOptions{{}, {}, false});
    whenDone(
        this, work,
        [this, program, answer] {
            m_saving = false;
            m_program = *program;
            m_hasChanges = false;
            emit hasChangesChanged();
            if (m_services.showSuccess)
                m_services.showSuccess(texts()->savedSuccessfully());
            if (m_services.closePage)
                m_services.closePage();
            answer->addResult(true);
            answer->finish();
        },
        [this, answer](const std::exception &error) {
            m_saving = false;
            log().severe(std::string("Failed to save program: ") + error.what());
            if (m_services.dialogs)
                m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()), texts()->saveFailed());
            answer->addResult(false);
            answer->finish();
        });
    return answer->future();
}

void EditProgramPageViewModel::leave()
{
    if (!m_hasChanges || !m_services.dialogs) {
        if (m_services.closePage)
            m_services.closePage();
        return;
    }
    whenDone(
        this, m_services.dialogs->showConfirmDialog(texts()->unsavedChangesMessage(), texts()->unsavedChanges()),
        [this](std::optional<bool> discard) {
            if (discard == true && m_services.closePage)
                m_services.closePage();
        },
        [](const std::exception &) {});
}

} // namespace movara
