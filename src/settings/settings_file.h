#pragma once

#include <QString>

// The student's settings file "<name>.lgn": the 26 settings variables, one per line.
//
// A load is all or nothing: when the file is missing, unreadable, not an ordinary file (a link,
// a pipe, a directory) or larger than any settings file, holds fewer than 26 whole numbers, or
// a value that does not fit its variable, every variable keeps its value and one line naming
// the file and the reason goes to standard error. A save replaces the file in one step, so a
// failed save leaves the former file as it was (and says so on standard error); an entry that
// is not an ordinary file is never written, nor anything through it. It returns whether the
// file now holds the settings.
void LoadOptions(QString name);
bool SaveOptions(QString name);

// The file name part of the student's settings file: the empty name means "default", and
// blanks around the name are not part of it.
QString SettingsFileBaseName(const QString& name);
