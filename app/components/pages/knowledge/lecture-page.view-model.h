#pragma once

#include "components/pages/knowledge/knowledge-services.h"
#include "models/tutor.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace movara::knowledge {

/// The lecture reader: loads the lecture by its id (a placeholder meanwhile, "Lecture not found" when
/// there is none), shows its content items and copies links to it and its sections.
class LecturePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isSkeleton READ isSkeleton NOTIFY changed)
    Q_PROPERTY(bool notFound READ notFound NOTIFY changed)
    Q_PROPERTY(QVariantList contentItems READ contentItems NOTIFY changed)
    Q_PROPERTY(int itemsBeforeInfoItems READ itemsBeforeInfoItems NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    /// lecture: already loaded (shown at once); else it is loaded by the id.
    LecturePageViewModel(std::string lectureId, std::optional<Tutor> lecture, KnowledgeServices services,
                         QObject *parent = nullptr);
    ~LecturePageViewModel() override;

    QString title() const;
    bool isSkeleton() const { return m_lecture.isSkeleton; }
    bool notFound() const { return m_notFound; }
    QVariantList contentItems() const;
    int itemsBeforeInfoItems() const;
    QVariantMap texts() const;
    const Tutor &lecture() const { return m_lecture; }

    /// Loads the lecture of the id; only the answer of the latest id is shown.
    void load(const std::string &lectureId);
    /// The index of the item goTo scrolls to for the overview's entry index.
    Q_INVOKABLE int goToIndex(int entryIndex) const { return itemsBeforeInfoItems() + entryIndex + 1; }
    /// Copies the lecture's link (a section's with its position) and answers the item index to scroll to,
    /// -1 for none.
    Q_INVOKABLE int copyLink(int sectionPosition = -1);
    /// The app bar's back button and "Go Back".
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void changed();

private:
    std::string m_lectureId;
    Tutor m_lecture;
    bool m_notFound = false;
    KnowledgeServices m_services;
    uint64_t m_load = 0;
};

} // namespace movara::knowledge
