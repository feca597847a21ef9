/*
 * Implements the scripted host and the helpers that put boxes and lines into its diagram. A fired
 * callback is recorded, passed to the test's hook and then answered from the queue for its code,
 * so a test can both steer the diagram and inspect afterwards what it asked.
 */
#include "tests/scripted_host.h"

#include <ostream>

#include "plano/boxes.h"
#include "plano/lines.h"

namespace plano_test {

std::ostream& operator<<(std::ostream& out, const Callback& c) {
  return out << "{" << c.code << ", " << c.mouseX << ", " << c.mouseY << ", " << c.symbolId << "}";
}

bool ScriptedHost::FireCallback(int32_t code, int32_t mouseX, int32_t mouseY, int32_t& symbolId) {
  // Recorded before any answer, so the entry keeps the SymbolId preset by the caller.
  calls.push_back({code, mouseX, mouseY, symbolId});
  if (onCallback) onCallback(calls.back());
  // Looked up after the hook has run, so an answer the hook adds still serves this callback.
  auto& answers = script[code];
  if (!answers.empty()) {
    symbolId = answers.front();
    answers.pop_front();
  }
  return symbolId != 0;
}

int32_t ScriptedHost::GetOption(int32_t code) const {
  const auto found = options.find(code);
  return found == options.end() ? 0 : found->second;
}

void ScriptedHost::Answer(int32_t code, std::vector<int32_t> answers) {
  script[code].insert(script[code].end(), answers.begin(), answers.end());
}

std::vector<Callback> ScriptedHost::CallsOf(int32_t code) const {
  std::vector<Callback> found;
  for (const Callback& c : calls) {
    if (c.code == code) found.push_back(c);
  }
  return found;
}

GEBox* HostedDiagramFixture::PlacedBox(int32_t x, int32_t y, int32_t w, int32_t h, GEBox* father) {
  GEBox* box = diagram.CreateBoxFrom(nullptr);
  if (father) box->ChangeFather(father);
  box->SetSize(w, h);
  box->SetPosition(x, y);
  box->SetFlag(kChangedPosition);
  return box;
}

GELine* HostedDiagramFixture::Line(GEGraphicalSymbol* from, GEGraphicalSymbol* to) {
  GELine* line = diagram.CreateLineBetween(nullptr, from, to, 0);
  const int32_t xy[] = {0, 0, 10, 10};
  line->SetPoints(2, xy);
  return line;
}

}  // namespace plano_test
