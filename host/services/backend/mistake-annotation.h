#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace movara::host {

/// One mistake as the caption band names it.
struct AnnotatedMistake {
    QString title;
    QString solution;
};

/// The frame with a caption band along its bottom that lists each mistake's title and solution; the band
/// grows with the text, so that nothing of the frame above it is covered.
QImage mistakeAnnotationImage(const QImage &frame, const std::vector<AnnotatedMistake> &mistakes);

} // namespace movara::host
