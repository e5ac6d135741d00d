#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

// Closes the descriptor it holds when it goes; Close() reports a failure to close, which is
// the last word on whether written bytes reached the file.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool Valid() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || close(fd) == 0;
  }

 private:
  int fd_;
};

QString NotOrdinaryReason(mode_t mode) {
  QString kind = "of an unknown kind";
  if (S_ISLNK(mode)) kind = "a symbolic link";
  if (S_ISDIR(mode)) kind = "a directory";
  if (S_ISFIFO(mode)) kind = "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) kind = "a device";
  if (S_ISSOCK(mode)) kind = "a socket";
  return "not an ordinary file but " + kind;
}

FileRead Refused(const QString& error) { return {FileRead::Outcome::Refused, {}, error}; }

// The outcome of a failed look-up or open, from its errno.
FileRead Failed(int cause) {
  return {cause == ENOENT ? FileRead::Outcome::Absent : FileRead::Outcome::Refused, {}, qt_error_string(cause)};
}

// Reads until the end of the file or until more than `limit` bytes are in; false on a read
// error (errno says which).
bool ReadAtMost(int fd, qint64 limit, QByteArray& content) {
  char buffer[64 * 1024];
  while (content.size() <= limit) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got > 0) {
      content.append(buffer, got);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Writes every byte, or returns false with errno telling why the disk took no more (a write
// that takes nothing counts as a full disk).
bool WriteAll(int fd, const QByteArray& content) {
  qsizetype done = 0;
  while (done < content.size()) {
    const ssize_t put = write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
    if (put > 0) {
      done += put;
    } else if (put == 0) {
      errno = ENOSPC;
      return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// The program's own new files, before they are renamed over their targets: a fixed prefix
// and random characters, so that the name is as short for a long target as for a short one
// (a name may have at most 255 bytes) and is never taken for a student's file.
const char SiblingPrefix[] = ".park-new-";
constexpr int SiblingRandomCharacters = 10;
const char SiblingCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A new, empty file in the folder of `target`, under a name of its own; it is created, never
// opened through an entry already there.
int CreateSibling(const QByteArray& target, QByteArray& name) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + SiblingPrefix;
    for (int i = 0; i < SiblingRandomCharacters; ++i) {
      name += SiblingCharacters[QRandomGenerator::global()->bounded(int(sizeof SiblingCharacters) - 1)];
    }
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The names the program's new files have had: its own, and "<student file>.<six random
// characters>" of earlier versions.
bool IsSiblingName(const QString& name) {
  static const QRegularExpression pattern(QString("^(%1[A-Za-z0-9]{%2}|.+\\.(lgn|sta|tmp)\\.[A-Za-z0-9]{6})$")
                                               .arg(QRegularExpression::escape(SiblingPrefix))
                                               .arg(SiblingRandomCharacters));
  return pattern.match(name).hasMatch();
}

// Writes `content` into a new file beside `target`, with the given permissions (null: those a
// new file gets), puts it on the disk and renames it over `target`. The rename replaces the
// entry itself: had a link been put there meanwhile, the link would go, and nothing would be
// written through it. False with errno telling why when a step fails; the new file is then
// removed.
bool WriteBesideAndRename(const QByteArray& target, const QByteArray& content, const mode_t* permissions) {
  QByteArray name;
  FileDescriptor file(CreateSibling(target, name));
  if (!file.Valid()) return false;
  if ((!permissions || fchmod(file.Get(), *permissions) == 0) && WriteAll(file.Get(), content) &&
      fsync(file.Get()) == 0 && file.Close() && rename(name.constData(), target.constData()) == 0) {
    return true;
  }
  const int cause = errno;
  unlink(name.constData());
  errno = cause;
  return false;
}

}  // namespace

QString ProgramFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

QString ProgramPath(const QString& name) { return ProgramFolder() + '/' + name; }

bool IsOrdinaryFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

FileRead ReadOrdinaryFile(const QString& path, qint64 maxBytes) {
  const QByteArray native = QFile::encodeName(path);
  struct stat entry {};
  if (lstat(native.constData(), &entry) != 0) return Failed(errno);
  if (!S_ISREG(entry.st_mode)) return Refused(NotOrdinaryReason(entry.st_mode));
  FileDescriptor file(open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.Valid() || fstat(file.Get(), &entry) != 0) return Failed(errno);
  if (!S_ISREG(entry.st_mode)) return Refused(NotOrdinaryReason(entry.st_mode));
  const QString tooLarge = QString("larger than the %1 bytes such a file can have").arg(maxBytes);
  if (entry.st_size > maxBytes) return Refused(tooLarge);
  FileRead result{FileRead::Outcome::Read, {}, {}};
  if (!ReadAtMost(file.Get(), maxBytes, result.content)) return Failed(errno);
  if (result.content.size() > maxBytes) return Refused(tooLarge);
  return result;
}

bool ReplaceFileContent(const QString& path, const QByteArray& content, QString& error) {
  const QByteArray native = QFile::encodeName(path);
  struct stat former {};
  const bool exists = lstat(native.constData(), &former) == 0;
  if (!exists && errno != ENOENT) {
    error = qt_error_string(errno);
    return false;
  }
  if (exists && !S_ISREG(former.st_mode)) {
    error = NotOrdinaryReason(former.st_mode);
    return false;
  }
  // Read and write bits only: a set-id or sticky bit planted on a student's file does not
  // pass to its replacement.
  const mode_t permissions = former.st_mode & 0666;
  if (!WriteBesideAndRename(native, content, exists ? &permissions : nullptr)) {
    error = qt_error_string(errno);
    return false;
  }
  return true;
}

void RemoveStaleNewFiles(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!IsSiblingName(name)) continue;
    const QByteArray native = QFile::encodeName(dir.filePath(name));
    struct stat entry {};
    if (lstat(native.constData(), &entry) == 0 && S_ISREG(entry.st_mode)) unlink(native.constData());
  }
}

void ReportFileError(const QString& path, const QString& reason) {
  QString line;
  for (const QChar c : path + ": " + reason) {
    const char16_t code = c.unicode();
    const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
    line += control ? QString("\\x%1").arg(int(code), 2, 16, QChar('0')) : QString(c);
  }
  std::fprintf(stderr, "%s\n", qUtf8Printable(line));
  std::fflush(stderr);
}

}  // namespace platform
