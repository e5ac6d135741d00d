#pragma once

#include <QString>

// Writes a mono 16-bit PCM WAV file of the given length: a quiet tone, or silence.
void WriteWav(const QString& path, int milliseconds, bool silent = false);
