#pragma once

#include "models/content/program/program.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;
class SingleFileInputViewModel;

/// The program editor: a working copy of one program (or a new one for the id "new") with its text fields,
/// availability, thumbnail and the ordered schedules and lectures it includes. Nothing reaches the stored
/// program before Save, which uploads a newly picked thumbnail first; leaving with changes asks.
class EditProgramPageViewModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/shared/media/single-file-input.view-model.h")
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the program editor's model.")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The app bar title: the name as loaded, "Edit Program" while there is no program.
    Q_PROPERTY(QString title READ title NOTIFY statusChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY hasChangesChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    /// The position in "Private", "Public".
    Q_PROPERTY(int availabilityIndex READ availabilityIndex WRITE setAvailabilityIndex NOTIFY fieldsChanged)
    /// The drop-down's entries: maps with "label" and "value" (the position).
    Q_PROPERTY(QVariantList availabilityItems READ availabilityItems CONSTANT)
    /// "Program name is required" after a Save with an empty name.
    Q_PROPERTY(QString nameError READ nameError NOTIFY fieldsChanged)
    Q_PROPERTY(movara::SingleFileInputViewModel *thumbnailInput READ thumbnailInput CONSTANT)
    /// The selected schedules found in the cache, in set order: maps with "id", "title" and "kind".
    Q_PROPERTY(QVariantList scheduleRows READ scheduleRows NOTIFY selectionChanged)
    /// The selected lectures found in the lecture holder, in set order: maps with "id" and "title".
    Q_PROPERTY(QVariantList lectureRows READ lectureRows NOTIFY selectionChanged)
    /// The lecture picker (the knowledge pages' CoachingLecturesListPage) while it is open; null otherwise.
    Q_PROPERTY(QObject *lecturePicker READ lecturePicker NOTIFY pickerChanged)
    /// The schedule picker (the coach workspace's schedule list) while it is open; null otherwise, and when
    /// no list is made the picker's plain rows stand in.
    Q_PROPERTY(QObject *schedulePicker READ schedulePicker NOTIFY pickerChanged)
    Q_PROPERTY(bool schedulePickerOpen READ schedulePickerOpen NOTIFY pickerChanged)
    Q_PROPERTY(bool lecturePickerOpen READ lecturePickerOpen NOTIFY pickerChanged)
    /// The schedule picker's rows: maps with "id", "title" and "checked".
    Q_PROPERTY(QVariantList pickerRows READ pickerRows NOTIFY pickerChanged)
public:
    enum class Status { Loading, Editing, NotFound };
    Q_ENUM(Status)

    static constexpr const char *kNewProgramId = "new";

    struct Services {
        /// The cached program, else its document; none when there is no such program.
        std::function<QFuture<std::optional<Program>>(const std::string &id)> getProgram;
        /// A new blank public program of the current organisation.
        std::function<Program()> createProgram;
        /// Writes the whole program document.
        std::function<QFuture<void>(const Program &program)> editProgram;
        /// Uploads the attachment's local file to our own storage and sets its address.
        std::function<QFuture<void>(std::shared_ptr<FileAttachment> attachment)> uploadAttachment;
        /// The cached schedule under an id; null when the cache has none.
        std::function<SchedulePtr(const std::string &id)> getScheduleSync;
        /// The schedules the picker offers: the cached ones.
        std::function<std::vector<SchedulePtr>()> pickableSchedules;
        std::function<void(const std::string &id)> openSchedule;
        CommonDialogs *dialogs = nullptr;
        std::function<void(const QString &message)> showSuccess;
        std::function<void()> closePage;
        /// The title of a lecture the lecture holder has; none when it has not.
        std::function<std::optional<QString>(const std::string &id)> lectureTitleSync;
        /// The lecture picker over the initial ids, owned by parent: every change of its selection and its
        /// "Done" call back.
        std::function<QObject *(const std::vector<std::string> &initial,
                                std::function<void(std::vector<std::string>)> selectionChanged, std::function<void()> done,
                                QObject *parent)>
            makeLecturePicker;
        /// The schedule picker over the initial ids, owned by parent: every change of its ticked set calls
        /// back; the dialog's "Done" takes the last one.
        std::function<QObject *(const std::vector<std::string> &initial,
                                std::function<void(std::vector<std::string>)> selectionChanged, QObject *parent)>
            makeSchedulePicker;
    };

    EditProgramPageViewModel(Services services, std::string programId, QObject *parent = nullptr);
    ~EditProgramPageViewModel() override;

    Status status() const { return m_status; }
    QString title() const;
    bool hasChanges() const { return m_hasChanges; }
    bool canSave() const { return m_status == Status::Editing && m_hasChanges; }
    QString name() const { return m_name; }
    void setName(const QString &text);
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &text);
    QString price() const { return m_price; }
    void setPrice(const QString &text);
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    int availabilityIndex() const;
    void setAvailabilityIndex(int index);
    QVariantList availabilityItems() const;
    QString nameError() const { return m_nameError; }
    SingleFileInputViewModel *thumbnailInput() const { return m_thumbnailInput; }
    QVariantList scheduleRows() const;
    QVariantList lectureRows() const;
    QObject *lecturePicker() const { return m_lecturePicker; }
    QObject *schedulePicker() const { return m_schedulePicker; }
    bool schedulePickerOpen() const { return m_pickerOpen == Picker::schedules; }
    bool lecturePickerOpen() const { return m_pickerOpen == Picker::lectures; }
    QVariantList pickerRows() const;

    const std::optional<Program> &program() const { return m_program; }
    const std::vector<std::string> &scheduleIds() const { return m_scheduleIds; }
    const std::vector<std::string> &lectureIds() const { return m_lectureIds; }
    /// The thumbnail as picked or removed in this editor.
    void setThumbnail(std::optional<FileAttachment> attachment);

    /// Moves a listed schedule from one shown position to another; ids not listed keep their places.
    Q_INVOKABLE void moveSchedule(int from, int to);
    Q_INVOKABLE void removeSchedule(const QString &id);
    Q_INVOKABLE void openSchedule(const QString &id);
    Q_INVOKABLE void openSchedulePicker();
    Q_INVOKABLE void togglePicked(const QString &id);
    Q_INVOKABLE void openLecturePicker();
    /// "Done": the picker's selection replaces the editor's, which counts as a change.
    Q_INVOKABLE void confirmPicker();
    /// Closed any other way: nothing changes.
    Q_INVOKABLE void dismissPicker();
    /// Answers once Save has ended: true when stored.
    QFuture<bool> save();
    Q_INVOKABLE void saveProgram() { (void)save(); }
    /// Leaves at once without changes, else after "Unsaved Changes" is confirmed.
    Q_INVOKABLE void leave();
    /// The schedule cache changed: the listed rows follow.
    void refreshSelection() { emit selectionChanged(); }

