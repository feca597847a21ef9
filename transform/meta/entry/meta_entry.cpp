// The tool's meta library: run once when a new tool is made, before the const library, it
// builds the tool metamodel into the freshly connected repository.
#include <exception>
#include <string>

#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/messages.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

#define META_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::u16string_view kCaption = u"Tool metamodel";

// Shown and written to the repository's log: a tool without its full metamodel cannot work.
void report(const std::string& text) {
  const WideString message = u"The tool metamodel was not built completely:\r\n" + platform::fromUtf8(text);
  PXXW(u"%s", message);
  platform::showMessage(kCaption, message, platform::MessageIcon::Error);
}

void build() {
  const toolmm::BuildResult result = toolmm::buildInRepository(toolmm::toolMetamodel());
  std::string lines;
  for (const std::string& line : result.refused) lines += line + "\r\n";
  if (!lines.empty()) report(lines);
}

}  // namespace

META_ENTRY void T7_LibMain() noexcept {
  try {
    if (StartSaveTransaction1(0, 0, u"") == 0) {
      report("transaction was NOT started");
      return;
    }
    try {
      build();
    } catch (const std::exception& error) {
      report(error.what());
    } catch (...) {
      report("unknown error");
    }
    CommitSaveTransaction();
  } catch (...) {
    // Nothing may leave the entry, not even a failing report.
  }
}
