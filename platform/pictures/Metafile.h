#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform::pictures {

// Largest width or height a metafile is drawn at; a larger declared size is scaled down to it,
// keeping the proportions, so that a damaged header cannot ask for gigabytes of pixels.
inline constexpr int MaxMetafileSide = 4096;

// True when the bytes start like a Windows metafile (placeable or plain) / an enhanced metafile.
bool looksLikeWmf(const QByteArray &data);
bool looksLikeEmf(const QByteArray &data);

// Draws a Windows metafile (libwmf's SVG output) / an enhanced metafile (libemf2svg's output)
// with QtSvg into an image of the picture's natural size at 96 dots per inch, transparent where
// nothing is drawn. The libraries and the drawing run in a child process (see ChildProcess.h). Throws
// PictureError with the reason when the data is not a readable metafile.
QImage decodeWmf(const QByteArray &data);
QImage decodeEmf(const QByteArray &data);

// Gets a conversion child ready in advance, for a program about to show metafiles.
void prepareMetafileConversion();

// The same conversions, of a WMF or an EMF told apart by content, in this process without the
// child and its limits: only for measuring what the child costs.
QImage decodeMetafileInThisProcess(const QByteArray &data);

// The size a picture of `width` x `height` pixels is drawn at: rounded, at least 1 x 1, and no side
// above MaxMetafileSide (proportions kept). An empty QSize when either side is not above zero.
QSize metafileRenderSize(double width, double height);

} // namespace platform::pictures
