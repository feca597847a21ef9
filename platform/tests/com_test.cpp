// The COM-like layer: identifiers, the registration file, creation, connection points and the
// small objects the editor control exchanges with its host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/com/class_factory.h"
#include "platform/com/connection_points.h"
#include "platform/com/error_info.h"
#include "platform/com/font.h"
#include "platform/com/registry.h"

using namespace platform::com;

namespace {

// The fields hold distinct values, so a swapped field or byte order shows in the text form. kOther
// differs in the last digit of the first field alone, which catches a lookup that ignores that
// field.
constexpr GUID kClass{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0xFF}};
constexpr GUID kOther{0x12345679, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0xFF}};
const std::string kComModules = TEST_MODULE_DIR;

TEST(ComGuidTest, TextFormRoundTripsAndRejectsOtherShapes) {
  EXPECT_EQ(guidText(kClass), "{12345678-9ABC-DEF0-0102-0304050607FF}");
  GUID parsed;
  ASSERT_TRUE(parseGuid("{12345678-9abc-def0-0102-0304050607ff}", parsed));
  EXPECT_EQ(parsed, kClass);
  // Each text breaks one rule: empty, no braces, a digit short, a wrong separator, a letter that
  // is not hexadecimal, a character after the closing brace.
  for (const char* text : {"", "12345678-9ABC-DEF0-0102-0304050607FF", "{12345678-9ABC-DEF0-0102-0304050607F}",
                           "{12345678+9ABC-DEF0-0102-0304050607FF}", "{1234567G-9ABC-DEF0-0102-0304050607FF}",
                           "{12345678-9ABC-DEF0-0102-0304050607FF}x"})
    EXPECT_FALSE(parseGuid(text, parsed)) << text;
}

// The registry file is a process-wide setting. The relative name places it in the current folder,
// and the destructor clears the setting so that a later test does not use this one's file.
struct ComRegistryTest : ::testing::Test {
  ComRegistryTest() { setRegistryFile("registry.txt"); }
  ~ComRegistryTest() override { setRegistryFile({}); }
  static ClassRegistration Entry(const GUID& clsid, std::string progId, std::string module) {
    return {clsid, std::move(progId), std::move(module), {{"ThreadingModel", "Both"}}};
  }
};

TEST_F(ComRegistryTest, ClassesAreAddedReplacedAndRemovedOneByOne) {
  ASSERT_EQ(registerClass(Entry(kClass, "a.A", "/lib/a.so")), S_OK);
  ASSERT_EQ(registerClass(Entry(kOther, "b.B", "/lib/b.so")), S_OK);
  // Same class as the first call, so its entry is replaced and the count below stays at two.
  ASSERT_EQ(registerClass(Entry(kClass, "a.A", "/lib/a2.so")), S_OK);
  EXPECT_EQ(registeredClasses().size(), 2u);
  EXPECT_EQ(findClass(kClass)->modulePath, "/lib/a2.so");
  EXPECT_EQ(findClassByProgId("b.B")->clsid, kOther);
  EXPECT_EQ(findClass(kClass)->value("ThreadingModel"), "Both");
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(u"b.B", &clsid), S_OK);
  EXPECT_EQ(clsid, kOther);
  EXPECT_EQ(CLSIDFromProgID(u"c.C", &clsid), CO_E_CLASSSTRING);

  EXPECT_EQ(unregisterClass(kClass), S_OK);
  EXPECT_EQ(unregisterClass(kClass), S_OK) << "removing what is not there";
  EXPECT_FALSE(findClass(kClass));
  EXPECT_TRUE(findClass(kOther));
}

TEST_F(ComRegistryTest, DamagedLinesAreSkippedAndLineBreaksInValuesFlattened) {
  {
    // The ProgID under the unreadable heading must be dropped, not credited to another class. The
    // good section has carriage returns and a line without an equals sign, which may not end the
    // section or stay in the values.
    std::ofstream file("registry.txt");
    file << "junk\n[not a guid]\nProgID=x\n[" << guidText(kClass) << "]\r\nProgID=a.A\r\nno equals sign\r\n"
         << "InprocServer32=/lib/a.so\r\n";
  }
  const auto entry = findClass(kClass);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->progId, "a.A");
  EXPECT_EQ(entry->modulePath, "/lib/a.so");
  EXPECT_FALSE(findClassByProgId("x"));

  // Written as it is, the line break would make the second half a section heading of its own on
  // the next read. Turned into a space, it leaves two classes in the file.
  ASSERT_EQ(registerClass(Entry(kOther, "b.B\n[{00000000-0000-0000-0000-000000000000}]", "/lib/b.so")), S_OK);
  EXPECT_EQ(registeredClasses().size(), 2u);
  EXPECT_EQ(findClass(kOther)->progId, "b.B [{00000000-0000-0000-0000-000000000000}]");
}