signals:
    void statusChanged();
    void hasChangesChanged();
    void fieldsChanged();
    void selectionChanged();
    void pickerChanged();

private:
    enum class Picker { none, schedules, lectures };
    void closePicker();
    /// The set a picker reported becomes the working choice, in the order of the ids kept.
    void takePickedSet(std::vector<std::string> ids);
    void load();
    void fill(Program program);
    void markHasChanges();
    void setText(QString &field, const QString &text);
    void applyFields(Program &program) const;
    QFuture<void> uploadThumbnail(const std::shared_ptr<Program> &program);

    Services m_services;
    std::string m_programId;
    Status m_status = Status::Loading;
    std::optional<Program> m_program;
    QString m_loadedName;
    bool m_hasChanges = false;
    QString m_name;
    QString m_subtitle;
    QString m_price;
    QString m_description;
    QString m_nameError;
    std::vector<std::string> m_scheduleIds;
    std::vector<std::string> m_lectureIds;
    Picker m_pickerOpen = Picker::none;
    QObject *m_lecturePicker = nullptr;
    QObject *m_schedulePicker = nullptr;
    std::vector<std::string> m_picked;
    bool m_saving = false;
    /// The thumbnail was picked or removed here, so the stored picture fields follow it.
    bool m_thumbnailChanged = false;
    SingleFileInputViewModel *m_thumbnailInput = nullptr;
};

} // namespace movara
