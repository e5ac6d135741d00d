// The vector emoji drawings: the Noto emoji artwork (Apache License 2.0) of the npm package
// @iconify-json/noto, which setup.sh installs under tools/assets/node_modules.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

namespace media {

// The drawing of one emoji as a standalone SVG document, for Qt SVG to render at any size.
// Throws MediaError when the package is not installed, when it has no drawing of the glyph, or
// when the drawing needs an SVG feature that Qt SVG does not draw (clip paths, masks...).
QByteArray EmojiSvg(const QDir& toolsDir, const QString& glyph);

}  // namespace media
