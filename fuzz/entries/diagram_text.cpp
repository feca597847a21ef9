// The editor's diagram text reader (the input's bytes taken as 8-bit characters); whatever is
// read is written again and taken apart, and a second reading is taken apart from its first box.
// The text written is read and written again over a few cycles, each of which must put every box
// and fork where the first of them did.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "diagram_take_apart.h"
#include "editor_session.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/text_format.h"
#include "reader_entries.h"

namespace {

constexpr int kCycles = 3;

// Where the diagram's boxes and forks stand.
std::vector<int32_t> PlacesOf(const GEDiagram& diagram) {
  std::vector<int32_t> places;
  for (const auto& box : diagram.Boxes()) places.insert(places.end(), {box->X, box->Y, box->Width, box->Height});
  for (const auto& fork : diagram.Forks()) places.insert(places.end(), {fork->X, fork->Y});
  return places;
}

// The reading of the input itself may still place what the input left unplaced; a text the
// editor wrote reads back as it was written.
void CheckReadsBackInPlace(GEDiagramOwner& session, const WideString& written) {
  WideString text = written;
  std::vector<int32_t> first;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    const auto diagram = LoadDiagramFromText(session, text);
    const std::vector<int32_t> places = PlacesOf(*diagram);
    if (cycle == 0) first = places;
    if (places != first) {
      std::fputs("a diagram text written and read back puts a box or fork elsewhere\n", stderr);
      std::abort();
    }
    text.clear();
    SaveDiagramToText(*diagram, text);
  }
}

}  // namespace

namespace fuzzentry {

int FeedDiagramText(const uint8_t* data, size_t size) {
  EditorInput input;
  const WideString text(data, data + size);
  auto diagram = LoadDiagramFromText(input.session(), text);
  WideString again;
  SaveDiagramToText(*diagram, again);
  CheckReadsBackInPlace(input.session(), again);
  TakeApart(*diagram, FirstDeleted::kLine);
  TakeApart(*LoadDiagramFromText(input.session(), text), FirstDeleted::kBox);
  return 0;
}

}  // namespace fuzzentry