// A runtime folder copied elsewhere loads the modules beside its own file.
TEST_F(ComRegistryTest, ModulesBesideTheFileAreNamedRelativeToIt) {
  const std::filesystem::path here = std::filesystem::current_path();
  // A module below the registry file's folder is stored relative to it; one elsewhere keeps its
  // absolute path. Reading turns the relative form back into an absolute one.
  ASSERT_EQ(registerClass(Entry(kClass, "a.A", (here / "lib" / "a.so").string())), S_OK);
  ASSERT_EQ(registerClass(Entry(kOther, "b.B", "/elsewhere/b.so")), S_OK);
  std::stringstream text;
  text << std::ifstream("registry.txt").rdbuf();
  EXPECT_NE(text.str().find("InprocServer32=lib/a.so\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("InprocServer32=/elsewhere/b.so\n"), std::string::npos) << text.str();
  EXPECT_EQ(findClass(kClass)->modulePath, (here / "lib" / "a.so").string());

  std::filesystem::create_directories("copy");
  std::filesystem::copy_file("registry.txt", "copy/registry.txt");
  setRegistryFile("copy/registry.txt");
  // The same stored text, lib/a.so, now resolves below copy. No module is needed there, as only
  // paths are compared.
  EXPECT_EQ(findClass(kClass)->modulePath, (here / "copy" / "lib" / "a.so").string());
  EXPECT_EQ(findClass(kOther)->modulePath, "/elsewhere/b.so");
}

TEST_F(ComRegistryTest, UnwritableFileIsReported) {
  setRegistryFile("missing folder/registry.txt");
  EXPECT_EQ(registerClass(Entry(kClass, "a.A", "/lib/a.so")), REGDB_E_WRITEREGDB);
}

TEST_F(ComRegistryTest, CreationFailsPlainlyForEachMissingPiece) {
  struct Case {
    const char* name;
    std::string module;
    HRESULT result;
  };
  const Case cases[] = {{"not registered", "", REGDB_E_CLASSNOTREG},
                        {"relative module path", "counter_a.so", CO_E_DLLNOTFOUND},
                        {"missing module", kComModules + "/none.so", CO_E_DLLNOTFOUND},
                        {"module without a class factory", kComModules + "/counter_a.so", CO_E_ERRORINDLL}};
  for (const Case& c : cases) {
    // Clears the previous case's entry, so an empty module name leaves the class unregistered.
    unregisterClass(kClass);
    if (!c.module.empty()) registerClass(Entry(kClass, "a.A", c.module));
    // Starts as a non-null value, so the check below proves that a failed creation sets the
    // pointer to null.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), c.result) << c.name;
    EXPECT_EQ(object, nullptr);
  }
}

TEST(ComInitialiseTest, OnlyCounts) {
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  CoUninitialize();
  CoUninitialize();
  // One call more than was initialised: the surplus must not upset the count, as the next
  // CoInitialize has to be a first one again.
  CoUninitialize();
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  CoUninitialize();
}

// A container of one limited connection point, and sinks that count their references.
struct Counted final : public IDispatch {
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++references; }
  // Does not delete at zero: the tests keep these objects on the stack and read the count
  // afterwards.
  uint32_t Release() override { return --references; }
  HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(uint32_t, uint32_t, void**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, char16_t**, uint32_t, uint32_t, DISPID*) override { return E_NOTIMPL; }
  // Records the member and, when the single argument is an integer passed by reference, writes
  // back its value plus one. That lets a test see whether sinks share one argument and run in
  // turn.
  HRESULT Invoke(DISPID member, const IID&, uint32_t, uint16_t, DISPPARAMS* params, VARIANT*, void*,
                 uint32_t*) override {
    invoked.push_back(member);
    int32_t value = 0;
    if (params && params->cArgs == 1 && variantToI4(params->rgvarg[0], value) && params->rgvarg[0].vt & VT_BYREF)
      *params->rgvarg[0].plVal = value + 1;
    return S_OK;
  }
  uint32_t references = 0;
  std::vector<DISPID> invoked;
};

struct Container final : public IConnectionPointContainer {
  HRESULT QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  HRESULT FindConnectionPoint(const IID&, IConnectionPoint**) override { return E_NOTIMPL; }
  uint32_t references = 0;
};

constexpr IID kEvents{0xAAAA0000, 0, 0, {}};

TEST(ComConnectionPointTest, LimitCookiesAndReferences) {
  Counted sinks[3];
  Container container;
  {
    // Declared after the sinks and the container, and in its own block: the point releases its
    // sinks in its destructor, so they must still exist then, and the checks after the block read
    // their counts.
    ConnectionPoint point(container, kEvents, 2);
    uint32_t first = 0, second = 0, third = 0;
    EXPECT_EQ(point.Advise(&sinks[0], &first), S_OK);
    EXPECT_EQ(point.Advise(&sinks[1], &second), S_OK);
    EXPECT_EQ(point.Advise(&sinks[2], &third), CONNECT_E_ADVISELIMIT);
    EXPECT_EQ(third, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(sinks[0].references, 1u);
    EXPECT_EQ(point.Unadvise(first), S_OK);
    EXPECT_EQ(point.Unadvise(first), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(sinks[0].references, 0u);
    EXPECT_EQ(point.Advise(&sinks[2], &third), S_OK);

    int32_t counter = 5;
    VARIANT argument = variantI4Ref(&counter);
    DISPPARAMS params;
    params.rgvarg = &argument;
    params.cArgs = 1;
    // Sinks 1 and 2 are connected, so the counter goes from 5 to 6 to 7. The 7 passed here is the
    // member number and unrelated.
    invokeSinks(point, 7, params);
    EXPECT_EQ(counter, 7) << "each sink sees what the one before left";
    EXPECT_EQ(sinks[2].invoked, (std::vector<DISPID>{7}));

    IConnectionPointContainer* back = nullptr;
    point.GetConnectionPointContainer(&back);
    EXPECT_EQ(back, &container);
    back->Release();
  }
  EXPECT_EQ(sinks[1].references, 0u) << "the point releases its sinks as it goes";
  EXPECT_EQ(sinks[2].references, 0u);
}

TEST(ComClassFactoryTest, CountsItselfAndItsLocksAndRefusesAggregation) {
  ModuleUsage usage;
  Counted made;
  auto* factory = new ClassFactory([&]() -> IUnknown* { made.AddRef(); return &made; }, usage);
  EXPECT_TRUE(usage.inUse());
  void* object = nullptr;
  EXPECT_EQ(factory->CreateInstance(&made, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  // The maker hands over one reference, and exactly one must be left for the caller, so any that
  // the factory takes on the way has to be given back.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, &object), S_OK);
  EXPECT_EQ(object, &made);
  EXPECT_EQ(made.references, 1u);
  factory->LockServer(1);
  factory->Release();
  EXPECT_TRUE(usage.inUse()) << "a lock outlives the factory";
  factory = nullptr;
  // The factory is gone after its Release, so the lock has to be dropped on the usage counter
  // directly.
  usage.unlock();
  EXPECT_FALSE(usage.inUse());
}

// Taking the information also clears it, so an old error is not reported twice.
TEST(ComErrorInfoTest, TakenOnce) {
  setErrorInfo({u"plano.GEWindow", u"broken"});
  const auto info = takeErrorInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->description, u"broken");
  EXPECT_FALSE(takeErrorInfo());
}

TEST(ComFontTest, HoldsItsDescription) {
  IFontObject* font = createFontObject({.name = u"Liberation Sans", .pointSize = 10, .italic = true});
  FontDescription read;
  font->GetDescription(&read);
  EXPECT_EQ(read.name, u"Liberation Sans");
  EXPECT_TRUE(read.italic);
  font->SetDescription({.name = u"Other"});
  font->GetDescription(&read);
  EXPECT_EQ(read.name, u"Other");
  void* again = nullptr;
  EXPECT_EQ(font->QueryInterface(IID_IFontObject, &again), S_OK);
  // Creation and QueryInterface each gave one reference to the same object, and both are released
  // through this pointer.
  EXPECT_EQ(font->Release(), 1u);
  EXPECT_EQ(font->Release(), 0u);
}

}  // namespace
