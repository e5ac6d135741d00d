#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

// A picture on the stage: it shows its picture unscaled from its top-left corner on its
// background colour, and keeps the lines and boxes drawn on it until its picture is emptied
// or reloaded. Its position and size are single-precision pixel values; the widget stands at
// the rounded position. It takes every mouse press for itself and reports it by signals.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  // `index` is the element of the control array the box belongs to (0 for a single box).
  explicit PictureBox(QWidget* parent, int index = 0, QColor backColor = QColor(0, 0, 0));

  int Index() const { return index_; }

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  QRectF Geometry() const { return QRectF(left_, top_, width_, height_); }
  void SetLeft(float left);
  void SetTop(float top);
  void SetWidth(float width);
  void SetHeight(float height);
  void Move(float left, float top);

  // With auto-size on, every picture loaded sets Width and Height to the picture's size.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);

  QColor BackColor() const { return backColor_; }

  // Loads a JPEG (or any picture Qt reads) from `path` through the shared cache. When the
  // file is missing or unreadable, the box keeps what it had, the file error is reported on
  // standard error, and false is returned.
  bool LoadPicture(const QString& path);
  void ClearPicture();
  bool HasPicture() const { return !picture_.isNull(); }
  QString PicturePath() const { return picturePath_; }

  // Drawing in the box's own pixel coordinates, kept until the picture changes.
  void DrawLine(QPointF from, QPointF to, QColor color);
  void DrawBox(QPointF corner1, QPointF corner2, QColor color);  // outline of the rectangle
  void ClearDrawing();

  void BringToFront() { raise(); }

 signals:
  void MouseDown(int index);
  void MouseUp(int index);
  void Clicked(int index);
  void DoubleClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void PlaceWidget();

  int index_;
  QColor backColor_;
  float left_ = 0;
  float top_ = 0;
  float width_ = 0;
  float height_ = 0;
  bool autoSize_ = false;
  QPixmap picture_;
  QString picturePath_;
  struct Stroke {
    QPointF from;
    QPointF to;
    QColor color;
    bool box;
  };
  std::vector<Stroke> drawing_;
  bool pressedInside_ = false;
};

// The decoded pictures, one per file: a frame series or a picture loaded before every
// activity is read from disk and decoded once. A picture is read as a student's file is: only
// an ordinary file, of a bounded size, never through a link or from a pipe or device, and
// decoded from memory. A null pixmap, with `error` saying why, when it cannot be had.
namespace platform {
QPixmap CachedPicture(const QString& path, QString& error);
}
