#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cmath>

#include "platform/screen_metrics.h"

// The menu windows are designed in twips, each control measured inside its container; on the
// screen a control stands at the nearest whole pixel. These build the controls of a design.
namespace design {

inline int PixelsX(double twips) { return static_cast<int>(std::nearbyint(twips / platform::TwipsPerPixelX())); }
inline int PixelsY(double twips) { return static_cast<int>(std::nearbyint(twips / platform::TwipsPerPixelY())); }

inline void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(PixelsX(left), PixelsY(top), PixelsX(width), PixelsY(height));
}

// A control's painted background and its text colour; its children inherit both unless they
// are given their own.
inline void Colour(QWidget* widget, QColor background, QColor text = Qt::white) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, background);
  colours.setColor(QPalette::WindowText, text);
  widget->setPalette(colours);
  // Buttons paint their background in their own role; a coloured control uses these two.
  widget->setBackgroundRole(QPalette::Window);
  widget->setForegroundRole(QPalette::WindowText);
  widget->setAutoFillBackground(true);
}

// The design's "Arial": Liberation Sans has the same metrics.
inline QFont Arial(double points, bool bold = false) {
  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A label of plain text that wraps within its place.
inline QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  PlaceInTwips(label, left, top, width, height);
  return label;
}

// A frame with a caption.
inline QGroupBox* Frame(QWidget* parent, const QString& caption, QColor background, QColor text, int left, int top,
                        int width, int height) {
  auto* frame = new QGroupBox(caption, parent);
  Colour(frame, background, text);
  PlaceInTwips(frame, left, top, width, height);
  return frame;
}

inline QPushButton* Button(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
  auto* button = new QPushButton(caption, parent);
  PlaceInTwips(button, left, top, width, height);
  return button;
}

}  // namespace design
