// The session's diagrams, the active one and the picture folder.
#include "plano/session.h"

#include <algorithm>

#include "plano/animation.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"

// Owns the diagrams and the table that finds objects by id, and keeps the window in step with the
// active diagram. New diagrams are registered, filled and laid out before they join the list;
// removed ones leave the list before they are destroyed. active_ is a plain pointer into that
// list, so it is cleared before its diagram goes. While removals are held, removed diagrams wait
// until the last guard ends.
GESession::GESession()
    : objects_(std::make_unique<ObjectTable>()),
      printer_(MakeSystemPrinter(*this)),
      animator_(std::make_unique<GEAnimator>(*this)) {}

GESession::~GESession() {
  LeaveOverview();
  pasteBuffer_.reset();
  active_ = nullptr;
  diagrams_.clear();
}

void GESession::SetPicturePath(const WideString& path) {
  // A path of one character, even "/", counts as no folder.
  if (path.size() <= 1) {
    settings_.picturePath.clear();
  } else {
    settings_.picturePath = path.back() == u'/' ? path : path + u'/';
  }
}

void GESession::SetSymbolPicture(GEGraphicalObject& symbol, const WideString& fileName) {
  const WideString& folder = settings_.picturePath;
  // The strict size test keeps a name from becoming empty. With folder "/pics/", "/pics/a.png" is
  // stored as "a.png"; a file elsewhere keeps its full path.
  const bool inFolder = !folder.empty() && folder.size() < fileName.size() && fileName.starts_with(folder);
  symbol.SetPicture(inFolder ? fileName.substr(folder.size()) : fileName);
}

GEDiagram* GESession::CreateDiagram(GEDiagram* templ) {
  auto diagram = std::make_unique<GEDiagram>(*this);
  RegisterObject(*diagram);
  if (templ) diagram->CopyFrom(templ, true);
  diagram->RecreateLayoutDiagram();
  diagrams_.push_back(std::move(diagram));
  return diagrams_.back().get();
}

// Takes ownership only: unlike CreateDiagram it neither registers the diagram nor rebuilds its
// layout, so the caller sees to both.
GEDiagram* GESession::AdoptDiagram(std::unique_ptr<GEDiagram> diagram) {
  diagrams_.push_back(std::move(diagram));
  return diagrams_.back().get();
}

int32_t GESession::RemoveDiagram(GEDiagram* diagram) {
  if (!diagram) diagram = active_;
  const auto found = std::find_if(diagrams_.begin(), diagrams_.end(),
                                  [diagram](const auto& d) { return d.get() == diagram; });
  // Null remains here only when there is no active diagram either; a diagram outside the list is
  // refused with 0.
  if (!diagram || found == diagrams_.end()) return 0;
  if (diagram == active_) SetActiveDiagram(nullptr);
  // Released from the list first: its destruction may call back into the session.
  std::unique_ptr<GEDiagram> removed = std::move(*found);
  diagrams_.erase(found);
  diagrams_.shrink_to_fit();
  // When nothing is held, the diagram is destroyed as this function returns.
  if (removalsHeld_ > 0) removedWhileHeld_.push_back(std::move(removed));
  return 1;
}

GESession::RemovalsHeld::~RemovalsHeld() {
  // Guards may nest; only the outermost one releases the waiting diagrams.
  if (--session_.removalsHeld_ > 0) return;
  // Taken out first: a diagram's destruction may call back into the session.
  std::vector<std::unique_ptr<GEDiagram>> removed = std::move(session_.removedWhileHeld_);
}

GEDiagram* GESession::FindDiagram(int32_t id) const {
  if (id == 0) return active_;
  GEObject* object = FindObject(id);
  return object && object->IsDiagram() ? static_cast<GEDiagram*>(object) : nullptr;
}

GEShape* GESession::FindShape(int32_t id, int32_t shapeId) const {
  auto* symbol = dynamic_cast<GEGraphicalObject*>(FindObject(id));
  if (!symbol || symbol->IsDiagram()) return nullptr;
  if (symbol->IsLine()) {
    auto& line = static_cast<GELine&>(*symbol);
    // Codes 3, 4 and 6 pick a line's start, end and middle shapes; any other code, and any symbol
    // that is no line, gives the main shape.
    if (shapeId == 3) return &line.GetStartShape();
    if (shapeId == 4) return &line.GetEndShape();
    if (shapeId == 6) return &line.GetMiddleShape();
  }
  return &symbol->GetShape();
}

int32_t GESession::SetActiveDiagram(GEDiagram* diagram) {
  active_ = diagram;
  if (!diagram) extent_ = GERect{};
  if (window_) {
    window_->RepaintAll();
    if (diagram) {
      extent_ = diagram->GetContentsRect();
      // The diagram's zoom is set before its extent is shown, so the extent is handed to a window
      // already at that zoom.
      window_->SetZoom(diagram->GetScreenZoom());
      window_->ShowExtent(extent_);
      window_->SetBackgroundColor(diagram->GetBkgColor());
    } else {
      window_->SetBackgroundColor(window_->ControlColor());
    }
  } else if (diagram) {
    extent_ = diagram->GetContentsRect();
  }
  RepaintOverview();
  return 1;
}

void GESession::SetDiagramBkgColor(GEDiagram* diagram, int32_t color) {
  if (!diagram) return;
  diagram->SetBkgColor(color);
  if (diagram != active_ || !window_) return;
  window_->SetBackgroundColor(color);
  RepaintOverview();
}

int32_t GESession::GetDiagramBkgColor(GEDiagram* diagram) const {
  if (diagram) return diagram->GetBkgColor();
  // Without a diagram the window's colour answers, and without a window the system colour.
  return window_ ? window_->GetBackgroundColor() : kSystemWindowColor;
}

void GESession::Clean() {
  pasteBuffer_.reset();
  animator_->Clear();
  active_ = nullptr;
  diagrams_.clear();
  // The table is replaced only after the diagrams are gone, so their destructors still find the
  // old one.
  objects_ = std::make_unique<ObjectTable>();
  hoveredId_ = 0;
  extent_ = GERect{};
  if (window_) {
    window_->SetBackgroundColor(window_->ControlColor());
    window_->RepaintAll();
  }
}
