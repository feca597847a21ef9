#pragma once
// The deletions that reach further symbols: the lines ending on a symbol go before it, a branch
// takes its fork along when it was the last, and a fork takes every line at it. They run as one
// work list, so that a chain of lines on lines costs no stack however long it is, and look the
// lines ending on a symbol up in an index made for the cascade's life rather than through every
// line for every line that goes. The host is asked, and the symbols go, in the order of the
// nested walk the work list stands for.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GEDiagram;
class GEFork;
class GEGraphicalSymbol;
class GELine;

class DeletionCascade {
 public:
  DeletionCascade(GEDiagram& diagram, bool quiet);
  ~DeletionCascade();
  DeletionCascade(const DeletionCascade&) = delete;
  DeletionCascade& operator=(const DeletionCascade&) = delete;

  // Each answers 1 when everything went, 0 at the host's first refusal; what went before it stays
  // gone. One of them per cascade.
  int32_t LinesOn(GEGraphicalSymbol* symbol);
  int32_t Line(GELine* line, int32_t cascaded);
  int32_t Fork(GEFork* fork);

  // The diagram tells every cascade running of a line it took out.
  void Forget(const GELine* line);
  // The lines that end on the symbol and are still there, in list order.
  std::vector<GELine*> LinesEndingOn(const GEGraphicalSymbol* symbol);
  // The cascade that was running when this one began (a host that deletes while it is asked).
  DeletionCascade* Outer() const { return outer_; }

 private:
  enum class Kind : uint8_t { kLinesOn, kLine, kFork };
  // One call of the nested walk: the lines ending on a symbol (the line itself marked meanwhile
  // when the symbol is a line), a line with its fork, or a fork with its lines.
  struct Step {
    Step(Kind stepKind, GEGraphicalSymbol* stepSymbol, int32_t cascadedAs = 0)
        : kind(stepKind), symbol(stepSymbol), cascaded(cascadedAs) {}

    Kind kind;
    GEGraphicalSymbol* symbol;
    // The line or fork marked as on its way while the step runs, kept in its own type: the fork
    // is gone by the time its mark goes.
    GELine* markedLine = nullptr;
    GEFork* markedFork = nullptr;
    int32_t cascaded = 0;
    int32_t stage = 0;
    std::vector<GELine*> lines;  // still to look at, the last in the list first
    GELine* clearing = nullptr;  // a line of the fork whose own lines go, deleted next
  };
  // kMore: the step pushed another or became another; the top of the list goes on.
  enum class Outcome : uint8_t { kMore, kDone, kFailed };

  int32_t Run();
  Outcome Advance(Step& step);
  Outcome AdvanceLinesOn(Step& step);
  Outcome AdvanceLine(Step& step);
  Outcome AdvanceFork(Step& step);
  // Replaces the line's step by its fork's, whose outcome becomes the line's.
  void BecomeFork(Step& step, GEFork* fork);
  // `marked`: the symbol itself when it is a line, marked meanwhile; null for a box.
  void PushLinesOn(GEGraphicalSymbol* symbol, GELine* marked);
  void Unmark(const Step& step);
  bool Gone(const GELine* line) const { return gone_.count(line) != 0; }
  GELine* NextLine(Step& step);
  void Index();

  GEDiagram& diagram_;
  bool quiet_;
  DeletionCascade* outer_;
  std::vector<Step> steps_;
  // The lines ending on each symbol, made when the cascade goes on after a few look-ups.
  std::unordered_map<const GEGraphicalSymbol*, std::vector<GELine*>> linesOn_;
  bool indexed_ = false;
  int32_t lookUps_ = 0;
  std::unordered_set<const GELine*> gone_;
};
