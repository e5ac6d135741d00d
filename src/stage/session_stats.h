#pragma once

#include <QDateTime>
#include <QString>

// The session statistics: one block per park visit, newest first, in "<student>.sta".
//
// The history is never lost: the former file is read whole, the new block and the former
// lines are written by replacing the file in one step, and the copy "<student>.tmp" is made
// from what was read. When the former file cannot be read (it is not an ordinary file, or too
// large to be a statistics file), no file is touched. A copy that is not an ordinary file is
// not made. The student "default" keeps no statistics. Either way Presses and
// IncorrectPresses return to 0.
void WriteSessionStats();

// The parts of a block, exposed so that their formats can be checked on their own.
QString StatsDateTime(const QDateTime& when);  // "m/d/yy hh:mm AM/PM"
QString GroupedThousands(long long value);     // "#,##0": 1234 -> "1,234", 0 -> "0"
QString AccessMethodText();                    // from AccessMethod and ScanTime
QString SessionLengthLine(float sessionStart, float now);
