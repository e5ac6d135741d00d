/*
 * Builds the play window, paints it and carries a park visit from showing to unloading. Showing
 * the window queues Form_Activate, which starts the music and calls RunPark; that call returns
 * only when the visit is over, and then the music is closed, ParkLeft is emitted and the window is
 * unloaded. Strokes go into an off-screen image that paintEvent copies, with the pictures as child
 * widgets above it. The close button and the exit link only set Globvars::ExitRequest, which
 * RunPark tests between activities.
 */
#include "stage/form_animation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/pump.h"
#include "platform/screen_metrics.h"
#include "platform/window_slot.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "sound/music.h"

namespace {

platform::WindowSlot<FormAnimation>& Slot() {
  static platform::WindowSlot<FormAnimation> slot;
  return slot;
}

// Background colours of the picture arrays.
const QColor WindowColour(255, 255, 255);
const QColor ControlColour(240, 240, 240);
const QColor ProjectileColour(255, 255, 192);
const QColor TouchScanColour(255, 0, 0);
const QColor BaseColour(255, 128, 255);
const QColor DivideColour(192, 255, 255);
const QColor PrizeColour(0, 64, 0);
const QColor Scenery1Colour(255, 128, 0);
const QColor Scenery2Colour(255, 128, 128);

template <typename Array>
void Fill(Array& array, QWidget* parent, QColor colour, bool autoSize) {
  // LastIndex itself is included, so an array gets LastIndex + 1 boxes, each told its own index.
  for (int i = 0; i <= Array::LastIndex; ++i) {
    array[i] = new PictureBox(parent, i, colour);
    array[i]->SetAutoSize(autoSize);
  }
}

}  // namespace

ExitLinkLabel::ExitLinkLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  // Without this a child label paints no background, and the blue set below would not show.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0, 0, 192));
  colours.setColor(QPalette::WindowText, QColor(255, 255, 0));
  setPalette(colours);
  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(9.75);
  setFont(font);
  setContentsMargins(4, 2, 4, 2);
  hide();
}

// An unaccepted press would be passed on by Qt to the parent, which is the stage.
void ExitLinkLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ExitLinkLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void ExitLinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit DoubleClicked();
}

FormAnimation::FormAnimation() {
  // Qt no longer erases the window before painting, so paintEvent has to cover the whole exposed
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);
  CreateControls();
  // Key preview: the stage sees every key whichever of its pictures has the focus.
  QCoreApplication::instance()->installEventFilter(this);
  // The hook holds a bare pointer to this window, so the destructor has to remove it.
  Sound::SetBeforeBlockingSound([this] { ShowPlaced(); });
}

FormAnimation::~FormAnimation() {
  // A window unloaded earlier may be deleted after a new one has installed its own hook.
  FormAnimation* current = LoadedFormAnimation();
  if (current == nullptr || current == this) Sound::SetBeforeBlockingSound({});
}

void FormAnimation::CreateControls() {
  Fill(PicTarget, this, WindowColour, true);
  Fill(PicRocket, this, ControlColour, true);
  Fill(PicProjectile, this, ProjectileColour, true);
  Fill(PicTouchScan, this, TouchScanColour, false);
  Fill(PicBase, this, BaseColour, true);
  Fill(PicDivide, this, DivideColour, false);
  Fill(PicPrize, this, PrizeColour, true);
  Fill(PicScenery1, this, Scenery1Colour, false);
  Fill(PicScenery2, this, Scenery2Colour, false);
  PicScan = new PictureBox(this, 0, TouchScanColour);
  PicScan->SetAutoSize(true);
  LabelExitLink = new ExitLinkLabel(this);

  // The flag is passed by address, so its value at the time of a click can count rather than its
  // value now.
  for (PictureBox* box : PicBase) ConnectInput(box, &Globvars::ClickBase);
  for (PictureBox* box : PicRocket) ConnectInput(box, &Globvars::ClickRocket);
  for (PictureBox* box : PicProjectile) ConnectInput(box, &Globvars::ClickProjectile);
  // Arrays of 10 and of 3 are different types, so one initializer list cannot hold pointers to
  // both.
  for (auto* array : {&PicTarget, &PicTouchScan}) {
    for (PictureBox* box : *array) ConnectInput(box, nullptr);
  }
  for (auto* array : {&PicDivide, &PicPrize, &PicScenery1, &PicScenery2}) {
    for (PictureBox* box : *array) ConnectInput(box, nullptr);
  }
  ConnectInput(PicScan, nullptr);
  connect(LabelExitLink, &ExitLinkLabel::DoubleClicked, this, [] { Globvars::ExitRequest = 1; });
}

void FormAnimation::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The park starts once the window is on the screen, from a queued call, once per showing.
  if (activationQueued_ || parkRunning_) return;
  // Stays set until Form_Activate begins, so hiding and showing the window in between does not
  // queue a second visit.
  activationQueued_ = true;
  QMetaObject::invokeMethod(this, &FormAnimation::Form_Activate, Qt::QueuedConnection);
}

