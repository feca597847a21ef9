// Stand-in until printing is built: there is no printer.
#include "plano/printer.h"

namespace {

class NoPrinter final : public GEPrinter {
 public:
  bool PageSize(int32_t, int32_t&, int32_t&) override { return false; }
  void Print(GEDiagram&, int32_t, const GERect&, const WideString&) override {}
};

}  // namespace

std::unique_ptr<GEPrinter> MakeSystemPrinter() { return std::make_unique<NoPrinter>(); }
