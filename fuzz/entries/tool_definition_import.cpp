// The import of a tool definition: the input is the transformation script that another project
// exported ("ExportResult.txt"), imported into a project of the default tool as the user's
// pop-up item does. The import is three transformation calls chained through the command chain;
// the entry walks the chain the way the head library does for these commands: a transformation
// command runs the procedure it names, and the editor's commands (close a diagram's window)
// have no editor to reach and are dropped.
//
// The project of the tool metamodel is connected once (see tool_project.h), and the data file of
// the default tool folder (DEFAULT_TOOL_FOLDER, which the const library's procedures wrote when
// the program was built) read into it as a new project of the tool starts, with the project
// diagram, the specification diagram and its presentation link made. The changes an input makes
// to that project are logged and taken back after it, newest first, and the classes, attributes
// and links the script added to the metamodel go; the file is read again only when the log could
// not hold what the input did (data read anew, a type gone) or another entry changed the project.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

#include "default_answers.h"
#include "elements/commands.h"
#include "entry/project.h"
#include "navigation/navigation.h"
#include "navigation/tooldef_amendments.h"
#include "reader_entries.h"
#include "repository/data_xml.h"
#include "repository/my_change_log.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "repository_models.h"
#include "scratch_folder.h"
#include "t7/host_functions.h"
#include "tool_metamodel/cursor_names.h"
#include "tool_project.h"
#include "tooldef/import.h"

using t7::T7_Var_2;
using namespace toolmm::cursor;

namespace fuzzentry {

namespace {

// The commands queued since the walk began, in the order they were queued.
std::deque<int32_t>& QueuedCommands() {
  static std::deque<int32_t> queued;
  return queued;
}

void EnqueueNewestCommand() noexcept { QueuedCommands().push_back(T7_Func_get_last_cmd().getCurrentObjID()); }

// The only export of the head library the import reaches besides messages, which stay unshown.
void* ChainEntry(const char* entryName) {
  return std::string_view(entryName) == "VL_Mavo_EnqueueCmd" ? reinterpret_cast<void*>(&EnqueueNewestCommand)
                                                             : nullptr;
}

// The procedures the import's transformation commands name. The library calls them by name
// through the loader, which finds no library here: they are linked in.
struct ChainedProcedure {
  std::string_view name;
  void (*procedure)();
};
constexpr ChainedProcedure kChainedProcedures[] = {
    {"delete_default_diagrams", T7_Func_delete_default_diagrams}, {"import2", T7_Func_import2}};

void CarryOut(T7_Var_2& command) {
  const bool transformation = command.isTypeOf(nm(cls::ExecTransfCmd));
  const std::string info = command.getAttrString(nm(attr::Command_info));
  command.deleteObj();
  if (!transformation) return;
  for (const ChainedProcedure& chained : kChainedProcedures) {
    if (chained.name == info) RunAsTransformation(chained.procedure);
  }
}

void WalkChain() {
  std::deque<int32_t>& queued = QueuedCommands();
  while (!queued.empty()) {
    const int32_t id = queued.front();
    queued.pop_front();
    if (id <= 0 || ObjectExists(id) == 0) continue;
    T7_Var_2 command(nm(cls::Command));
    if (!command.setFirstToRoot(nm(cls::Command))) return;
    while (command.getCurrentObjID() != id) {
      if (!command.next()) break;
    }
    if (command.getCurrentObjID() == id) CarryOut(command);
  }
}

// Without the default tool there is nothing to import into: the setup is wrong, not the input.
const WideString& DefaultToolData() {
  static const WideString text = [] {
    const std::filesystem::path file = std::filesystem::path(DEFAULT_TOOL_FOLDER) / "data.xml";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
      std::cerr << "no default tool data in " << file << " (build the program first)\n";
      std::abort();
    }
    return WideString(bytes.begin(), bytes.end());
  }();
  return text;
}

// A new project of the default tool, with its specification diagram shown once: the import
// replaces both diagrams.
void MakeDefaultToolProject() {
  EmptyData(*GetModel());
  T7_Var_2::beginSession();
  GetDataFromXMLString1(*GetModel(), DefaultToolData());
  T7_Func_First("Demo");
  T7_Var_2 noElement;
  T7_Func_show_specificationDgr(noElement);
  T7_Func_addPresentationLink();
  QueuedCommands().clear();
}

// The changes of the model while it is attached, to be taken back newest first. A log the model
// told to forget what it holds cannot take the input back.
class InputChanges : public MyChangeLog {
 public:
  void Record(const MyChange& change) override { changes_.push_back(change); }
  void Forget() override {
    changes_.clear();
    complete_ = false;
  }
  void Attach(MyModel& model) {
    changes_.clear();
    complete_ = true;
    model.SetChangeLog(this);
  }
  // False when the changes could not be taken back: the project must be made again.
  bool TakeBack(MyModel& model) {
    const bool attached = model.changeLog() == this;
    model.SetChangeLog(nullptr);
    if (!attached || !complete_) return false;
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) RevertChange(model, *change);
    changes_.clear();
    return true;
  }