void FormAnimation::Form_Activate() {
  activationQueued_ = false;
  // The window may have been hidden again since the call was queued; then no visit starts.
  if (parkRunning_ || !isVisible()) return;
  parkRunning_ = true;
  // Must come before OpenAndPlayMidi, which plays the name this call leaves in CurrentMidiName.
  Sound::LoadMidiList();
  Sound::OpenAndPlayMidi();
  // A choice of 0 becomes 1 and a choice of 5 becomes 3.
  Globvars::FieldSize = std::clamp<int16_t>(Options::FieldChoice, 1, 3);
  // A click left from an earlier visit or another student never picks an object.
  Globvars::ClickedIndex = 0;
  RunPark();
  Sound::CloseAllMidi();
  // Cleared before the signal, so a slot of ParkLeft that asks ParkRunning gets false.
  parkRunning_ = false;
  emit ParkLeft();
  Pump();
  UnloadFormAnimation();
}

void FormAnimation::closeEvent(QCloseEvent* event) {
  // The window manager's close button asks to leave the park, as Esc does.
  event->ignore();
  Globvars::ExitRequest = 1;
}

void FormAnimation::PlaceExitLink(double top) {
  HideExitLink();
  LabelExitLink->setText("Double-tap here \nfor main menu");
  // The size must be settled before the move, since the left edge depends on the width: a label
  // 120 wide on a 1920 screen goes to 1800.
  LabelExitLink->adjustSize();
  const double screenWidth = platform::ScreenWidthTwips() / platform::TwipsPerPixelX();
  LabelExitLink->move(static_cast<int>(std::nearbyint(screenWidth - LabelExitLink->width())),
                      static_cast<int>(std::nearbyint(top)));
  // The pictures are siblings of the label and could otherwise cover it.
  LabelExitLink->raise();
  LabelExitLink->show();
}

void FormAnimation::ShowExitLink() { PlaceExitLink(0); }

void FormAnimation::ShowExitLinkMid() {
  // Measures the text set by an earlier PlaceExitLink; RunPark calls ShowExitLink first for every
  // activity. A label 40 high on a 1080 screen gets its top at 520.
  LabelExitLink->adjustSize();
  const double screenHeight = platform::ScreenHeightTwips() / platform::TwipsPerPixelY();
  PlaceExitLink((screenHeight - LabelExitLink->height()) / 2);
}

void FormAnimation::HideExitLink() { LabelExitLink->hide(); }

void FormAnimation::DrawLine(QPointF from, QPointF to, QColor color) {
  // A line going up or left gives a rectangle of negative size, which DrawOnSurface normalises
  // before updating.
  DrawOnSurface(color, QRectF(from, to), [&](QPainter& painter) { painter.drawLine(from, to); });
}

void FormAnimation::DrawBox(QPointF corner1, QPointF corner2, QColor color) {
  const QRectF box = QRectF(corner1, corner2).normalized();
  DrawOnSurface(color, box, [&](QPainter& painter) { painter.drawRect(box); });
}

void FormAnimation::DrawOnSurface(QColor color, QRectF bounds, const std::function<void(QPainter&)>& draw) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // True on the first stroke, after ClearDrawing and when the screen size has changed; in the last
  // case the earlier strokes are lost.
  if (surface_.size() != screen) {
    surface_ = QImage(screen, QImage::Format_RGB32);
    surface_.fill(Qt::black);
  }
  QPainter painter(&surface_);
  painter.setPen(QPen(color, 1));
  draw(painter);
  ++drawnStrokes_;
  // A pen of one pixel reaches at most a pixel past the shape's corners.
  update(bounds.normalized().adjusted(-2, -2, 2, 2).toAlignedRect());
}

void FormAnimation::ClearDrawing() {
  // A null image makes paintEvent fill with black; the next stroke creates a new one.
  surface_ = QImage();
  drawnStrokes_ = 0;
  update();
}

void FormAnimation::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (surface_.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
  } else {
    // Source and target are the same rectangle, so surface and window coordinates agree and only
    // the exposed part is copied.
    painter.drawImage(event->rect(), surface_, event->rect());
  }
}

void FormAnimation::Pump() { platform::PumpEvents(); }

void FormAnimation::PumpWhileWaiting(double maxSeconds) { platform::PumpEventsWaiting(maxSeconds); }

void FormAnimation::ShowPlaced() { platform::PaintPending(this); }

FormAnimation& LoadFormAnimation() { return Slot().Load(); }

FormAnimation* LoadedFormAnimation() { return Slot().Loaded(); }

void UnloadFormAnimation() { Slot().Unload(); }

// 0xFF8000 gives red 0, green 128, blue 255; bits above the lowest 24 are ignored.
QColor ColourOf(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
