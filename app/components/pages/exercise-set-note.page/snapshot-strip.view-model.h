#pragma once

#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <string>

namespace movara {

/// The strip of pose-estimation snapshots of a reviewed set: one tile per snapshot with its label, the
/// coach's selection (kept by snapshot key, pruned to the snapshots there are), removal, the overlay or raw
/// frames, and the request for AI-annotated images of the selected mistakes, which go into the reply.
class SnapshotStripViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The set note page makes its snapshot strip.")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerDetail READ headerDetail NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString clearText READ clearText CONSTANT)
    /// Maps of "key", "index", "image" (an address or file URL, empty for none), "label", "arrow", "angle",
    /// "showsLabel" and "selected", in list order.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(bool showsOverlayToggle READ showsOverlayToggle NOTIFY changed)
    Q_PROPERTY(bool showOverlay READ showOverlay NOTIFY changed)
    Q_PROPERTY(QString overlayToggleTip READ overlayToggleTip NOTIFY changed)
    /// Selection marks, removal and AI annotation are the coach's.
    Q_PROPERTY(bool isCoach READ isCoach CONSTANT)
    Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY changed)
    Q_PROPERTY(bool canAnnotate READ canAnnotate NOTIFY changed)
    Q_PROPERTY(QString annotateTitle READ annotateTitle NOTIFY changed)
    Q_PROPERTY(QString annotateDescription READ annotateDescription CONSTANT)
    /// The hint or failure of the last annotate press; empty otherwise.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
public:
    struct Options {
        bool isCoach = false;
        /// Receives the addresses of generated images (the reply's attachments); absent outside the coach view.
        std::function<void(const std::vector<std::string> &urls)> onAnnotationsGenerated;
        /// The text of the athlete's submission, sent along.
        std::function<std::optional<std::string>()> submissionContext;
    };

    SnapshotStripViewModel(ExerciseReviewState &state, Options options, QObject *parent = nullptr);

    bool visible() const { return !snapshots().empty(); }
    QString headerTitle() const;
    QString headerDetail() const;
    bool hasSelection() const { return !m_selectedKeys.empty(); }
    QString clearText() const;
    QVariantList tiles() const;
    bool showsOverlayToggle() const;
    bool showOverlay() const { return m_showOverlay; }
    QString overlayToggleTip() const;
    bool isCoach() const { return m_options.isCoach; }
    bool isGenerating() const { return m_isGenerating; }
    bool canAnnotate() const { return !m_state.selectedMistakes().empty() && m_options.onAnnotationsGenerated; }
    QString annotateTitle() const;
    QString annotateDescription() const;
    QString notice() const { return m_notice; }

    Q_INVOKABLE void toggleSelect(const QString &key);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void remove(int index) { m_state.removeSnapshot(index); }
    Q_INVOKABLE void toggleOverlay();
    /// Without a selected mistake only the hint shows; otherwise the images are asked for.
    Q_INVOKABLE void annotate();

signals:
    void changed();

private:
    Json snapshots() const;
    void onStateChanged();

    ExerciseReviewState &m_state;
    Options m_options;
    bool m_showOverlay = true;
    bool m_isGenerating = false;
    QString m_notice;
    /// Insertion order kept by the insertion counter.
    std::map<std::string, int> m_selectedKeys;
    int m_nextSelection = 0;
    /// Download addresses of stored frames, resolved once per path.
    std::map<std::string, std::string> m_resolved;
};

} // namespace movara
