// The members on one whole diagram: loading and saving, its view and its layout. An identifier
// other than 0 that names no diagram reaches no diagram, never the active one.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/ge_window_impl.h"
#include "plano/diagram.h"
#include "plano/host_format.h"
#include "plano/session.h"
#include "plano/text_format.h"

using plano::control::Answer;
using plano::control::Guarded;
using plano::control::Reported;

namespace {

constexpr int32_t kNoZoom = 1000;
// The layout answered when there is no diagram. It differs from the 0 that GEDiagramGetLayoutStyle
// gives in the same case.
constexpr int32_t kNoAlgorithm = 3;

// Hands the diagram over to the session and answers its identifier, or 0 when the loader gave
// none. The identifier is read through the pointer AdoptDiagram returns, because the local one is
// empty after the move.
int32_t Adopted(GESession& session, std::unique_ptr<GEDiagram> diagram) {
  return diagram ? session.AdoptDiagram(std::move(diagram))->GetId() : 0;
}

}  // namespace

// The loader works on a diagram the session does not own yet, so one that fails to load is never
// adopted.
HRESULT TGEWindowImpl::GEDiagramLoad(BSTR FileSpec, int32_t* DiagramId) {
  return Answer("GEDiagramLoad", DiagramId, [&] {
    GESession& session = Session();
    return Adopted(session, LoadDiagramFile(session, platform::bstrText(FileSpec)));
  });
}

// An identifier that names no diagram starts no save, so the file is left untouched.
HRESULT TGEWindowImpl::GEDiagramSave(int32_t DiagramId, BSTR FileSpec) {
  return Guarded("GEDiagramSave", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) SaveDiagramFile(*diagram, platform::bstrText(FileSpec));
  });
}

HRESULT TGEWindowImpl::GEDiagramLoadFromStream(BSTR Stream, int32_t* DiagramId) {
  return Answer("GEDiagramLoadFromStream", DiagramId, [&] {
    GESession& session = Session();
    return Adopted(session, LoadDiagramFromText(session, platform::bstrText(Stream)));
  });
}

// Without a diagram the text stays empty and is still allocated, so the host receives an empty
// string through the same path as a saved one.
HRESULT TGEWindowImpl::GEDiagramSaveToStream(int32_t DiagramId, BSTR* Stream) {
  return Answer("GEDiagramSaveToStream", Stream, [&]() -> BSTR {
    WideString text;
    if (GEDiagram* diagram = DiagramOf(DiagramId)) SaveDiagramToText(*diagram, text);
    return platform::allocBstr(text);
  });
}

// release() gives the block up to the host. If the smart pointer kept it, the block would be freed
// before the host could use the handle.
HRESULT TGEWindowImpl::GEDiagramSaveForVL(int32_t DiagramId, MemHandle* Handle) {
  return Answer("GEDiagramSaveForVL", Handle, [&]() -> MemHandle {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? SaveDiagramForVL(*diagram).release() : nullptr;
  });
}

HRESULT TGEWindowImpl::GEDiagramLoadForVL(MemHandle Handle, int32_t* DiagramId) {
  // The block is the control's from here on, whatever happens.
  platform::MemoryBlockPtr block(Handle);
  // A null handle is answered with 0 without calling the loader.
  return Answer("GEDiagramLoadForVL", DiagramId, [&] {
    GESession& session = Session();
    // A refused block leaves no diagram: an empty one in its place would pass for the stored
    // diagram, and saving it would lose that diagram's contents.
    return block ? Adopted(session, LoadDiagramForVL(session, std::move(block))) : 0;
  });
}

// As in GEDiagramLoadForVL, the block is taken over before the diagram is looked up, so it is
// freed even when the identifier names none.
HRESULT TGEWindowImpl::GEDiagramPasteForVL(int32_t DiagramId, MemHandle Handle) {
  platform::MemoryBlockPtr block(Handle);
  return Reported([&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    if (diagram && block) PasteDiagramForVL(*diagram, std::move(block));
    return S_OK;
  });
}

HRESULT TGEWindowImpl::GEDiagramSetZoom(int32_t DiagramId, int32_t Operation) {
  return Guarded("GEDiagramSetZoom", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().SetDiagramZoom(diagram, Operation);
  });
}

// The result of the lookup goes to the session untested, so GetDiagramZoom has to accept null. The
// same holds for GetDiagramBkgColor below.
HRESULT TGEWindowImpl::GEDiagramGetZoom(int32_t DiagramId, int32_t* ZoomCoeff) {
  return Answer(
      "GEDiagramGetZoom", ZoomCoeff, [&] { return Session().GetDiagramZoom(DiagramOf(DiagramId)); }, kNoZoom);
}

