#pragma once
// Operations that keep a rectilinear point list sound without routing it anew.
#include <cstddef>
#include <cstdint>

#include "geometry/path_frame.h"

void RemoveCollinearPoints(PointList& p);
// `lastPointFixed`: the jog into the last point stays, which flattening would move.
void FlattenJogs(PointList& p, int32_t minPathBend, bool lastPointFixed = false);
void MakeOrthogonal(PointList& p);
void CutLoops(PointList& p);
bool TryShortcut(PointList& p, int64_t i, int64_t m, const RectList& obstacles);
bool ShortcutAround(PointList& p, int64_t i, const RectList& obstacles);
bool ShortcutAll(PointList& p, int64_t i, const RectList& obstacles);
void TrimStartToNode(PointList& p, const PathFrame& f);
void TrimEndToNode(PointList& p, const PathFrame& f);
bool NudgeOffCorner(GPoint& first, GPoint& second, const GRectangle& r);
void ExtendEndsToBorders(PointList& p, const GRectangle& start, const GRectangle& end);
void ClipToNodes(PointList& p, const PathFrame& f);
void DetourAroundRect(PointList& p, const GRectangle& obstacle, const PathFrame& f);
