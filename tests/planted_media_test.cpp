#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>

#include "platform/files.h"
#include "platform/picture_box.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/music.h"
#include "stage/form_animation.h"
#include "support/park_harness.h"
#include "support/planted_entries.h"

// The program's own media are read as the students' files are: a picture, a frame, a song or
// the song list that is not an ordinary file of a sensible size, or is damaged, is skipped
// as a missing one is, quickly, and the program goes on.
namespace {

QByteArray ShippedFile(const QString& name) {
  QFile file(QString(PARK_SOURCE_DIR) + "/assets/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What can stand in the program folder under a media file's name. `refused` kinds are never
// used at all; a damaged file may be, as far as its decoder gets.
struct PlantedMedium {
  const char* what;
  bool refused;
  std::function<void(const TestProgramFolder&, const QString& name, const QByteArray& real)> plant;
};

std::vector<PlantedMedium> PlantedMedia() {
  std::vector<PlantedMedium> media;
  for (const PlantedEntry& entry : NotOrdinaryEntries()) {
    media.push_back({entry.what, true, [&entry](const TestProgramFolder& folder, const QString& name, const QByteArray&) {
                       static const OutsideFile outside;
                       entry.plant(folder, name, outside.Path());
                     }});
  }
  media.push_back({"an empty file", false, [](const TestProgramFolder& folder, const QString& name, const QByteArray&) {
                     folder.Write(name, {});
                   }});
  media.push_back({"a file far over the bound", true,
                   [](const TestProgramFolder& folder, const QString& name, const QByteArray&) {
                     folder.Write(name, {});
                     ASSERT_EQ(truncate(QFile::encodeName(folder.Path(name)).constData(), 8LL << 30), 0);
                   }});
  media.push_back({"a truncated file", false,
                   [](const TestProgramFolder& folder, const QString& name, const QByteArray& real) {
                     folder.Write(name, real.left(real.size() / 2));
                   }});
  media.push_back({"garbage", false, [](const TestProgramFolder& folder, const QString& name, const QByteArray&) {
                     QByteArray bytes(4096, '\0');
                     for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
                     folder.Write(name, bytes);
                   }});
  return media;
}

struct Reader {
  const char* what;
  QString name;      // the file it reads
  QString shipped;   // a real file of its kind, for the damaged ones
  bool saysWhy;      // a refused file is named on standard error (a frame that is not a file
                     // is skipped without a word, as a missing one is)
  // Reads the planted file; whether it took anything from it.
  std::function<bool(StageOnScreen&)> read;
};

std::vector<Reader> Readers() {
  return {
      {"a picture", "zemi_marquis.jpg", "zemi_marquis.jpg", true,
       [](StageOnScreen& stage) {
         PictureBox* box = stage.form->PicTarget[1];
         return box->LoadPicture(platform::ProgramPath("zemi_marquis.jpg")) && box->HasPicture();
       }},
      {"a frame", "planted1.jpg", "bal_balloon_red.jpg", false,
       [](StageOnScreen& stage) {
         Globvars::TargetFrames[2] = "planted";
         stage.form->AnimateTargetFrames(2);
         return stage.form->PicTarget[2]->HasPicture();
       }},
      {"a song", "planted.mid", "daisy_bell.mid", true,
       [](StageOnScreen&) {
         Options::MusicOption = Options::On;
         Globvars::CurrentMidiName = "planted";
         Sound::ClearMusicJournal();
         Sound::OpenAndPlayMidi();
         const auto& journal = Sound::MusicJournal();
         const bool played = std::find(journal.begin(), journal.end(), "play") != journal.end();
         Sound::CloseAllMidi();
         return played;
       }},
      {"the song list", "midi_files.txt", "midi_files.txt", true,
       [](StageOnScreen&) {
         Sound::LoadMidiList();
         return Sound::MidiCount > 0;
       }},
  };
}

}  // namespace

TEST(PlantedMedia, AreSkippedQuicklyAndNeverHangOrCrash) {
  StageOnScreen stage;
  for (const Reader& reader : Readers()) {
    const QByteArray real = ShippedFile(reader.shipped);
    ASSERT_FALSE(real.isEmpty()) << reader.shipped.toStdString();
    for (const PlantedMedium& medium : PlantedMedia()) {
      SCOPED_TRACE(std::string(reader.what) + " that is " + medium.what);
      TestProgramFolder folder;
      medium.plant(folder, reader.name, real);
      CapturedStderr errors;
      QElapsedTimer timer;
      timer.start();
      const bool used = reader.read(stage);
      EXPECT_LT(timer.elapsed(), 5000);
      if (medium.refused) {
        EXPECT_FALSE(used);
        if (reader.saysWhy) {
          EXPECT_TRUE(errors.Text().contains(folder.Path(reader.name))) << errors.Text().toStdString();
        }
      }
    }
  }
}