HRESULT TGEWindowImpl::GEDiagramSetBkgColor(int32_t DiagramId, int32_t BkgColor) {
  return Guarded("GEDiagramSetBkgColor", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) Session().SetDiagramBkgColor(diagram, BkgColor);
  });
}

HRESULT TGEWindowImpl::GEDiagramGetBkgColor(int32_t DiagramId, int32_t* BkgColor) {
  return Answer("GEDiagramGetBkgColor", BkgColor, [&] { return Session().GetDiagramBkgColor(DiagramOf(DiagramId)); });
}

// The character set keeps only its low 8 bits, so 256 arrives as 0. The colour keeps its bit
// pattern, so -1 arrives as 0xFFFFFFFF.
HRESULT TGEWindowImpl::GEDiagramSetFont(int32_t DiagramId, int32_t Height, int32_t Style, int32_t Charset,
                                        int32_t Color, BSTR FaceName) {
  return Guarded("GEDiagramSetFont", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId))
      diagram->SetFont(Height, Style, uint8_t(Charset), uint32_t(Color), platform::bstrText(FaceName));
  });
}

// Takes no diagram identifier, so what is scrolled is decided by the session.
HRESULT TGEWindowImpl::GEDiagramScrollToCurrent() {
  return Guarded("GEDiagramScrollToCurrent", [&] { Session().ScrollToCurrent(); });
}

// VARIANT_TRUE is -1 and not 1, so the bool is translated explicitly. ClearFlag goes along with
// the question, so the call may be more than a read and should be made once for each request. An
// unknown diagram counts as unmodified.
HRESULT TGEWindowImpl::GEDiagramGetModified(int32_t DiagramId, int32_t ClearFlag, VARIANT_BOOL* Modified) {
  return Answer("GEDiagramGetModified", Modified, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram && diagram->GetModified(ClearFlag) ? VARIANT_TRUE : VARIANT_FALSE;
  });
}

HRESULT TGEWindowImpl::GEDiagramSetLayoutStyle(int32_t DiagramId, int32_t LayoutStyle) {
  return Guarded("GEDiagramSetLayoutStyle", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->SetLayoutStyle(LayoutStyle);
  });
}

// Reads LayoutType, whereas GEDiagramGetLayout reads Layout. The out parameters share a name, but
// the two values are separate fields.
HRESULT TGEWindowImpl::GEDiagramGetLayoutStyle(int32_t DiagramId, int32_t* LayoutStyle) {
  return Answer("GEDiagramGetLayoutStyle", LayoutStyle, [&] {
    GEDiagram* diagram = DiagramOf(DiagramId);
    return diagram ? diagram->LayoutType : 0;
  });
}

HRESULT TGEWindowImpl::GEDiagramGetLayout(int32_t DiagramId, int32_t* LayoutStyle) {
  // The fallback stands in two places: the lambda uses it when no diagram is found, and Answer
  // receives it as its own last argument. Keep both the same.
  return Answer(
      "GEDiagramGetLayout", LayoutStyle,
      [&] {
        GEDiagram* diagram = DiagramOf(DiagramId);
        return diagram ? diagram->Layout : kNoAlgorithm;
      },
      kNoAlgorithm);
}

HRESULT TGEWindowImpl::GEDiagramRefresh(int32_t DiagramId) {
  return Guarded("GEDiagramRefresh", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->Refresh();
  });
}

HRESULT TGEWindowImpl::GEDiagramReposition(int32_t DiagramId, int32_t Algorithm) {
  return Guarded("GEDiagramReposition", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->Reposition(Algorithm);
  });
}

HRESULT TGEWindowImpl::GEDiagramStretch(int32_t DiagramId, float Quotient) {
  return Guarded("GEDiagramStretch", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->Stretch(Quotient);
  });
}

HRESULT TGEWindowImpl::GEDiagramReroutePaths(int32_t DiagramId) {
  return Guarded("GEDiagramReroutePaths", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->ReroutePaths();
  });
}

HRESULT TGEWindowImpl::GEDiagramRerouteSelectedPaths(int32_t DiagramId) {
  return Guarded("GEDiagramRerouteSelectedPaths", [&] {
    if (GEDiagram* diagram = DiagramOf(DiagramId)) diagram->RerouteSelectedPaths();
  });
}
