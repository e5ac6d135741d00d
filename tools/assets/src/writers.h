// One writer per kind of manifest entry. Each writes exactly one file, the entry's name in the
// output folder (a design picture: in the design folder), or throws MediaError saying what is
// wrong with the recipe.
#pragma once

#include <QDir>
#include <QString>
#include <map>
#include <vector>

#include "manifest.h"

namespace media {

struct Context {
  QDir toolsDir;                      // tools/assets: songs/ and sources/ are found here
  QDir outDir;                        // assets/
  QString designDir;                  // src/menu/design: the menu window's own pictures; empty if not given
  QDir workDir;                       // scratch files of the sound writers
  const std::vector<Entry>* entries;  // the whole manifest (the song list is made from it)
  // the writer of each kind (a mix writes its layers with them)
  const std::map<QString, void (*)(const Entry&, const Context&)>* writers;
};

void WritePicture(const Entry& entry, const Context& context);
void WriteDesign(const Entry& entry, const Context& context);  // a picture as PNG, into designDir
void WriteVoice(const Entry& entry, const Context& context);
void WriteSfx(const Entry& entry, const Context& context);
void WriteSilence(const Entry& entry, const Context& context);
void WriteMix(const Entry& entry, const Context& context);
void WriteSong(const Entry& entry, const Context& context);
void WriteText(const Entry& entry, const Context& context);
void WriteCopy(const Entry& entry, const Context& context);

// The sample format of every sound the park plays: 22050 Hz, 16-bit, mono.
constexpr int SampleRate = 22050;

}  // namespace media
