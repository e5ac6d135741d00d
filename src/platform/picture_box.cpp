#include "platform/picture_box.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/files.h"

namespace platform {

namespace {

// A picture of the park is a few hundred kilobytes; this leaves room for far larger ones.
constexpr qint64 MaxPictureBytes = 8 * 1024 * 1024;

// The windows' design pictures are built into the program (":/..."), the park's own are files
// of the program folder, read only as ordinary files of a bounded size.
FileRead ReadPictureFile(const QString& path) {
  if (!path.startsWith(":/")) return ReadOrdinaryFile(path, MaxPictureBytes);
  QFile builtIn(path);
  if (!builtIn.open(QIODevice::ReadOnly)) return {FileRead::Outcome::Absent, {}, {}};
  return {FileRead::Outcome::Read, builtIn.readAll(), {}};
}

}  // namespace

QPixmap CachedPicture(const QString& path, QString& error) {
  static QHash<QString, QPixmap> pictures;
  const auto known = pictures.constFind(path);
  if (known != pictures.constEnd()) return *known;
  const FileRead file = ReadPictureFile(path);
  if (file.outcome != FileRead::Outcome::Read) {
    error = file.outcome == FileRead::Outcome::Absent ? "no such picture" : "the picture cannot be read: " + file.error;
    return QPixmap();
  }
  QImage image;
  if (!image.loadFromData(file.content)) {
    error = "the picture cannot be read: it is damaged or not a picture";
    return QPixmap();
  }
  const QPixmap picture = QPixmap::fromImage(image);
  pictures.insert(path, picture);
  return picture;
}

}  // namespace platform

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundedPixel(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

PictureBox::PictureBox(QWidget* parent, int index, QColor backColor)
    : QWidget(parent), index_(index), backColor_(backColor) {
  // Qt does not clear the widget before painting with this set, so paintEvent must fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  hide();
  PlaceWidget();
}

void PictureBox::SetLeft(float left) {
  left_ = left;
  PlaceWidget();
}

void PictureBox::SetTop(float top) {
  top_ = top;
  PlaceWidget();
}

void PictureBox::SetWidth(float width) {
  width_ = width;
  PlaceWidget();
}

void PictureBox::SetHeight(float height) {
  height_ = height;
  PlaceWidget();
}

void PictureBox::Move(float left, float top) {
  left_ = left;
  top_ = top;
  PlaceWidget();
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_ && !picture_.isNull()) {
    width_ = static_cast<float>(picture_.width());
    height_ = static_cast<float>(picture_.height());
    PlaceWidget();
  }
}

bool PictureBox::LoadPicture(const QString& path) {
  QString error;
  const QPixmap picture = platform::CachedPicture(path, error);
  if (picture.isNull()) {
    platform::ReportFileError(path, error);
    return false;
  }
  picture_ = picture;
  picturePath_ = path;
  drawing_.clear();
  if (autoSize_) {
    width_ = static_cast<float>(picture_.width());
    height_ = static_cast<float>(picture_.height());
    PlaceWidget();
  }
  update();
  return true;
}

void PictureBox::ClearPicture() {
  picture_ = QPixmap();
  picturePath_.clear();
  drawing_.clear();
  update();
}

void PictureBox::DrawLine(QPointF from, QPointF to, QColor color) {
  drawing_.push_back({from, to, color, false});
  update();
}

void PictureBox::DrawBox(QPointF corner1, QPointF corner2, QColor color) {
  drawing_.push_back({corner1, corner2, color, true});
  update();
}

void PictureBox::ClearDrawing() {
  drawing_.clear();
  update();
}

void PictureBox::PlaceWidget() {
  // Negative sizes count as empty, as a box cannot be smaller than nothing.
  setGeometry(RoundedPixel(left_), RoundedPixel(top_), std::max(0, RoundedPixel(width_)),
              std::max(0, RoundedPixel(height_)));
}

void PictureBox::paintEvent(QPaintEvent* event) {
  // Only what the event asks for is painted, and the background only where the picture
  // leaves the box uncovered: a picture moving behind another repaints a strip, not its box.
  QPainter painter(this);
  const QRegion dirty = event->region();
  const QRect pictureArea = picture_.isNull() ? QRect() : QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
  for (const QRect& uncovered : dirty.subtracted(pictureArea)) painter.fillRect(uncovered, backColor_);
  for (const QRect& part : dirty.intersected(pictureArea)) painter.drawPixmap(part.topLeft(), picture_, part);
  for (const Stroke& stroke : drawing_) {
    painter.setPen(QPen(stroke.color, 1));
    if (stroke.box) {
      painter.drawRect(QRectF(stroke.from, stroke.to).normalized());
    } else {
      painter.drawLine(stroke.from, stroke.to);
    }
  }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  pressedInside_ = true;
  emit MouseDown(index_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  emit MouseUp(index_);
  // A click is a press and a release on the same box.
  if (pressedInside_ && rect().contains(event->position().toPoint())) emit Clicked(index_);
  pressedInside_ = false;
}

// A full double-click emits MouseDown, MouseUp, Clicked, MouseDown, DoubleClicked, MouseUp.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click: the button is down again, but its release makes no
  // second click.
  event->accept();
  pressedInside_ = false;
  emit MouseDown(index_);
  emit DoubleClicked(index_);
}
