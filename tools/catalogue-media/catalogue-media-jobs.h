#pragma once

#include "backend/catalogue/catalogue-media.h"
#include "backend/json.h"
#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace movara::catalogue_media {

/// What a picture or a clip shows of its record: the name, the muscles it trains or stretches and the
/// equipment it needs, each once, in the order the record first names them.
struct MediaSubject {
    QString title;
    anatomy::MuscleGroupLists muscles;
    QStringList equipment;
    /// A follow-along video's chapters, each as its share of the whole; none for anything else.
    std::vector<double> chapters;
};

/// How a record's media look: the kinds tell an exercise's preview from a routine's or a program's card.
enum class MediaLook { exercise, routine, program };

/// One file the build makes for a record of the catalogue.
struct MediaJob {
    backend::catalogue::CatalogueMediaFile file;
    MediaLook look = MediaLook::exercise;
    MediaSubject subject;
};

/// Every file the catalogue's records name among the media it ships (catalogueMediaPaths), each once, with
/// what it shows: a preset's own muscles and equipment; a routine's those of all its exercises, its warm-up
/// included, and a follow-along routine's the chapters of its video; a program's those of every routine its
/// schedules name. A follow-along video is made elsewhere
/// and left out. Throws for a routine exercise that names no preset of the catalogue.
std::vector<MediaJob> catalogueMediaJobs(const backend::Json &catalogue);

} // namespace movara::catalogue_media
