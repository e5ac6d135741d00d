#pragma once

#include <QColor>
#include <QString>

// Writes a mono 16-bit PCM WAV file of the given length: a quiet tone, or silence.
void WriteWav(const QString& path, int milliseconds, bool silent = false);

// Writes a JPEG picture of one colour.
void WriteJpeg(const QString& path, int width, int height, QColor color = QColor(20, 40, 200));
