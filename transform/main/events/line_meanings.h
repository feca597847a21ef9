#pragma once
// What a line on a diagram that defines the tool's types stands for: the type it defines, whose
// pairs name the types that its ends define, or, for a SubType line, its start's type being a
// subtype of its end's. A moved end takes it along from the type of the end's former element to
// the type of the new one. Several lines may stand for one link (two SubType lines between the
// same boxes, say): the link stays until the last of them is deleted or moved away.
#include <string>
#include <vector>

#include "tool_metamodel/names.h"
#include "t7/var.h"

namespace t7main {

// The types that the elements at a moved line's ends define: the end that stays, the end that
// moves, and the element it is dropped on.
struct EndTypes {
  t7::T7_Var_2 kept, present, target;
};

// Moves what the line stands for from the present end's type to the target's.
using MeaningFollows = void (*)(const t7::T7_Var_2& line, bool startMoves, const EndTypes& types);

// How what the line stands for follows its moved end; null for a line that stands for nothing of
// the tool.
MeaningFollows meaningOf(const t7::T7_Var_2& line);

// Takes back what the line stands for, for a line whose type names no procedure that does: the
// tools written before SubType lines and compositions named theirs leave them so.
using MeaningGoes = void (*)(t7::T7_Var_2& line);

// How an unnamed deletion takes back what the line stands for; null for a line that stands for
// nothing of the tool, or whose type names its procedure.
MeaningGoes unnamedMeaningDeletionOf(const t7::T7_Var_2& line);

// The lines on diagrams whose types take back what they stand for as the edge type does.
std::vector<t7::T7_Var_2> linesTakenBackLike(const t7::T7_Var_2& edgeType);
// The other lines on diagrams whose types take back what they stand for as the line's type does:
// the lines that may stand for the same link as the line, which stays while one of them does.
std::vector<t7::T7_Var_2> linesTakenBackAlike(const t7::T7_Var_2& line);

// Why a line of the edge type between the elements could not stand for the link its type makes
// (a second superclass, a ring of generalizations, a class without a name), as the user reads
// it; empty when it could, or when lines of the type stand for no such link. A line that could
// not is never made: it would stand for nothing.
std::string linkRefusal(const t7::T7_Var_2& edgeType, const t7::T7_Var_2& start, const t7::T7_Var_2& end);

// Another SubType line joins a box that defines the subtype to one that defines the supertype.
bool subtypeLinkStandsOnAnotherLine(const t7::T7_Var_2& line, const t7::T7_Var_2& subtype,
                                    const t7::T7_Var_2& supertype);

// The type that the element defines, held; null when it defines none.
t7::T7_Var_2 definedType(const t7::T7_Var_2& element);

}  // namespace t7main
