/*
 * Asks Qt for the primary screen on each call and caches nothing, so the application object must
 * exist first.
 */
#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

constexpr double TwipsPerInch = 1440.0;

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

}  // namespace

int ScreenWidthPixels() { return Screen()->geometry().width(); }

int ScreenHeightPixels() { return Screen()->geometry().height(); }

double TwipsPerPixelX() { return TwipsPerInch / Screen()->logicalDotsPerInchX(); }

double TwipsPerPixelY() { return TwipsPerInch / Screen()->logicalDotsPerInchY(); }

// At 1920 pixels and 96 dpi this is 1920 * 15 = 28800 twips.
double ScreenWidthTwips() { return ScreenWidthPixels() * TwipsPerPixelX(); }

double ScreenHeightTwips() { return ScreenHeightPixels() * TwipsPerPixelY(); }

}  // namespace platform
