// One writer per kind of manifest entry. Each writes exactly one file, the entry's name in the
// output folder, or throws MediaError saying what is wrong with the recipe.
#pragma once

#include <QDir>
#include <QString>
#include <vector>

#include "manifest.h"

namespace media {

struct Context {
  QDir toolsDir;                      // tools/assets: songs/ and sources/ are found here
  QDir outDir;                        // assets/
  QDir workDir;                       // scratch files of the sound writers
  const std::vector<Entry>* entries;  // the whole manifest (the song list is made from it)
};

void WritePicture(const Entry& entry, const Context& context);
void WriteVoice(const Entry& entry, const Context& context);
void WriteSfx(const Entry& entry, const Context& context);
void WriteSilence(const Entry& entry, const Context& context);
void WriteSong(const Entry& entry, const Context& context);
void WriteText(const Entry& entry, const Context& context);
void WriteCopy(const Entry& entry, const Context& context);

// The sample format of every sound the park plays: 22050 Hz, 16-bit, mono.
constexpr int SampleRate = 22050;

}  // namespace media
