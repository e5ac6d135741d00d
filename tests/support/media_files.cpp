/*
 * Writes small sound and picture files for the tests, so that they need no real media.
 */
#include "support/media_files.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <cmath>

void WriteWav(const QString& path, int milliseconds, bool silent) {
  constexpr quint32 rate = 22050;
  // 5 ms give 110 frames, the remainder being cut. The product must fit 32 bits, which limits the
  // length to about 194 seconds.
  const quint32 frames = rate * static_cast<quint32>(milliseconds) / 1000;
  QFile::remove(path);  // a link to the shared media is replaced, never written through
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  // Counts the bytes after this field: 36 of headers and two for each frame.
  out << quint32(36 + frames * 2);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
  out.writeRawData("data", 4);
  out << quint32(frames * 2);
  for (quint32 i = 0; i < frames; ++i) {
    out << qint16(silent ? 0 : std::lround(3000 * std::sin(i * 0.06)));
  }
}

void WriteJpeg(const QString& path, int width, int height, QColor color) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(color);
  QFile::remove(path);
  picture.save(path, "JPEG", 95);
}
