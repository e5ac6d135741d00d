#pragma once

#include <QString>
#include <optional>

// Every file of a student (settings ".lgn", statistics ".sta" and its copy ".tmp") is the
// program folder joined with the student's name and the extension as one path component.
// A name that could reach outside that component (a '/', a '\', NUL or another control
// character) gives no path at all.
std::optional<QString> StudentFilePath(const QString& name, const QString& extension);

// The same, but a refused name is reported on standard error as a file error.
std::optional<QString> StudentFilePathOrReport(const QString& name, const QString& extension);

// A student's name without the blanks around it (only the blank character counts).
QString TrimBlanks(const QString& name);
