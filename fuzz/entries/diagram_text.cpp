// The editor's diagram text reader (the input's bytes taken as 8-bit characters); whatever is
// read is written again and taken apart, and a second reading is taken apart from its first box.
#include "diagram_take_apart.h"
#include "editor_session.h"
#include "plano/diagram.h"
#include "plano/text_format.h"
#include "reader_entries.h"

namespace fuzzentry {

int FeedDiagramText(const uint8_t* data, size_t size) {
  EditorInput input;
  const WideString text(data, data + size);
  auto diagram = LoadDiagramFromText(input.session(), text);
  WideString again;
  SaveDiagramToText(*diagram, again);
  TakeApart(*diagram, FirstDeleted::kLine);
  TakeApart(*LoadDiagramFromText(input.session(), text), FirstDeleted::kBox);
  return 0;
}

}  // namespace fuzzentry
