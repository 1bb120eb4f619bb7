#pragma once

#include "components/pages/knowledge/knowledge-services.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara::knowledge {

/// The lecture editor page: its editor state, the preview of the working copy, the layout by width and the
/// assigned-client picker.
class EditLecturePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("blocs/edit-lecture.state.h")
    Q_PROPERTY(movara::EditLectureState *state READ state CONSTANT)
    Q_PROPERTY(QVariantList previewItems READ previewItems NOTIFY previewChanged)
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY previewChanged)
    Q_PROPERTY(QString assignedText READ assignedText NOTIFY previewChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    static constexpr double kLargeLayoutWidth = 600;

    EditLecturePageViewModel(std::optional<Tutor> lecture, KnowledgeServices services, QObject *parent = nullptr);
    ~EditLecturePageViewModel() override;

    EditLectureState *state() const { return m_state; }
    QVariantList previewItems() const;
    QString availabilityText() const;
    QString assignedText() const;
    QVariantMap texts() const;

    /// Form and preview side by side from 600 px, else the Edit and Preview tabs.
    Q_INVOKABLE static bool isLargeLayout(double windowWidth) { return windowWidth >= kLargeLayoutWidth; }
    /// Opens the client picker; the clients chosen replace the assigned ones.
    Q_INVOKABLE void editAssignedUsers();

Q_SIGNALS:
    void previewChanged();

private:
    KnowledgeServices m_services;
    EditLectureState *m_state = nullptr;
};

} // namespace movara::knowledge
