#pragma once
// The fuzz targets have no application of their own; a test program has one already. The entries
// that need widgets make one, offscreen, the first time they run.

namespace fuzzentry {

void MakeOffscreenApplication();

}  // namespace fuzzentry
