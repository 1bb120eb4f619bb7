#pragma once

#include "road-steps.h"

#include <QString>
#include <QStringList>

#include <string>

namespace movara::test_support {

/// The mails that the embedded back end has put into its outbox, oldest first, each as its whole text.
QStringList outboxMails();

/// The document at `path` as the back end stores it ("OrganizationLandingPages/<organisation>", say); null when
/// there is none.
backend::Json storedDocument(const std::string &path);

/// The workspace's navigation entry at `index` (0 the dashboard, 2 the clients, 10 the organisation), shown in
/// the column beside the page, or in the drawer (opened for it) where the window is too narrow for the column; from
/// a page opened over the workspace, goes back to the workspace first. Null, with `failure` saying why, when none
/// is shown.
QQuickItem *workspaceItem(RoadDriver &app, int index, std::string &failure);

/// Opens the workspace's navigation entry at `index`: clicks workspaceItem.
bool openWorkspaceItem(RoadDriver &app, int index, std::string &failure);

/// Stores a program in the library of the signed-in coach's organisation, as a colleague of the coach made it
/// before: a template of one phase whose two days run the catalogue's "Upper Body Supersets".
bool storeLibraryProgram(const std::string &id, const std::string &title);

/// The row menu of the shown table row whose text is `text`: the nearest item above the text that holds one menu;
/// null when none does, or when the text stands in more than one row.
QQuickItem *rowMenuOf(RoadDriver &app, const QString &text);
/// The control named `control` in the one row that shows `text`, or null.
QQuickItem *rowControlOf(RoadDriver &app, const QString &text, const QString &control);

/// Assigns a form of one text question to the client with this address, as the server does when a coach sends one:
/// the form, made by the signed-in coach in the coach's organisation, lands among the client's assigned forms.
bool assignRoadAssessmentForm(const std::string &clientEmail, const std::string &title, const std::string &question);

/// Saves the workspace's step twice: at 1280×800 with the navigation as a column beside the page, and at 900×800
/// with the navigation in a drawer (`name`-900); the window is 1280×800 again afterwards.
void workspaceScreenshots(RoadDriver &app, const QString &name);

/// Whether a new organisation starts with the demo content (its clients among it), as the creation page's switch
/// chooses.
enum class RoadDemoContent { with, without };

/// A new coach's first steps: signs up with `email`, and from the start page founds "Ada Strength" (identifier
/// "ada-strength"), the demo content switch set as `demo` says; ends on the dashboard with its counts shown (the
/// demo clients counted). A walk that picks its own clients from a list turns the demo content off.
bool foundRoadOrganisation(RoadDriver &app, const QString &email, std::string &failure,
                           RoadDemoContent demo = RoadDemoContent::with);

/// Invites "Anna Berg" <anna@example.com> from the clients tab (opening the dialog unless it is open); ends on the
/// invitation's success dialog, whose link `link` gets.
bool inviteRoadClient(RoadDriver &app, QString &link, std::string &failure);

/// Invites "Anna Berg" as inviteRoadClient does and closes the success dialog; ends on the clients tab.
bool inviteRoadClientAndClose(RoadDriver &app, QString &link, std::string &failure);

/// From the landing page: signs in with the invitation's link through the login's link pane; ends on the home page.
bool signInFromRoadLink(RoadDriver &app, const QString &link, std::string &failure);

/// Writes the private lecture "Recovery Basics" from the knowledge page, assigned to the organisation's first
/// client, short of its save; ends on the lecture's editor, whose save button is "editLectureSave".
bool fillRoadLecture(RoadDriver &app, std::string &failure);

/// Writes the lecture as fillRoadLecture does and saves it; ends on the lecture list that shows it.
bool writeRoadLecture(RoadDriver &app, std::string &failure);

} // namespace movara::test_support
