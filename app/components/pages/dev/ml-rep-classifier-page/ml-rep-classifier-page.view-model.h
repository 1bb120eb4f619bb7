#pragma once

#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-camera.controller.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-panel.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier.h"
#include "components/shared/pose-estimation/skeleton-painter.item.h"

#include <QColor>
#include <QFuture>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The developer page that runs a repetition model of the catalogue live on its own camera: owns the
/// classifier and the camera, starts them when it is made and releases them when it goes, and gives the page
/// everything it shows ready to bind (the camera box, the overlay's inputs, the stats panel and the menus).
class MlRepClassifierPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The App builds the classifier page's model.")
    /// "ML Rep Classifier · " and the model's label.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// A camera is open: until then the page says "Initializing camera…", or why none could be opened.
    Q_PROPERTY(bool cameraReady READ cameraReady NOTIFY changed)
    Q_PROPERTY(QString cameraText READ cameraText NOTIFY changed)
    /// Width over height of the camera box, 0.75 without a preview size.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(bool showsOverlay READ showsOverlay NOTIFY changed)
    Q_PROPERTY(movara::PoseList poses READ poses NOTIFY changed)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY changed)
    Q_PROPERTY(int imageRotation READ imageRotation NOTIFY changed)
    Q_PROPERTY(movara::SkeletonPainterItem::LensDirection lensDirection READ lensDirection NOTIFY changed)
    /// The landmarks the model's features use, for the visible side.
    Q_PROPERTY(QStringList chain READ chain NOTIFY changed)
    Q_PROPERTY(double minVisibility READ minVisibility NOTIFY changed)
    /// The replay camera's frames are blank: a plain dark picture.
    Q_PROPERTY(QColor frameColor READ frameColor CONSTANT)
    /// The page is black, the stats panel a translucent black box with white writing and faint keys.
    Q_PROPERTY(QColor pageColor READ pageColor CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor faintColor READ faintColor CONSTANT)
    /// The panel's message in place of the counter (load failure, "No spec loaded"); empty with a model.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QColor messageColor READ messageColor NOTIFY changed)
    Q_PROPERTY(QString repCount READ repCount NOTIFY changed)
    /// Reset has a count, a phase or frames to clear: before the first frame it would do nothing.
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)
    Q_PROPERTY(QString phaseChip READ phaseChip NOTIFY changed)
    Q_PROPERTY(QColor phaseColor READ phaseColor NOTIFY changed)
    Q_PROPERTY(bool lost READ lost NOTIFY changed)
    Q_PROPERTY(QColor lostColor READ lostColor CONSTANT)
    /// {label, value (0..1), valueText, color} for "neutral" and "flexed".
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)
    /// Readouts {key, value, color}: fps, ticks, side, valid; dz and the features; src and ver.
    Q_PROPERTY(QVariantList rateRow READ rateRow NOTIFY changed)
    Q_PROPERTY(QVariantList featureRow READ featureRow NOTIFY changed)
    Q_PROPERTY(QVariantList sourceRow READ sourceRow NOTIFY changed)
    Q_PROPERTY(bool slowRateNote READ slowRateNote NOTIFY changed)
    Q_PROPERTY(bool warmingUpNote READ warmingUpNote NOTIFY changed)
    /// {text, checked} per catalogue entry, in the catalogue's order.
    Q_PROPERTY(QVariantList exerciseMenu READ exerciseMenu NOTIFY changed)
    Q_PROPERTY(bool accuratePoseModel READ accuratePoseModel NOTIFY changed)
public:
    struct Services {
        MlRepClassifier::Services classifier;
        ICameraService *cameras = nullptr;
        /// Fetches the catalogue anew; the entries come through the classifier's catalogue.
        std::function<QFuture<void>()> refreshCatalog;
    };

    /// Starts the classifier (its default model), then the camera with every frame going to it.
    explicit MlRepClassifierPageViewModel(Services services, QObject *parent = nullptr);
    /// Releases the camera and the classifier.
    ~MlRepClassifierPageViewModel() override;

    QString title() const;
    bool cameraReady() const;
    QString cameraText() const;
    double aspectRatio() const;
    bool showsOverlay() const;
    PoseList poses() const;
    QSize imageSize() const;
    int imageRotation() const;
    SkeletonPainterItem::LensDirection lensDirection() const;
    QStringList chain() const;
    double minVisibility() const;
    QColor frameColor() const { return QColor(0x12, 0x12, 0x12); }
    QColor pageColor() const { return ClassifierPanelColors::page(); }
    QColor panelColor() const { return ClassifierPanelColors::panel(); }
    QColor textColor() const { return ClassifierPanelColors::text(); }
    QColor faintColor() const { return ClassifierPanelColors::faint(); }
    QString message() const;
    QColor messageColor() const { return m_panel.messageColor; }
    QString repCount() const { return QString::number(m_panel.repCount); }
    bool canReset() const { return m_classifier.hasCountingState(); }
    QString phaseChip() const { return QString::fromStdString(m_panel.phaseChip); }
    QColor phaseColor() const { return m_panel.phaseColor; }
    bool lost() const { return m_panel.lost; }
    QColor lostColor() const { return ClassifierPanelColors::orange(); }
    QVariantList bars() const;
    QVariantList rateRow() const;
    QVariantList featureRow() const;
    QVariantList sourceRow() const;
    bool slowRateNote() const { return m_panel.slowRateNote; }
    bool warmingUpNote() const { return m_panel.warmingUpNote; }
    QVariantList exerciseMenu() const;
    bool accuratePoseModel() const { return m_classifier.accuratePoseModel(); }

    MlRepClassifier &classifier() { return m_classifier; }
    MlRepClassifierCameraController &camera() { return m_camera; }
    /// The start-up: the classifier's start, then the camera's.
    QFuture<void> started() const { return m_started; }

    /// The catalogue's entry at the menu's index becomes the model in use.
    Q_INVOKABLE void chooseExercise(int index);
    Q_INVOKABLE void choosePoseModel(bool accurate);
    Q_INVOKABLE void flipCamera();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void refreshCatalog();
    /// The catalogue changed: the menu is read again.
    void catalogChanged() { update(); }

signals:
    void changed();

private:
    void update();

    Services m_services;
    MlRepClassifier m_classifier;
    MlRepClassifierCameraController m_camera;
    ClassifierPanel m_panel;
    QFuture<void> m_started;
    /// Why the camera did not open; empty while it opens or is open.
    QString m_cameraProblem;
};

} // namespace movara