 private:
  std::vector<MyChange> changes_;
  bool complete_ = false;
};

// The project of the default tool as a new one starts, kept between inputs: what an input
// changes is taken back, and the identifiers it took are handed out again.
class DefaultToolProject {
 public:
  // The project as made, made again when the last input could not be taken back or something
  // else changed the project since.
  void Prepare(MyModel& model) {
    if (!Intact(model)) {
      MakeDefaultToolProject();
      objectCounter_ = model.objectCounter;
      dataChanges_ = model.dataChanges;
    }
    T7_Var_2::beginSession();
    changes_.Attach(model);
  }
  void TakeBack(MyModel& model) {
    kept_ = changes_.TakeBack(model);
    if (!kept_) EmptyData(model);
    model.objectCounter = objectCounter_;
    model.dataChanges = dataChanges_;
    sessionLeft_ = T7_Var_2::currentSession();
  }

 private:
  bool Intact(const MyModel& model) const {
    return kept_ && model.dataChanges == dataChanges_ && T7_Var_2::currentSession() == sessionLeft_;
  }

  InputChanges changes_;
  bool kept_ = false;
  int32_t objectCounter_ = 0;
  int32_t dataChanges_ = 0;
  int32_t sessionLeft_ = 0;
};

struct MetamodelSize {
  size_t packages;
  size_t propTypes;
  size_t objTypes;
  size_t linkTypes;
};

MetamodelSize SizeOf(const MyModel& model) {
  return {model.packages().size(), model.propTypes().size(), model.objTypes().size(), model.linkTypes().size()};
}

template <typename List>
void DeleteAfter(const List& list, size_t kept) {
  while (list.size() > kept) delete list.back();
}

// Scripts only add to the metamodel; what they added is the end of each list.
void DropAddedTypes(MyModel& model, const MetamodelSize& before) {
  DeleteAfter(model.linkTypes(), before.linkTypes);
  DeleteAfter(model.objTypes(), before.objTypes);
  DeleteAfter(model.propTypes(), before.propTypes);
  DeleteAfter(model.packages(), before.packages);
}

// The folder the import reads the script from. A folder holds the statement trace's name there,
// so the trace, opened there by the first traced procedure, cannot be opened and the procedures
// run as they do wherever no trace can be written: without one, instead of a system call for
// every line they trace.
const std::filesystem::path& ImportFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path made = ScratchFolder() / "Import";
    std::filesystem::create_directories(made / "T7_trace.txt");
    return made;
  }();
  return folder;
}

// The input written over the script the last input left, and the file cut to the input's length:
// a file made anew each time changes the folder twice, and one emptied first is written out to
// the disk when it is closed (the file system guards the old contents).
void WriteOverScript(const uint8_t* data, size_t size) {
  const int descriptor = ::open(t7main::kExportScript, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return;
  for (size_t written = 0; written < size;) {
    const ssize_t n = ::pwrite(descriptor, data + written, size - written, static_cast<off_t>(written));
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  (void)::ftruncate(descriptor, static_cast<off_t>(size));
  ::close(descriptor);
}

// The script in the import folder, which is the current one until the input is done. The folder
// left is held open and gone back to as it is, without its name asked for.
class ScriptInFolder {
 public:
  ScriptInFolder(const uint8_t* data, size_t size) : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    std::filesystem::current_path(ImportFolder());
    WriteOverScript(data, size);
  }
  ~ScriptInFolder() {
    if (previous_ < 0) return;
    (void)::fchdir(previous_);
    ::close(previous_);
  }
  ScriptInFolder(const ScriptInFolder&) = delete;
  ScriptInFolder& operator=(const ScriptInFolder&) = delete;

 private:
  int previous_;
};

class ChainOfEntry {
 public:
  ChainOfEntry() { t7::setHeadEntryLookup(&ChainEntry); }
  ~ChainOfEntry() {
    t7::setHeadEntryLookup(nullptr);
    QueuedCommands().clear();
  }
  ChainOfEntry(const ChainOfEntry&) = delete;
  ChainOfEntry& operator=(const ChainOfEntry&) = delete;
};

}  // namespace

int FeedToolDefinitionImport(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  if (!ConnectToolProject()) return 0;
  const ScriptInFolder script(data, size);
  const ChainOfEntry chain;
  MyModel& model = *GetModel();
  static const MetamodelSize toolMetamodel = SizeOf(model);
  static DefaultToolProject project;
  project.Prepare(model);
  RunAsTransformation([] {
    T7_Var_2 noElement;
    T7_Func_setara_import(noElement);
  });
  WalkChain();
  project.TakeBack(model);
  DropAddedTypes(model, toolMetamodel);
  return 0;
}

}  // namespace fuzzentry
