#pragma once

#include "players/camera-service.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

class AppSettings;
class VideoCapturePlayer;

/// The segment label of a camera by its lens: "Wide", "Telephoto", "Ultra Wide", else the camera's name.
QString lensLabel(const CameraDescription &camera);

/// "Recording & Rep Detection": the camera and lens, the detection and recording switches, the counting
/// options, the developer thresholds and how to film. Every control writes its preference at once; the sheet
/// holds nothing of its own and reads everything again after each change.
class RecordingSettingsSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsLensSelector READ showsLensSelector NOTIFY changed)
    Q_PROPERTY(QStringList lensLabels READ lensLabels NOTIFY changed)
    /// -1 when the selected camera faces the other way.
    Q_PROPERTY(int selectedLens READ selectedLens NOTIFY changed)
    Q_PROPERTY(bool showsPoseRows READ showsPoseRows CONSTANT)
    Q_PROPERTY(bool poseEstimationEnabled READ poseEstimationEnabled NOTIFY changed)
    Q_PROPERTY(bool recordVideoOfSet READ recordVideoOfSet NOTIFY changed)
    Q_PROPERTY(bool showsPreviewBrokenNotice READ showsPreviewBrokenNotice NOTIFY changed)
    Q_PROPERTY(bool countOutLoud READ countOutLoud NOTIFY changed)
    Q_PROPERTY(bool useAccuratePoseModel READ useAccuratePoseModel NOTIFY changed)
    Q_PROPERTY(bool startSetEarlyOnRep READ startSetEarlyOnRep NOTIFY changed)
    Q_PROPERTY(bool stopSetOnInactivity READ stopSetOnInactivity NOTIFY changed)
    Q_PROPERTY(bool showsDevTools READ showsDevTools NOTIFY changed)
    /// The developer sliders: {key, title, subtitle, from, to, stepSize, value, valueText}.
    Q_PROPERTY(QVariantList devSliders READ devSliders NOTIFY changed)
    Q_PROPERTY(bool use3DAngles READ use3DAngles NOTIFY changed)
    Q_PROPERTY(bool detectBadCameraAngle READ detectBadCameraAngle NOTIFY changed)
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY changed)
    /// "• " and each tip; empty without a rule configuration.
    Q_PROPERTY(QStringList tips READ tips NOTIFY changed)
public:
    struct Services {
        /// None only where the App has no camera player; the sheet then shows the defaults and writes nothing.
        AppSettings *settings = nullptr;
        /// The camera player; none where the workout has none.
        VideoCapturePlayer *camera = nullptr;
        std::function<bool()> isDevUser;
        std::function<bool()> hasRuleConfig;
        bool repTrackingFeatureEnabled = true;
    };

    /// Over the running workout's camera player, the signed-in user and the rule interpreter.
    explicit RecordingSettingsSheetModel(QObject *parent = nullptr);
    explicit RecordingSettingsSheetModel(Services services, QObject *parent = nullptr);

    bool showsLensSelector() const { return cameras().size() >= 2; }
    QStringList lensLabels() const;
    int selectedLens() const;
    bool showsPoseRows() const { return m_services.repTrackingFeatureEnabled; }
    bool poseEstimationEnabled() const;
    bool recordVideoOfSet() const;
    bool showsPreviewBrokenNotice() const;
    bool countOutLoud() const;
    bool useAccuratePoseModel() const;
    bool startSetEarlyOnRep() const;
    bool stopSetOnInactivity() const;
    bool showsDevTools() const;
    QVariantList devSliders() const;
    bool use3DAngles() const;
    bool detectBadCameraAngle() const;
    QString availabilityText() const;
    QStringList tips() const;

    Q_INVOKABLE void chooseLens(int index);
    Q_INVOKABLE void switchCameras();
    Q_INVOKABLE void setPoseEstimationEnabled(bool value);
    Q_INVOKABLE void setRecordVideoOfSet(bool value);
    Q_INVOKABLE void dismissPreviewBrokenNotice();
    Q_INVOKABLE void setCountOutLoud(bool value);
    Q_INVOKABLE void setUseAccuratePoseModel(bool value);
    Q_INVOKABLE void setStartSetEarlyOnRep(bool value);
    Q_INVOKABLE void setStopSetOnInactivity(bool value);
    Q_INVOKABLE void setSlider(const QString &key, double value);
    Q_INVOKABLE void setUse3DAngles(bool value);
    Q_INVOKABLE void setDetectBadCameraAngle(bool value);
    Q_INVOKABLE void submitFeedback();

signals:
    void changed();
    /// "Submit Feedback": the page beneath opens the support form over the sheet.
    void supportRequested();

private:
    std::vector<CameraDescription> cameras() const;
    /// Writes through the setter, then shows what is stored now.
    template <typename Write> void write(Write write);
    template <typename T> T read(T (AppSettings::*getter)() const, T fallback) const;

    Services m_services;
};

} // namespace movara
