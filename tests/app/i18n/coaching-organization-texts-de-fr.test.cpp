// The German and French texts of the coach workspace and the organisation pages that take arguments: each
// argument stands where the language puts it (German "vor 5 Min.", French "il y a 5 min"), French keeps its blank
// before ":" and "?", a quoted page title takes the quotes of the language, counters keep their order, and the
// pieces that the views join to other text keep the blank at their edge.
#include "composed-case.h"
#include "locale-tree.h"
#include "text-values.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test::ComposedCase;
using movara::test::ComposedTexts;
using movara::test::functionOf;
using movara::test::localeTree;
using movara::test::textOf;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace coaching_organization_texts_de_fr {

const auto de = AppLocale::de;
const auto fr = AppLocale::fr;

INSTANTIATE_TEST_SUITE_P(CoachWorkspace, ComposedTexts,
    testing::Values(
        ComposedCase{de, u"coaching.libraries.comingWith", {{"title", "Vorlagen"}}, "Das kommt mit „Vorlagen“."},
        ComposedCase{fr, u"coaching.libraries.comingWith", {{"title", "Modèles"}}, "Ceci arrive avec « Modèles »."},
        // Time ago: German puts the number after "vor", French after "il y a", both with a blank before the unit.
        ComposedCase{de, u"coaching.activities.minutesAgo", {{"count", "5"}}, "vor 5 Min."},
        ComposedCase{de, u"coaching.activities.hoursAgo", {{"count", "3"}}, "vor 3 Std."},
        ComposedCase{de, u"coaching.activities.daysAgo", {{"count", "2"}}, "vor 2 T."},
        ComposedCase{fr, u"coaching.activities.minutesAgo", {{"count", "5"}}, "il y a 5 min"},
        ComposedCase{fr, u"coaching.activities.hoursAgo", {{"count", "3"}}, "il y a 3 h"},
        ComposedCase{fr, u"coaching.activities.daysAgo", {{"count", "2"}}, "il y a 2 j"},
        ComposedCase{de, u"coaching.activities.typesCount", {{"count", "3"}}, "3 Typen"},
        ComposedCase{fr, u"coaching.activities.typesCount", {{"count", "3"}}, "3 types"},
        // Counts in brackets and after a colon; French sets a blank before the colon.
        ComposedCase{de, u"coaching.members.confirm", {{"count", 4}}, "Bestätigen (4)"},
        ComposedCase{fr, u"coaching.members.confirm", {{"count", 4}}, "Confirmer (4)"},
        ComposedCase{de, u"coaching.clientPage.used", {{"count", "2"}}, "Genutzt: 2"},
        ComposedCase{fr, u"coaching.clientPage.used", {{"count", "2"}}, "Utilisées : 2"},
        ComposedCase{de, u"coaching.leadsEvents.error", {{"text", "Zeitüberschreitung"}}, "Fehler: Zeitüberschreitung"},
        ComposedCase{fr, u"coaching.leadsEvents.error", {{"text", "délai dépassé"}}, "Erreur : délai dépassé"},
        ComposedCase{de, u"coaching.leadsEvents.loadPreviousDay", {{"day", "27.12."}}, "Vorherigen Tag laden (27.12.)"},
        ComposedCase{fr, u"coaching.leadsEvents.loadPreviousDay", {{"day", "27/12"}}, "Charger la veille (27/12)"},
        ComposedCase{de, u"coaching.leadsEvents.contactedAt", {{"type", "E-Mail"}}, "Kontaktiert @ E-Mail"},
        ComposedCase{fr, u"coaching.leadsEvents.contactedAt", {{"type", "email"}}, "Contacté @ email"},
        // The invitation names the address and ends on the colon before the link.
        ComposedCase{de, u"coaching.inviteResult.sent", {{"email", "kim@example.org"}},
                      "Eine Einladung wurde an kim@example.org gesendet. Du kannst diesen Link auch direkt teilen:"},
        ComposedCase{fr, u"coaching.inviteResult.sent", {{"email", "kim@example.org"}},
                      "Une invitation a été envoyée à kim@example.org. Tu peux aussi partager ce lien directement :"},
        ComposedCase{de, u"coaching.clientPage.assistantContext", {{"name", "Kim"}}, "Kennt das Klientenprofil von Kim"},
        ComposedCase{fr, u"coaching.clientPage.assistantContext", {{"name", "Kim"}}, "Connaît le profil du client Kim"},
        // Selected and deleted exercises: the number first, then the noun; French "?" after a blank.
        ComposedCase{de, u"coaching.templates.selected", {{"n", 3}}, "3 Übung(en) ausgewählt"},
        ComposedCase{fr, u"coaching.templates.selected", {{"n", 3}}, "3 exercice(s) sélectionné(s)"},
        ComposedCase{de, u"coaching.templates.massDeleteCount", {{"n", 12}},
                      "12 Übung(en) löschen? Das kann nicht rückgängig gemacht werden."},
        ComposedCase{fr, u"coaching.templates.massDeleteCount", {{"n", 12}},
                      "Supprimer 12 exercice(s) ? Cette action est irréversible."},
        ComposedCase{de, u"coaching.templates.deleted", {{"n", 2}}, "2 Übung(en) erfolgreich gelöscht"},
        ComposedCase{fr, u"coaching.templates.deleted", {{"n", 2}}, "2 exercice(s) supprimé(s) avec succès"},
        ComposedCase{de, u"coaching.presets.filtersActive", {{"filters", "Filter"}, {"n", 2}}, "Filter (2)"},
        ComposedCase{fr, u"coaching.presets.filtersActive", {{"filters", "Filtres"}, {"n", 2}}, "Filtres (2)"},
        ComposedCase{de, u"coaching.schedulePicker.percent", {{"n", 40}}, "40%"},
        ComposedCase{fr, u"coaching.schedulePicker.percent", {{"n", 40}}, "40%"},
        ComposedCase{de, u"coaching.prescriptionEditor.trimMessage", {{"count", 3}},
                      "Die Sätze nach Satz 3 enthalten protokollierte Werte. Entfernen?"},
        ComposedCase{fr, u"coaching.prescriptionEditor.trimMessage", {{"count", 3}},
                      "Les séries après la série 3 contiennent des valeurs enregistrées. Les supprimer ?"},
        ComposedCase{de, u"coaching.prescriptionEditor.chips.emom", {{"seconds", 45}}, "EMOM 45s"},
        ComposedCase{fr, u"coaching.prescriptionEditor.chips.emom", {{"seconds", 45}}, "EMOM 45s"}));

INSTANTIATE_TEST_SUITE_P(OrganizationPages, ComposedTexts,
    testing::Values(
        // Features: German one only for 1, French one for 0 and 1.
        ComposedCase{de, u"organization.products.features", {{"count", 1}}, "1 Leistung"},
        ComposedCase{de, u"organization.products.features", {{"count", 4}}, "4 Leistungen"},
        ComposedCase{fr, u"organization.products.features", {{"count", 1}}, "1 caractéristique"},
        ComposedCase{fr, u"organization.products.features", {{"count", 4}}, "4 caractéristiques"},
        // The price with its billing cycle after it.
        ComposedCase{de, u"organization.services.priceOneTime", {{"price", "$99.99"}}, "$99.99 einmalig"},
        ComposedCase{fr, u"organization.services.priceOneTime", {{"price", "$99.99"}}, "$99.99 paiement unique"},
        ComposedCase{de, u"organization.services.pricePerWeek", {{"price", "$5.00"}}, "$5.00 pro Woche"},
        ComposedCase{fr, u"organization.services.pricePerWeek", {{"price", "$5.00"}}, "$5.00 par semaine"},
        ComposedCase{de, u"organization.services.pricePerMonth", {{"price", "$149.99"}}, "$149.99 pro Monat"},
        ComposedCase{fr, u"organization.services.pricePerMonth", {{"price", "$149.99"}}, "$149.99 par mois"},
        ComposedCase{de, u"organization.services.pricePerYear", {{"price", "$900.00"}}, "$900.00 pro Jahr"},
        ComposedCase{fr, u"organization.services.pricePerYear", {{"price", "$900.00"}}, "$900.00 par an"},
        ComposedCase{de, u"organization.services.weeks", {{"count", "8"}}, "8 Wochen"},
        ComposedCase{fr, u"organization.services.weeks", {{"count", "8"}}, "8 semaines"},
        ComposedCase{de, u"organization.services.minutes", {{"count", "45"}}, "45 Min."},
        ComposedCase{fr, u"organization.services.minutes", {{"count", "45"}}, "45 min"},
        ComposedCase{de, u"organization.services.perWeek", {{"count", "3"}}, "3/Woche"},
        ComposedCase{fr, u"organization.services.perWeek", {{"count", "3"}}, "3/semaine"},
        // The service's own name stands in straight quotes; French asks with a blank before "?".
        ComposedCase{de, u"organization.services.deleteText", {{"name", "Kraft 8"}},
                      "Möchtest du \"Kraft 8\" wirklich löschen? Das kann nicht rückgängig gemacht werden."},
        ComposedCase{fr, u"organization.services.deleteText", {{"name", "Force 8"}},
                      "Veux-tu vraiment supprimer \"Force 8\" ? Cette action est irréversible."},
        ComposedCase{de, u"organization.landingEditor.sections.imageCount", {{"count", "6"}}, "6 Bilder"},
        ComposedCase{fr, u"organization.landingEditor.sections.imageCount", {{"count", "6"}}, "6 images"},
        ComposedCase{de, u"organization.landingEditor.gallery.images", {{"count", "6"}}, "Bilder (6)"},
        ComposedCase{fr, u"organization.landingEditor.gallery.images", {{"count", "6"}}, "Images (6)"},
        // Numbered cards: the number after the noun.
        ComposedCase{de, u"organization.landingEditor.certifications.card", {{"number", 2}}, "Zertifikat 2"},
        ComposedCase{fr, u"organization.landingEditor.certifications.card", {{"number", 2}}, "Certification 2"},
        ComposedCase{de, u"organization.landingEditor.items.testimonialCard", {{"number", 1}}, "Erfahrungsbericht 1"},
        ComposedCase{fr, u"organization.landingEditor.items.testimonialCard", {{"number", 1}}, "Témoignage 1"},
        ComposedCase{de, u"organization.landingEditor.items.expertiseCard", {{"number", 3}}, "Fachgebiet 3"},
        ComposedCase{fr, u"organization.landingEditor.items.expertiseCard", {{"number", 3}}, "Domaine 3"},
        ComposedCase{de, u"organization.landingEditor.items.faqCard", {{"number", 4}}, "FAQ 4"},
        ComposedCase{fr, u"organization.landingEditor.items.faqCard", {{"number", 4}}, "FAQ 4"},
        // The product picker: the limit inside the sentence, the counter as selected over limit.
        ComposedCase{de, u"organization.landingEditor.services.dialogIntro", {{"maximum", "3"}},
                      "Wähle bis zu 3 Produkte, die auf deiner Landingpage angezeigt werden."},
        ComposedCase{fr, u"organization.landingEditor.services.dialogIntro", {{"maximum", "3"}},
                      "Choisis jusqu'à 3 produits à afficher sur ta page de présentation."},
        ComposedCase{de, u"organization.landingEditor.services.counter", {{"count", "2"}, {"maximum", "3"}}, "2/3 ausgewählt"},
        ComposedCase{fr, u"organization.landingEditor.services.counter", {{"count", "2"}, {"maximum", "3"}}, "2/3 sélectionnés"},
        ComposedCase{de, u"organization.landingEditor.services.featuresLine", {{"count", 1}}, "• 1 Leistung"},
        ComposedCase{de, u"organization.landingEditor.services.featuresLine", {{"count", 5}}, "• 5 Leistungen"},
        ComposedCase{fr, u"organization.landingEditor.services.featuresLine", {{"count", 0}}, "• 0 caractéristique"},
        ComposedCase{fr, u"organization.landingEditor.services.featuresLine", {{"count", 5}}, "• 5 caractéristiques"}));

// The shared lists of the workspace: the loaded share of the total, and the selection count, around the
// list's own item label.
INSTANTIATE_TEST_SUITE_P(WorkspaceLists, ComposedTexts,
    testing::Values(
        ComposedCase{de, u"app.lists.showing", {{"shown", 50}, {"total", 120}, {"items", "Routinen"}},
                      "50 von 120 Routinen angezeigt"},
        ComposedCase{fr, u"app.lists.showing", {{"shown", 50}, {"total", 120}, {"items", "routines"}},
                      "Affichage de 50 sur 120 routines"},
        ComposedCase{de, u"app.lists.selected", {{"count", 2}, {"items", "Zeitpläne"}}, "2 Zeitpläne ausgewählt"},
        ComposedCase{fr, u"app.lists.selected", {{"count", 2}, {"items", "plannings"}}, "Sélection : 2 plannings"}));

// The views append these pieces to a name or a count, so each keeps the blank at its edge, and none is the
// marked English stand-in.
TEST(WorkspaceTextsDeFr, JoinedPiecesKeepTheirEdgeBlank)
{
    struct PieceCase {
        AppLocale locale;
        const char16_t *key;
        const char *expected;
    };
    const PieceCase cases[] = {
        {de, u"coaching.prescriptionEditor.copySuffix", " - Kopie"},
        {fr, u"coaching.prescriptionEditor.copySuffix", " - Copie"},
        {de, u"organization.services.copySuffix", " (Kopie)"},
        {fr, u"organization.services.copySuffix", " (Copie)"},
        {de, u"organization.landingEditor.cta.questions", " Fragen"},
        {fr, u"organization.landingEditor.cta.questions", " questions"},
        {de, u"coaching.libraries.compactSeparator", " · "},
        {fr, u"coaching.libraries.compactSeparator", " · "},
    };
    for (const auto &c : cases) {
        const QString text = textOf((*localeTree(c.locale))[c.key]);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << QStringView(c.key).toString().toStdString();
        EXPECT_FALSE(text.startsWith(QStringView(kFallbackMark))) << QStringView(c.key).toString().toStdString();
    }
}

// Names, addresses and error texts come from outside: a composed text holds each exactly once, as it is.
class OutsideTextInWorkspaceTexts : public testing::TestWithParam<AppLocale> {};

TEST_P(OutsideTextInWorkspaceTexts, StaysAsItIs)
{
    const auto tree = localeTree(GetParam());
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"coaching.inviteResult.sent", "email"},     {u"coaching.clientPage.assistantContext", "name"},
        {u"coaching.leadsEvents.error", "text"},      {u"coaching.leadsEvents.contactedAt", "type"},
        {u"organization.services.deleteText", "name"},
    };
    for (const QString &outside : {QStringLiteral("<b>x</b>"), QStringLiteral("{name} & \"quoted\"")}) {
        for (const auto &[key, argument] : cases) {
            const QString text = functionOf((*tree)[key])({{argument, outside}});
            EXPECT_EQ(text.count(outside), 1) << QStringView(key).toString().toStdString() << ": " << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, OutsideTextInWorkspaceTexts, testing::Values(de, fr),
                         [](const testing::TestParamInfo<AppLocale> &info) { return languageCode(info.param).toStdString(); });

} // namespace coaching_organization_texts_de_fr
