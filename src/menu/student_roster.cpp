/*
 * Keeps the student list, the current student and the settings in memory in step as students are
 * picked, added, deleted or looked up. The handlers share Globvars::CurrentStudent, which
 * LoadOptions follows whenever it changes. The list is never edited entry by entry: adding and
 * deleting change the files first, then rebuild it from the folder. "default" is the student that
 * deletion falls back to and for whom no data is shown.
 */
#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include "menu/form_main.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "settings/globvars.h"
#include "settings/settings_file.h"
#include "settings/student_files.h"

// The roster: every student is a settings file "<name>.lgn" in the program folder.

namespace {

const QString DefaultStudent = "default";

// Plain ASCII only, so "é" is refused. A dot or slash is refused too, which keeps a name from
// carrying an extension or a folder into the file path built from it.
bool IsNameCharacter(QChar c) {
  const char16_t code = c.unicode();
  return code == '\'' || code == '_' || code == ' ' || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
         (code >= 'a' && code <= 'z');
}

// The result of the removal is ignored, so a student who has no such file is no error.
void RemoveStudentFile(const QString& name, const QString& extension) {
  if (const auto path = StudentFilePathOrReport(name, extension)) QFile::remove(*path);
}

}  // namespace

// Returns the message to show, or an empty string for a usable name. The order matters: a name of
// blanks alone is reported as missing, not as starting with a space.
QString ValidateStudentName(const QString& name) {
  if (TrimBlanks(name).isEmpty()) return "An entry is required";
  if (name.startsWith(' ')) return "A valid entry cannot start with a space";
  if (name.endsWith(' ')) return "A valid entry cannot end with a space";
  if (!std::all_of(name.begin(), name.end(), IsNameCharacter)) {
    return "A valid entry can only contain letters, numbers, spaces, single quotes or underscores";
  }
  return QString();
}

void FormMain::RefreshStudentList() {
  const QSignalBlocker quiet(ListLogon);  // rebuilding the list chooses nobody
  ListLogon->clear();
  // "Bob.LGN" is not "Bob.lgn" on this file system, so it is nobody's settings file.
  const QStringList files = QDir(platform::ProgramFolder())
                                .entryList({"*.lgn"}, QDir::Files | QDir::Hidden | QDir::CaseSensitive,
                                           QDir::Name | QDir::IgnoreCase);
  for (const QString& file : files) {
    // Cuts the four characters of ".lgn": "Bob.lgn" gives "Bob".
    const QString name = file.chopped(4);
    if (!name.isEmpty()) ListLogon->addItem(name);  // a file named ".lgn" is nobody
  }
  ListLogon->update();
}

void FormMain::ListLogon_Click() {
  // A click can come with no current item, and then the current student stays.
  if (ListLogon->currentItem() == nullptr) return;
  Globvars::CurrentStudent = ListLogon->currentItem()->text();
  LabCurrentStudent->setText(Globvars::CurrentStudent);
  LoadOptions(Globvars::CurrentStudent);
}

void FormMain::CmdButAddLogon_Click() {
  const QString name = TextAddLogon->text();
  const QString problem = ValidateStudentName(name);
  if (!problem.isEmpty()) {
    platform::ShowMessage(problem);
    return;
  }
  if (platform::IsOrdinaryFile(platform::ProgramPath(name + ".lgn"))) {
    platform::ShowMessage("A student by this name exists already, please enter a new name");
    return;
  }
  // The new student starts with the settings in memory; when they cannot be written, nothing
  // changes and the former student stays current.
  if (!SaveOptions(name)) return;
  Globvars::CurrentStudent = name;
  LoadOptions(Globvars::CurrentStudent);
  RefreshStudentList();
  LabCurrentStudent->setText(Globvars::CurrentStudent);
  // Comes after the rebuild, since the new name is not in the list before it.
  SelectInRoster(Globvars::CurrentStudent);
}

void FormMain::CmdDeleteLogon_Click() {
  const QListWidgetItem* selected = ListLogon->selectedItems().isEmpty() ? nullptr : ListLogon->selectedItems().first();
  const QString name = selected != nullptr ? selected->text() : QString();
  if (name == DefaultStudent) {
    platform::ShowMessage("'default' is the default student, 'default' cannot be deleted");
    return;
  }
  if (!platform::AskOkCancel("Are you sure you want to delete the student: " + name)) return;
  // With nothing selected the name is empty; no file is touched, but the return to "default" below
  // still happens.
  if (!name.isEmpty()) {
    RemoveStudentFile(name, ".lgn");
    RemoveStudentFile(name, ".sta");
    RemoveStudentFile(name, ".tmp");
  }
  RefreshStudentList();
  LabCurrentStudent->setText(DefaultStudent);
  Globvars::CurrentStudent = DefaultStudent;
  // The park never plays with a removed student's settings while "default" is shown.
  LoadOptions(Globvars::CurrentStudent);
}

void FormMain::CmdViewStudentData_Click() {
  if (Globvars::CurrentStudent == DefaultStudent) {
    platform::ShowMessage(
        "Data is not gathered for the 'default' student\nUse the 'Add a Student' button to set the student and "
        "gather data");
    return;
  }
  // No path and no ordinary file at the path both end in the same message.
  const auto path = StudentFilePathOrReport(Globvars::CurrentStudent, ".sta");
  if (path && platform::IsOrdinaryFile(*path)) {
    OpenInViewer(*path);
  } else {
    platform::ShowMessage("Data was not collected yet for " + Globvars::CurrentStudent);
  }
}
