// The transformation script reader, which builds what a script declares straight into the
// connected project: the input is executed into an empty project, which is emptied again
// afterwards, metamodel and all. When no project is connected, an empty one of the scratch
// folder is; it stays connected, without undo, for the inputs that follow. A number that is
// none ends the script with the conversion error, which reaches the transformation as it is.
#include <fstream>
#include <string>

#include "default_answers.h"
#include "platform/vcl.h"
#include "reader_entries.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "repository_models.h"
#include "scratch_folder.h"
#include "scripts/script_reader.h"
#include "t7/var.h"

namespace {

MyModel* ConnectEmptyProject() {
  const std::filesystem::path project = fuzzentry::ScratchFolder() / "Project";
  std::filesystem::create_directories(project);
  std::ofstream(project / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel>\n</RUV_Metamodel>\n";
  SetSoftwareRootForTesting(platform::fromUtf8(fuzzentry::ScratchFolder().string()));
  if (ConnectRepository4(platform::fromUtf8(project.string()).c_str()) != 1) return nullptr;
  DisableUndo();
  return GetModel();
}

}  // namespace

namespace fuzzentry {

int FeedTransformationScript(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  MyModel* project = GetModel() != nullptr ? GetModel() : ConnectEmptyProject();
  if (project == nullptr) return 0;
  t7::T7_Var_2::beginSession();
  try {
    t7::scripts::executeScript(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const platform::EConvertError&) {
  }
  EmptyData(*project);
  EmptyMetamodel(*project);
  return 0;
}

}  // namespace fuzzentry
