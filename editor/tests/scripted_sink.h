#pragma once
// A host scripted by the test as a sink of the control's callback event: it records every
// report and answers by code.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plano/boxes.h"
#include "plano/callbacks.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/printer.h"
#include "plano/session.h"

namespace plano_test {

class ScriptedSink final : public GECallbackSink {
 public:
  // "code mouseX mouseY symbolId" as the host received them.
  void OnCallback(int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId) override {
    calls.push_back(std::to_string(eventType) + " " + std::to_string(mouseX) + " " + std::to_string(mouseY) + " " +
                    std::to_string(symbolId));
    codes.push_back(eventType);
    if (const auto action = actions.find(eventType); action != actions.end()) action->second(symbolId);
    if (const auto answer = answers.find(eventType); answer != answers.end()) symbolId = answer->second;
  }
  bool Received(int32_t code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

  std::map<int32_t, int32_t> answers;
  std::map<int32_t, std::function<void(int32_t&)>> actions;
  std::vector<std::string> calls;
  std::vector<int32_t> codes;
};

// A printer whose page measures 800 by 1100 units at print zoom 1000.
class FixedPagePrinter final : public GEPrinter {
 public:
  bool PageSize(int32_t printZoom, int32_t& width, int32_t& height) override {
    width = 800000 / printZoom;
    height = 1100000 / printZoom;
    return true;
  }
  void Print(GEDiagram&, int32_t, const GERect&, const WideString&) override { ++printed; }
  int printed = 0;
};

// A printer that reports none.
class NoPrinter final : public GEPrinter {
 public:
  bool PageSize(int32_t, int32_t&, int32_t&) override { return false; }
  void Print(GEDiagram&, int32_t, const GERect&, const WideString&) override {}
};

// A box of the diagram at that place and size.
inline GEBox* PlaceBox(GEDiagram& diagram, int32_t x, int32_t y, int32_t width, int32_t height) {
  GEBox* box = diagram.CreateBoxFrom(nullptr);
  box->X = x;
  box->Y = y;
  box->Width = width;
  box->Height = height;
  // Placed: a refresh keeps it where it is instead of placing it anew.
  box->SetFlag(kChangedPosition);
  return box;
}

}  // namespace plano_test
