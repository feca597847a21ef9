// make_default_tool <runtime folder> <tool name> <work folder>
// Makes the default tool folder <runtime folder>/Tools/<tool name>/ the way "New tool" makes a
// tool, without a user: the empty metamodel file in the work folder, connect, the meta
// library's entry, the const library's entry when the runtime folder has one, save,
// disconnect; then the tool folder receives the metamodel and data files. Any box shown on the
// way (written to stderr) means the tool is not sound, and the program fails.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "box_counter.h"
#include "empty_metamodel.h"
#include "platform/loader.h"
#include "platform/path.h"
#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/data_xml.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "repository/text_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSaveProject = 11;
const char* const kToolFiles[] = {"metamodel.xml", "data.xml"};

void fail(const std::string& why) { throw std::runtime_error(why); }

WideString wide(const fs::path& path) { return platform::fromUtf8(path.string()); }

void startEmptyProject(const fs::path& work) {
  fs::remove_all(work);
  fs::create_directories(work);
  std::ofstream file(work / "metamodel.xml", std::ios::binary);
  file << toolmm::kEmptyMetamodel;
  if (!file.flush()) fail("cannot write " + (work / "metamodel.xml").string());
}

// The library's T7_LibMain; false when the library is not there.
bool callLibMain(const fs::path& library) {
  if (!fs::exists(library)) return false;
  void* module = platform::loadModule(library.string());
  auto entry = platform::moduleFunction<void (*)()>(module, "T7_LibMain");
  if (!entry) fail("no T7_LibMain in " + library.string());
  entry();
  return true;
}

// A tool whose definition adds no objects still needs its data file: the repository writes
// one only for changed data, so the empty one is written here with the repository's writer.
void writeDataFileIfMissing(const fs::path& work) {
  const fs::path data = work / "data.xml";
  if (fs::exists(data)) return;
  WideString text;
  if (!PutDataAsXMLString1(*GetModel(), kProjectDataMode, text) || !WriteTextFile(text, wide(data))) {
    fail("cannot write " + data.string());
  }
}

void replayNewTool(const fs::path& runtime, const fs::path& work) {
  startEmptyProject(work);
  // The repository's log stays with the build's work, out of the runtime folder.
  SetSoftwareRootForTesting(wide(work));
  if (ConnectRepository4(wide(work).c_str()) != 1) fail("cannot connect " + work.string());
  const fs::path meta = runtime / platform::moduleFileName("meta.dll");
  if (!callLibMain(meta)) fail("missing " + meta.string());
  callLibMain(runtime / platform::moduleFileName("const.dll"));
  if (SaveRequest(kSaveProject) != 1) fail("cannot save " + work.string());
  writeDataFileIfMissing(work);
  DisconnectRepository4();
}

// Each file through a temporary file and a rename, so a reader never sees half a file.
void publish(const fs::path& work, const fs::path& tool) {
  fs::create_directories(tool);
  for (const char* name : kToolFiles) {
    std::ifstream in(work / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) fail("cannot read " + (work / name).string());
    if (!platform::writeFileAtomically(tool / name, bytes)) fail("cannot write " + (tool / name).string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_default_tool <runtime folder> <tool name> <work folder>\n";
    return 2;
  }
  toolmm::BoxCounter counter(platform::ui());
  platform::setUiServices(&counter);
  int status = 0;
  try {
    const fs::path runtime = fs::absolute(argv[1]);
    const fs::path work = fs::absolute(argv[3]);
    replayNewTool(runtime, work);
    if (counter.boxes() == 0) publish(work, runtime / "Tools" / argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "make_default_tool: " << error.what() << "\n";
    status = 1;
  }
  platform::setUiServices(nullptr);
  if (counter.boxes() != 0) {
    std::cerr << "make_default_tool: " << counter.boxes() << " message box(es) shown; tool folder not written\n";
    return 1;
  }
  return status;
}
