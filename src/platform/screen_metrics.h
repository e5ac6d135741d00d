#pragma once

// The screen the program runs on: its size in pixels and in twips, and twips per pixel
// (1440 divided by the screen's logical dots per inch: 15 at 96 dpi).
namespace platform {

int ScreenWidthPixels();
int ScreenHeightPixels();
double TwipsPerPixelX();
double TwipsPerPixelY();
double ScreenWidthTwips();
double ScreenHeightTwips();

}  // namespace platform
