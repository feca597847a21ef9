#include "plano/warnings.h"

#include <iostream>

namespace plano {
namespace {

WarningSink& installedSink() {
  static WarningSink sink;
  return sink;
}

}  // namespace

void LogWarning(std::string_view line) {
  if (installedSink()) {
    installedSink()(line);
  } else {
    std::cerr << "plano: " << line << '\n';
  }
}

void SetWarningSink(WarningSink sink) { installedSink() = std::move(sink); }

}  // namespace plano
