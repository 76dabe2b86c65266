#pragma once
#include <QImage>
#include <QRegion>

class QWidget;

// The outline of a borderless window: the pixels of its background picture that differ from the
// key colour, row by row, one rectangle per run, as one region.
QRegion RegionDesPixels(const QImage &bitmap, QRgb cle);

// Sizes the window to the picture and gives it that outline. A picture made only of the key
// colour has no outline: the window keeps its full rectangle.
void FormeFenetre(QWidget *fenetre, const QImage &bitmap, QRgb cle);
