// The module plano.so as a host meets it: registered, created by class identifier or ProgID,
// embedded, driven through its members and unregistered.
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/com/class_factory.h"
#include "platform/com/registry.h"
#include "platform/loader.h"
#include "plano/igewindow.h"
#include "plano/session.h"
#include "plano/graphical.h"
#include "tests/control_sinks.h"
#include "tests/host_block_helpers.h"

using namespace plano_test;
using platform::com::ComPtr;

namespace {

// The path is relative, so the registry file is read and written in the working directory the test
// runs from.
constexpr char kRegistry[] = "registry.txt";

// Each test gets its own fixture object, so the registry is pointed at the file before the test
// body starts, and that setting is withdrawn when the object is destroyed, even after a failed
// assertion.
struct ControlModuleTest : ::testing::Test {
  ControlModuleTest() { platform::com::setRegistryFile(kRegistry); }
  ~ControlModuleTest() override { platform::com::setRegistryFile({}); }

  void* Module() { return platform::loadModule(PLANO_MODULE); }
  // Looks the export up by name and calls the result unchecked, so the name must be one the module
  // exports. It suits exports that take no arguments and return an HRESULT, which is why
  // DllCanUnloadNow goes through it as well as the two registration calls.
  HRESULT Entry(const char* name) { return platform::moduleFunction<DllRegistrationFunction>(Module(), name)(); }
  // Goes through the registered class, so DllRegisterServer must have succeeded first. A failed
  // creation is recorded here but does not stop the test, so callers check the pointer before they
  // use it.
  ComPtr<IGEWindow> Create() {
    ComPtr<IGEWindow> control;
    EXPECT_EQ(CoCreateInstance(CLSID_GEWindow, nullptr, CLSCTX_INPROC_SERVER, IID_IGEWindow, control.outVoid()), S_OK);
    return control;
  }
};

TEST_F(ControlModuleTest, LoadingTheModuleAloneChangesNothing) {
  ASSERT_NE(Module(), nullptr) << platform::lastLoaderError();
  EXPECT_FALSE(std::filesystem::exists(kRegistry));
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
  EXPECT_EQ(Entry("DllCanUnloadNow"), S_OK);
}

TEST_F(ControlModuleTest, RegisteredClassIsCreatedByClassIdAndProgIdUntilUnregistered) {
  ASSERT_EQ(Entry("DllRegisterServer"), S_OK);
  const auto entry = platform::com::findClass(CLSID_GEWindow);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->progId, "plano.GEWindow");
  // Both paths are made canonical because the registered spelling may differ from PLANO_MODULE
  // while naming the same file.
  EXPECT_EQ(std::filesystem::canonical(entry->modulePath), std::filesystem::canonical(PLANO_MODULE));
  EXPECT_EQ(entry->value("ThreadingModel"), "Both");
  EXPECT_EQ(entry->value("MiscStatus\\1"), "131473");

  {
    // The inner block ends the lives of the control, its widget interface and the second instance
    // together. The module can report that it may be unloaded only once all three references are
    // gone.
    ComPtr<IGEWindow> control = Create();
    ASSERT_TRUE(control);
    EXPECT_EQ(Entry("DllCanUnloadNow"), S_FALSE) << "a live control keeps the module in use";
    ComPtr<IGEWidget> widget;
    ASSERT_EQ(control->QueryInterface(IID_IGEWidget, widget.outVoid()), S_OK);
    EXPECT_NE(widget->Widget(), nullptr);
    ComPtr<IUnknown> byProgId;
    EXPECT_EQ(platform::com::createInstanceByProgId(u"plano.GEWindow", IID_IUnknown, byProgId.outVoid()), S_OK);
    EXPECT_TRUE(byProgId);
  }
  EXPECT_EQ(Entry("DllCanUnloadNow"), S_OK);

  ComPtr<IGEWindow> outer = Create();
  ComPtr<IUnknown> aggregated;
  // A non-null outer object asks for aggregation. IID_IUnknown is the one interface COM permits in
  // such a request, so the refusal is due to the aggregation and not to the interface asked for.
  EXPECT_EQ(CoCreateInstance(CLSID_GEWindow, outer.get(), CLSCTX_INPROC_SERVER, IID_IUnknown, aggregated.outVoid()),
            CLASS_E_NOAGGREGATION);
  outer.reset();

