/*
 * Creates a minimal project on disk, connects the repository to it, and undoes the connection and
 * the software root afterwards.
 */
#include "support/test_project.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"


namespace head::testing {

bool connectEmptyProject() {
  const std::filesystem::path here = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
  const std::filesystem::path project = here / "Project";
  std::filesystem::create_directories(project);
  // The temporary stream is closed at the end of this statement, so the file is completely written
  // before the repository connects.
  std::ofstream(project / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
  return ConnectRepository4(platform::fromUtf8(project.string()).c_str()) == 1;
}

void disconnectProject() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

}  // namespace head::testing
