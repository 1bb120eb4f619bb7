#pragma once

#include "components/pages/workout-log-page/progress-photos.view-model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

class CommonDialogs;
class IFilePicker;

/// The source sheet's rows, for its body: each a map of "icon" and "text".
class ProgressPhotoSourceSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the progress photos' source sheet.")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    using QObject::QObject;
    static QVariantList rows();
    Q_INVOKABLE void choose(int index) { emit chosen(index); }
signals:
    void chosen(int index);
};

/// The caption field of a new progress photo, for the caption dialog's body.
class ProgressPhotoCaptionField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the progress photos' caption dialog.")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT)
public:
    using QObject::QObject;
    QString text() const { return m_text; }
    static QString hint();
    static int maximumLength() { return kProgressPhotoCaptionLength; }
signals:
    void textChanged();

private:
    QString m_text;
};

/// The kit's dialogs and the desktop's file picker behind progress photos. The desktop has no camera: a
/// photo to be taken fails as a failed pick.
class KitProgressPhotosUi : public IProgressPhotosUi {
public:
    KitProgressPhotosUi(CommonDialogs &dialogs, IFilePicker &picker) : m_dialogs(dialogs), m_picker(picker) {}

    QFuture<std::optional<ProgressPhotoSource>> chooseSource() override;
    QFuture<std::optional<std::filesystem::path>> pickFile(ProgressPhotoSource source) override;
    QFuture<std::optional<QString>> promptCaption() override;
    QFuture<ProgressMedia> uploadWithProgress(const std::function<QFuture<ProgressMedia>(std::function<void(double)>)> &task,
                                              const QString &text) override;
    QFuture<std::optional<bool>> confirmDelete() override;
    void showError() override;

private:
    CommonDialogs &m_dialogs;
    IFilePicker &m_picker;
};

} // namespace movara
