#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/picture_box.h"
#include "platform/pump.h"
#include "settings/fixed_array.h"

// The label at the right edge of the stage that tells how to leave the park. It reacts only
// to a double-click, and no press on it reaches the stage.
class ExitLinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ExitLinkLabel(QWidget* parent);

 signals:
  void DoubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The play window: a black full-screen stage with the picture arrays the activities fill,
// move and show, and the exit hint. It runs the park from its activation until the student
// leaves, and owns the park's shared services.
class FormAnimation : public QWidget {
  Q_OBJECT

 public:
  using PictureArray10 = FixedArray<PictureBox*, 10>;
  using PictureArray3 = FixedArray<PictureBox*, 3>;

  FormAnimation();
  ~FormAnimation() override;

  // The control arrays.
  PictureArray10 PicTarget;
  PictureArray10 PicRocket;
  PictureArray10 PicProjectile;
  PictureArray10 PicTouchScan;
  PictureArray3 PicBase;
  PictureArray3 PicDivide;
  PictureArray3 PicPrize;
  PictureArray3 PicScenery1;
  PictureArray3 PicScenery2;
  PictureBox* PicScan = nullptr;
  ExitLinkLabel* LabelExitLink = nullptr;

  // The park: the activation runs it once per showing of the window.
  void Form_Activate();
  void RunPark();
  void ShowExitLink();
  void ShowExitLinkMid();
  void HideExitLink();

  // Switch input, in the original key codes.
  void Form_KeyDown(int keyCode);
  void Form_KeyUp(int keyCode);

  // Stage services for the activities.
  void ClearStage();
  void SetClickBase();
  void SetClickRocket();
  void SetClickProjectile();
  void ScanFeedback(int16_t index);
  void PromptIfIdle();
  void AnnounceActivity();
  void PlayTada();
  void OutlineRocket(int16_t index);
  void OutlineBase(int16_t index);
  void OutlineProjectile(int16_t index);
  void WaitSeconds(double seconds);  // stamps WaitStart
  // Pumps, sleeping between events, until `seconds` have passed since `stamp` (seconds since
  // midnight; the wait ends across midnight too).
  void WaitFrom(float stamp, double seconds);

  // Frame series: frame n of element `index` is the stem, n and ".jpg".
  void AnimateBaseFrames(int16_t index);
  void AnimateBaseFramesBack(int16_t index);
  void AnimateTargetFrames(int16_t index);
  void AnimateScenery1Frames(int16_t index, double delay);
  void AnimateScenery2Frames(int16_t index, double delay);
  void ShowTargetFrame(int16_t index, int16_t frame, double delay);

  // The window's own drawing surface, under every picture, in window pixels.
  void DrawLine(QPointF from, QPointF to, QColor color);
  void DrawBox(QPointF corner1, QPointF corner2, QColor color);
  void ClearDrawing();
  int DrawnStrokes() const { return drawnStrokes_; }

  // One pump of the event queue, and painting what was placed before a delay or a sound.
  void Pump();
  // One pass of a loop that waits for the student: as Pump, but with nothing to handle it
  // sleeps until the next event, `maxSeconds` at most.
  void PumpWhileWaiting(double maxSeconds = platform::WaitPassSleep);
  void ShowPlaced();

  bool ParkRunning() const { return parkRunning_; }

 signals:
  // The park was left: the main menu shows itself again.
  void ParkLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CreateControls();
  void ConnectInput(PictureBox* box, const int16_t* clickFlag);
  bool IsRepeatAfterRelease(int keyCode, quint64 timestamp) const;
  void Form_KeyDownHeld(int keyCode);
  void PlaceExitLink(double top);
  void LeavePark();
  void OutlinePicture(PictureBox* box);
  void AnimateSeries(PictureBox* box, const QString& stem, int first, int last, double hold, bool pumpAfter);

  // Draws on the surface and repaints only the part of the window that `bounds` covers.
  void DrawOnSurface(QColor color, QRectF bounds, const std::function<void(QPainter&)>& draw);

  // What is drawn on the window stays drawn: lines and boxes go into this picture at once, and
  // painting shows it under the pictures, however many strokes it holds.
  QImage surface_;
  std::map<int, quint64> releaseStamps_;  // time stamp of each key's last release
  int drawnStrokes_ = 0;
  bool activationQueued_ = false;
  bool parkRunning_ = false;
};

// The one play window: "loading" creates it, "unloading" hides it and forgets it; the object
// is deleted once its own loops have returned.
FormAnimation& LoadFormAnimation();
FormAnimation* LoadedFormAnimation();  // null when not loaded
void UnloadFormAnimation();

// From now on a request from outside to end the program (a logout, a shutdown, Ctrl+C) ends
// it as the student would: a park visit is left as Esc leaves it, with its statistics
// written, and then the program ends.
void EndOnTerminationRequest();

// Converts a colour of the shared state (red in the lowest byte) for drawing.
QColor ColourOf(int32_t colour);
