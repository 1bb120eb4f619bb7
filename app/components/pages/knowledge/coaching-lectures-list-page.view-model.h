#pragma once

#include "components/shared/lists/list-row.h"
#include "models/tutor.model.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {
class GenericListViewModel;
class IListFeedback;
} // namespace movara

namespace movara::knowledge {

/// The lecture holder as the lecture picker reads it.
struct LecturePickerServices {
    /// The lectures held, empty when none are.
    std::function<std::vector<Tutor>()> lectures;
    std::function<bool()> isLoaded;
    /// Reads every lecture, a page at a time; the holder then says it is loaded.
    std::function<void()> loadAll;
    /// Calls back on every change of the holder's list while the context lives.
    std::function<void(QObject *context, std::function<void()> changed)> followLectures;
};

/// "Select Lectures": the held lectures in the kit's in-memory list, searched by title and body, sorted
/// by title or media type, with the initially selected ids checked. Every change of the selection goes
/// to the callback; "Done" hands over the current set.
class CoachingLecturesListPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lecture picker's owner.")
    Q_MOC_INCLUDE("components/shared/lists/generic-list.view-model.h")
    Q_PROPERTY(movara::GenericListViewModel *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    CoachingLecturesListPageViewModel(LecturePickerServices services, IListFeedback &feedback, QSet<QString> initialIds,
                                      std::function<void(const QSet<QString> &)> onSelectionChanged,
                                      std::function<void(const QSet<QString> &)> onDone, QObject *parent = nullptr);
    ~CoachingLecturesListPageViewModel() override;

    GenericListViewModel *list() const { return m_list; }
    const QSet<QString> &selection() const { return m_selection; }
    QVariantMap texts() const;

    /// "Done": returns the current selection.
    Q_INVOKABLE void done();

private:
    LecturePickerServices m_services;
    QSet<QString> m_selection;
    std::function<void(const QSet<QString> &)> m_onSelectionChanged;
    std::function<void(const QSet<QString> &)> m_onDone;
    GenericListViewModel *m_list = nullptr;
};

/// A picker row: the title (or "Untitled Lecture") over the body's first line, the type chip, and the
/// media icon of the lecture's media type.
ListRow lecturePickerRow(const Tutor &lecture);
/// Ascending order by "title" or "mediaType" (absent counting as empty); other keys keep the order.
int compareLecturesForPicker(const Tutor &a, const Tutor &b, const QString &sortKey);

} // namespace movara::knowledge
