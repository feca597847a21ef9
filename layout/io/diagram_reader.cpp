// Reading a layout diagram from its text form.
#include <cstdio>
#include <vector>

#include "darvik/diagram.h"
#include "io/text_reader.h"
#include "model/scope_exit.h"

namespace {

// Turns text into diagram objects, then checks and links them. LoadFromFile fetches the bytes for
// Load, which has ReadTwice run Load1 over the same text two times, so that references to objects
// standing later in it can be resolved on the second run. Only when both runs succeed and each
// path has two ends does PostLoad rebuild the path lists; otherwise the diagram is emptied.
bool isObjectType(const std::string& type) {
  return type == "node" || type == "support" || type == "path" || type == "label" || type == "cluster";
}

}  // namespace

bool GDiagram::Load1(char* text, int32_t length, bool firstPass) {
  GTextReader reader(text, length, firstPass);
  for (;;) {
    std::string name;
    const GTextReader::Token token = reader.NextToken(name);
    if (token == GTextReader::Token::none) return true;
    if (token == GTextReader::Token::error) return false;
    // A colon after the name opens an object, as in "11: node {"; without one the name is a global
    // value such as "delta".
    if (!reader.Follows(':')) {
      if (!LoadAtr(reader, name)) return false;
      continue;
    }
    reader.Expect(':');
    std::string type;
    if (!reader.Word(type) || !isObjectType(type)) return false;
    GVisualDiagramObject* object = GetObjectA(type.c_str(), name.c_str());
    AddId(name.c_str());
    if (!object->LoadCommonAtr(reader, name)) return false;
  }
}

bool GDiagram::ReadTwice(char* text, int32_t length) {
  std::unordered_map<std::string, GVisualDiagramObject*> index;
  for (int32_t i = 0; i < all->Count(); ++i) index.emplace(all->Get(i)->id, all->Get(i));
  readIndex_ = &index;
  // The map is local, so the pointer to it must be dropped on every way out, a failed first run
  // included.
  const ScopeExit forget([this] { readIndex_ = nullptr; });
  return Load1(text, length, true) && Load1(text, length, false);
}

bool GDiagram::Load(char* text, int32_t length) {
  if (text == nullptr) return false;
  const bool read = ReadTwice(text, length) && EveryPathHasEnds();
  // Failure also discards what the diagram held before the call; only null text leaves it
  // untouched.
  if (!read) {
    all->DeleteAll();
    for (TmyCollection* list : {clusters, nodes, pathList, labelList, supports}) list->Clear();
    return false;
  }
  PostLoad();
  return true;
}

bool GDiagram::EveryPathHasEnds() const {
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(pathList->Get(i));
    if (path->startNode == nullptr || path->endNode == nullptr) return false;
  }
  return true;
}

void GDiagram::PostLoad() {
  // FixEnds adds to these lists, so old entries must go first, or a path already listed would
  // stand there again.
  for (TmyCollection* objects : {nodes, supports}) {
    for (int32_t i = 0; i < objects->Count(); ++i) static_cast<GBaseNode*>(objects->Get(i))->paths.clear();
  }
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(pathList->Get(i));
    // A connector read before the path's end changed belongs to another node.
    if (path->beginConnector != nullptr && path->beginConnector->node != path->startNode) path->beginConnector = nullptr;
    if (path->endConnector != nullptr && path->endConnector->node != path->endNode) path->endConnector = nullptr;
    path->FixEnds();
  }
}

bool GDiagram::LoadFromFile(const char* fileName) {
  std::FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) return false;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  // Load takes a 32-bit length, and ftell reports failure as -1.
  if (size < 0 || size > INT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return false;
  }
  std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
  const size_t read = std::fread(text.data(), 1, static_cast<size_t>(size), file);
  std::fclose(file);
  if (read != static_cast<size_t>(size)) return false;
  Load(text.data(), static_cast<int32_t>(size));
  return true;
}
