#pragma once

#include "models/info-item.model.h"
#include "models/tutor.model.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

namespace movara::knowledge {

/// Turns a lecture into the ordered content items its reader shows: media, body, a spacer, the section
/// overview and one card per section and direct sub-section. Sections are numbered in one flat sequence
/// (each top-level section followed by its direct sub-sections); deeper levels take no place in it.
class TutorContentBuilder {
public:
    struct Media {
        std::string url;
        std::string type;
    };
    /// A section at its place in the flat sequence.
    struct Section {
        const InfoItem *item = nullptr;
        bool nested = false;
    };

    explicit TutorContentBuilder(Tutor lecture, bool withActions = false);

    /// The attachment's file, else the media address; type the attachment's, the lecture's, else "image".
    std::optional<Media> media() const;
    bool hasBody() const;
    /// More than one top-level section, or one with more than one direct sub-section.
    bool hasSeveralSections() const;
    const std::vector<Section> &sections() const { return m_sections; }
    /// How many items stand before the first section card: the card at position p is item this + p.
    int itemsBeforeInfoItems() const;
    /// What the list shows, each a map with "kind" ("media", "body", "spacer", "overview", "section").
    QVariantList buildContentItems() const;
    /// The overview's entries: {title, index, nested}, index being the position minus one.
    QVariantList buildOverview() const;

    /// The position minus one of the section a link names: by id, else by its title without blanks; the
    /// later of two matches. None without a section or a match.
    std::optional<int> linkTarget(const std::optional<std::string> &sectionId,
                                  const std::optional<std::string> &sectionTitle) const;

    /// The lecture's address on the web app; with a section its id, else its title without blanks, each
    /// percent-encoded.
    static QString lectureLink(const QString &webUrl, const std::string &lectureId, const std::optional<std::string> &sectionId,
                               const std::optional<std::string> &sectionTitle);

private:
    Tutor m_lecture;
    bool m_withActions;
    std::vector<Section> m_sections;
};

} // namespace movara::knowledge
