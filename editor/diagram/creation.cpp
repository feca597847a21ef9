// Making symbols in a diagram: from templates, registered for the host or not (readers, copies).
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/line_rings.h"
#include "plano/lines.h"

namespace {

template <typename T>
void CopySizedTemplate(T& symbol, GEGraphicalObject* templ) {
  // Without a template the symbol stays as constructed.
  if (!templ) return;
  symbol.CopyFrom(templ, true);
  symbol.SetSize(templ->Width, templ->Height);
}

}  // namespace

// Leaves the box unregistered: the stream reader loads it first and then enters it under the id it
// was saved with, or not at all for a paste.
GEBox* GEDiagram::CreateBox(GEGraphicalObject* templ) {
  GEBox* box = AddBox(std::make_unique<GEBox>());
  CopySizedTemplate(*box, templ);
  return box;
}

GEBox* GEDiagram::CreateBoxFrom(GEGraphicalObject* templ) {
  GEBox* box = AddBox(std::make_unique<GEBox>());
  owner_.Objects().RegisterObject(*box);
  CopySizedTemplate(*box, templ);
  return box;
}

GEFreeComment* GEDiagram::CreateFreeComment(GEGraphicalObject* templ) {
  GEFreeComment* comment = AddFreeComment(std::make_unique<GEFreeComment>());
  CopySizedTemplate(*comment, templ);
  return comment;
}

GEFreeComment* GEDiagram::CreateFreeCommentFrom(GEGraphicalObject* templ) {
  GEFreeComment* comment = AddFreeComment(std::make_unique<GEFreeComment>());
  owner_.Objects().RegisterObject(*comment);
  CopySizedTemplate(*comment, templ);
  return comment;
}

GEPin* GEDiagram::CreatePin(GEGraphicalObject* templ) {
  GEPin* pin = AddPin(std::make_unique<GEPin>());
  owner_.Objects().RegisterObject(*pin);
  CopySizedTemplate(*pin, templ);
  return pin;
}

GELine* GEDiagram::CreateLine(GEGraphicalObject* templ) {
  GELine* line = AddLine(std::make_unique<GELine>());
  // There is no null check as in CopySizedTemplate, and the stream reader passes null, so CopyFrom
  // is relied on to accept it.
  line->CopyFrom(templ, true);
  return line;
}

GELine* GEDiagram::CreateLineBetween(GEGraphicalObject* templ, GEGraphicalSymbol* start, GEGraphicalSymbol* end,
                                     int32_t type) {
  // Both checks come before anything is made, so a refused line leaves nothing to take out of the
  // diagram or the object table.
  if (!GELine::MayEndOn(start) || !GELine::MayEndOn(end)) return nullptr;
  if (GELine::JoinsAForkToItself(start, end) || WouldCloseARing(*this, nullptr, start, end)) return nullptr;
  GELine* line = CreateLine(templ);
  owner_.Objects().RegisterObject(*line);
  line->SetStart(start);
  line->SetEnd(end);
  // The type counts only without a template and above 0; otherwise the line keeps the type it has
  // after CreateLine.
  if (!templ && type > 0) line->SetLineType(type);
  return line;
}

GELine* GEDiagram::CreateLineWithPoints(GEGraphicalObject* templ, GEGraphicalSymbol* start, GEGraphicalSymbol* end,
                                        const PointCollection& points, int32_t type) {
  // A branch starts at its fork, so a fork given as the end swaps the two: from box A to fork F
  // becomes a line from F to A. With forks at both ends the first test wins and the order stays.
  // The points are used for plain lines only.
  if (start && start->IsFork()) return CreateBranch(templ, static_cast<GEFork*>(start), end, type);
  if (end && end->IsFork()) return CreateBranch(templ, static_cast<GEFork*>(end), start, type);
  GELine* line = CreateLineBetween(templ, start, end, type);
  if (line) points.CopyTo(line->Points());
  return line;
}

GEFork* GEDiagram::CreateFork() { return AddFork(std::make_unique<GEFork>()); }

GEFork* GEDiagram::CreateForkFrom(GEGraphicalObject* templ) {
  GEFork* fork = CreateFork();
  owner_.Objects().RegisterObject(*fork);
  fork->CopyFrom(templ, true);
  return fork;
}

GELine* GEDiagram::CreateRoot(GEGraphicalObject* templ, GEGraphicalSymbol* start, GEFork* fork, int32_t type) {
  GELine* line = CreateLineBetween(templ, start, fork, type);
  // Set only once the line was accepted, so a refusal leaves the fork's present root in place.
  if (fork && line) fork->Root = line;
  return line;
}

GELine* GEDiagram::CreateBranch(GEGraphicalObject* templ, GEFork* fork, GEGraphicalSymbol* end, int32_t type) {
  GELine* line = CreateLineBetween(templ, fork, end, type);
  // The fork keeps its branches in a list besides the line's own StartBox. Deletion goes by that
  // list: the fork goes when it runs empty, so a branch missing from it would not count.
  if (fork && line) fork->AddBranch(line);
  return line;
}