  ASSERT_EQ(Entry("DllUnregisterServer"), S_OK);
  EXPECT_FALSE(platform::com::findClass(CLSID_GEWindow));
  ComPtr<IUnknown> none;
  // The two ways of creating fail at different steps: the class identifier is not found as a
  // class, while the ProgID can no longer be turned into a class identifier.
  EXPECT_EQ(CoCreateInstance(CLSID_GEWindow, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, none.outVoid()),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(platform::com::createInstanceByProgId(u"plano.GEWindow", IID_IUnknown, none.outVoid()), CO_E_CLASSSTRING);
  EXPECT_FALSE(none);
}

TEST_F(ControlModuleTest, FactoryOffersOnlyTheControlClass) {
  // Calls the export directly, without the registry, so this test needs no registration. An
  // interface identifier serves as the unknown class: it is a well-formed identifier that names no
  // class here.
  const auto getClassObject = platform::moduleFunction<DllGetClassObjectFunction>(Module(), "DllGetClassObject");
  ComPtr<IClassFactory> factory;
  EXPECT_EQ(getClassObject(IID_IGEWindow, IID_IClassFactory, factory.outVoid()), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(getClassObject(CLSID_GEWindow, IID_IClassFactory, factory.outVoid()), S_OK);
}

// The position member comes with the symbol members; until then the boxes are placed in the
// control's session, as that member does.
void Place(IGEWindow& control, int32_t box, int32_t x, int32_t y) {
  // The cast is unchecked, so the identifier must belong to a live graphical object in this
  // control's own session.
  auto* symbol = static_cast<GEGraphicalObject*>(control.GEGetSession()->FindObject(box));
  symbol->X = x;
  symbol->Y = y;
  // Writing X and Y directly leaves no trace of the change, so the flag has to be set by hand for
  // the next refresh.
  symbol->SetFlag(kChangedPosition);
}

// What the host does: embed two controls, build a diagram in the first, keep its block, and load
// the block it builds from it into the second.
TEST_F(ControlModuleTest, DiagramSavedFromOneControlLoadsIntoAnotherAsTheSame) {
  ASSERT_EQ(Entry("DllRegisterServer"), S_OK);
  // The host and the sink are declared before the controls and so are destroyed after them. The
  // sink must still be there when a control drops its connection.
  QWidget host;
  auto* layout = new QVBoxLayout(&host);
  EventSink sink;
  ComPtr<IGEWindow> first = Create(), second = Create();
  ASSERT_TRUE(first && second);
  for (IGEWindow* control : {first.get(), second.get()}) {
    ComPtr<IGEWidget> widget;
    control->QueryInterface(IID_IGEWidget, widget.outVoid());
    layout->addWidget(widget->Widget());
  }
  host.resize(400, 600);
  host.show();
  ASSERT_EQ(Connect(*first.get(), DIID_IGEWindowEvents, sink), S_OK);

  // The boxes take their size from a template box, which the host keeps in a diagram of its own.
  hostblock::BlockRecord templates;
  templates.boxes.resize(1);
  templates.boxes[0].symbol = {.extId1 = 1, .width = 60, .height = 40};
  templates.boxes[0].defaultWidth = 60;
  templates.boxes[0].defaultHeight = 40;
  int32_t templateDiagram = 0, templateBox = 0;
  // The release gives up the test's ownership of the block, so the test does not free it after the
  // call.
  first->GEDiagramLoadForVL(BlockOf(templates, hostblock::BlockLayout::Load).release(), &templateDiagram);
  first->GEDiagramGetBox(templateDiagram, 0, &templateBox);
  ASSERT_NE(templateBox, 0);

  int32_t diagram = 0, boxA = 0, boxB = 0, line = 0;
  first->GECreateDiagram(0, &diagram);
  first->GESetActiveDiagram(diagram);
  first->GEDiagramCreateBox(diagram, templateBox, &boxA);
  first->GEDiagramCreateBox(diagram, templateBox, &boxB);
  first->GEDiagramCreateLine(diagram, 0, boxA, boxB, 1, &line);
  EXPECT_NE(line, 0);
  Place(*first.get(), boxA, 20, 30);
  Place(*first.get(), boxB, 200, 30);
  // The refresh comes before the save because the records are later expected to hold route points
  // for the line.
  EXPECT_EQ(first->GEDiagramRefresh(diagram), S_OK);
  MemHandle saved = nullptr;
  ASSERT_EQ(first->GEDiagramSaveForVL(diagram, &saved), S_OK);
  ASSERT_NE(saved, nullptr);
  const platform::MemoryBlockPtr savedBlock(saved);
  const hostblock::BlockRecord records = SavedRecords(*savedBlock);
  ASSERT_EQ(records.boxes.size(), 2u);
  ASSERT_EQ(records.lines.size(), 1u);

  hostblock::BlockRecord load = LoadRecordsFrom(records, 500);
  // The line names its ends by the boxes' external identifiers within the same block. The first
  // box is the start and the second the end, matching the line drawn from boxA to boxB.
  load.lines[0].startRef = load.boxes[0].symbol.extId1;
  load.lines[0].endRef = load.boxes[1].symbol.extId1;
  int32_t loaded = 0;
  ASSERT_EQ(second->GEDiagramLoadForVL(BlockOf(load, hostblock::BlockLayout::Load).release(), &loaded), S_OK);
  ASSERT_NE(loaded, 0);
  int32_t boxes = 0, lines = 0, loadedLine = 0;
  second->GEDiagramGetBoxCount(loaded, &boxes);
  second->GEDiagramGetLineCount(loaded, &lines);
  second->GEDiagramGetLine(loaded, 0, &loadedLine);
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(lines, 1);

  MemHandle again = nullptr;
  second->GEDiagramSaveForVL(loaded, &again);
  const platform::MemoryBlockPtr againBlock(again);
  hostblock::BlockRecord reread = SavedRecords(*againBlock);
  // The identifiers given for loading are set to zero, since the symbols built in the first
  // control were given none. Everything else has to come back equal.
  for (auto& box : reread.boxes) box.symbol.extId1 = 0;
  for (auto& l : reread.lines) l.symbol.extId1 = 0;
  EXPECT_EQ(reread, records);
  // Equality alone would also hold if both saves had lost the same data. These values pin the
  // content: the width 60 comes from the template box and the x of 200 from Place.
  EXPECT_EQ(records.boxes[0].symbol.width, 60);
  EXPECT_EQ(records.boxes[1].symbol.x, 200);
  EXPECT_FALSE(records.lines[0].points.empty());
  // Releasing the last reference to the control must also end its connection, which brings the
  // sink's count back to zero.
  first.reset();
  EXPECT_EQ(sink.references, 0u);
}

}  // namespace
