// The members on the session and on the life of whole diagrams.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/ge_window_impl.h"
#include "control/lookup.h"
#include "plano/diagram.h"
#include "plano/session.h"

using plano::control::Answer;
using plano::control::Guarded;

namespace {


}  // namespace

// Nothing to open: the session is reached through the form, which the constructor makes.
HRESULT TGEWindowImpl::GESessionOpen() { return S_OK; }

// Leaves the session as it is; GESessionClean is the member that acts on it.
HRESULT TGEWindowImpl::GESessionClose() { return S_OK; }

// Has no barrier around it, so it tests form_ itself instead of calling Session(), which would
// throw. The pointer is borrowed and must not be used after the form is gone.
GESession* TGEWindowImpl::GEGetSession() { return form_ ? &form_->Session() : nullptr; }

int32_t TGEWindowImpl::GESetCallbackAddress(GERawCallback Address) {
  Guarded("GESetCallbackAddress", [&] { Session().SetCallbackAddress(Address); });
  // The result of Guarded is dropped, so 1 comes back even when setting the address failed; only
  // the log tells.
  return 1;
}

HRESULT TGEWindowImpl::GESessionClean() {
  return Guarded("GESessionClean", [&] { Session().Clean(); });
}

HRESULT TGEWindowImpl::GESetCaptionText(BSTR CaptionText) {
  return Guarded("GESetCaptionText", [&] { Session().SetCaptionText(platform::bstrText(CaptionText)); });
}

HRESULT TGEWindowImpl::GESetPicturePath(BSTR PicturePath) {
  return Guarded("GESetPicturePath", [&] { Session().SetPicturePath(platform::bstrText(PicturePath)); });
}

HRESULT TGEWindowImpl::GECreateDiagram(int32_t TemplateId, int32_t* DiagramId) {
  return Answer("GECreateDiagram", DiagramId, [&] {
    GESession& session = Session();
    // The cast gives null both for an unknown id and for an object that is not a diagram, and
    // CreateDiagram is then called with null.
    auto* templ = dynamic_cast<GEDiagram*>(session.FindObject(TemplateId));
    return IdOf(session.CreateDiagram(templ));
  });
}

HRESULT TGEWindowImpl::GEGetActiveDiagram(int32_t* DiagramId) {
  return Answer("GEGetActiveDiagram", DiagramId, [&] { return IdOf(Session().GetActiveDiagram()); });
}

HRESULT TGEWindowImpl::GESetActiveDiagram(int32_t DiagramId) {
  // Here a null diagram is passed on to the session, whereas GERemoveDiagram and GEDiagramClean
  // skip it.
  return Guarded("GESetActiveDiagram", [&] { Session().SetActiveDiagram(DiagramOf(DiagramId)); });
}

HRESULT TGEWindowImpl::GERemoveDiagram(int32_t DiagramId) {
  return Guarded("GERemoveDiagram", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().RemoveDiagram(diagram);
  });
}

HRESULT TGEWindowImpl::GEDiagramClean(int32_t DiagramId) {
  return Guarded("GEDiagramClean", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->Clean();
  });
}
