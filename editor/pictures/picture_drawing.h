#pragma once
// Drawing a diagram, or its selected part, at its screen zoom into a bitmap or a metafile.
#include <QImage>
#include <cstdint>
#include <memory>

#include "pictures/metafile.h"
#include "plano/services.h"

class GEDiagram;

// The diagram rectangle a picture shows and its size in pixels.
struct PictureFrame {
  GERect rect;
  int32_t zoom = 1000;
  int64_t width = 0;
  int64_t height = 0;
};

// The selection grown by 10 units, else the diagram's contents, at the screen zoom (a zoom
// of 0 or less draws at 1000).
PictureFrame PictureFrameOf(GEDiagram& diagram);

// Whether a picture of this size can be drawn at all.
bool DrawablePictureSize(const PictureFrame& frame);

// The frame's size must be drawable.
QImage DrawDiagramToBitmap(GEDiagram& diagram, const PictureFrame& frame);
std::unique_ptr<MetafileRecorder> DrawDiagramToMetafile(GEDiagram& diagram, const PictureFrame& frame);

// The 8-bit form of a bitmap: an exact colour table up to 256 colours; else the picture as
// it is, for the GIF writer's palette.
QImage ToEightBit(const QImage& image);
