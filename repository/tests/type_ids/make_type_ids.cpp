// Build step: generates type_ids.h and type_ids.cpp from the fixed test metamodel into the
// folder named by the only argument, so that the generated files can be compiled into a test.
#include <filesystem>
#include <fstream>

#include "platform/wide_string.h"
#include "repository/my_model.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "repository/type_id_files.h"
#include "tests/type_ids/type_ids_metamodel.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]);
  const fs::path project = folder / "project";
  fs::create_directories(project);
  std::ofstream(project / "metamodel.xml", std::ios::binary | std::ios::trunc)
      << "<?xml version=\"1.0\"?>\r\n<RUV_Metamodel Time=\"2026.12.14 08:00:00 U\">\r\n</RUV_Metamodel>\r\n";
  SetSoftwareRootForTesting(platform::fromUtf8(folder.string()));
  if (ConnectRepository4(platform::fromUtf8(project.string()).c_str()) != 1) return 1;
  type_ids_test::BuildTypeIdMetamodel();
  const bool written = WriteTypeIdFiles(*GetModel(), platform::fromUtf8(folder.string()));
  SaveRequest(12);
  DisconnectRepository4();
  return written ? 0 : 1;
}
