/*
 * Builds the scene for tests of the window's members and can describe it as one string. The
 * constructor fills the shown diagram and a second one, then clears the marks this left. Tests
 * name an object by Kind and get its identifier from IdOf(), call a member, and compare Snapshot()
 * before and after, or look at the objects through the fixture's pointers.
 */
#pragma once
// A shown diagram holding one object of every kind, a second diagram with a box of its own,
// the control's members over them, and a picture of everything a member could change.
#include <string>
#include <vector>

#include "control/member_work/window_members.h"
#include "tests/window_fixture.h"

namespace plano_test {

enum class Kind { Diagram, Box, Compartment, Pin, Line, Fork, Comment, ForeignBox };

struct MembersFixture : WindowFixture {
  MembersFixture() : members(*window) {
    diagram = ShowDiagram();
    other = PlaceBox(*diagram, 300, 100, 80, 40);
    compartment = box->CreateCompartment(nullptr);
    compartment->SetText(u"Name");
    pin = box->AddPin(nullptr);
    line = diagram->CreateLineBetween(nullptr, box, other, kLineRectilinear);
    // A level line from 200,125 to the left edge of other, which starts at x = 300 and spans y
    // from 100 to 140.
    const int32_t points[] = {200, 125, 300, 125};
    line->SetPoints(2, points);
    fork = diagram->CreateForkFrom(nullptr);
    comment = diagram->CreateFreeCommentFrom(nullptr);
    second = session.CreateDiagram(nullptr);
    foreign = PlaceBox(*second, 10, 10, 50, 50);
    // Must come last: tests compare Flags with exact values, and marks left by the building would
    // spoil that.
    ClearMarks();
  }

  GEGraphicalObject* ObjectOf(Kind kind) const {
    switch (kind) {
      case Kind::Diagram: return diagram;
      case Kind::Box: return box;
      case Kind::Compartment: return compartment;
      case Kind::Pin: return pin;
      case Kind::Line: return line;
      case Kind::Fork: return fork;
      case Kind::Comment: return comment;
      case Kind::ForeignBox: return foreign;
    }
    // Reached only for a value outside the enum. IdOf() uses the result unchecked, so a new Kind
    // needs its case above.
    return nullptr;
  }
  int32_t IdOf(Kind kind) const { return ObjectOf(kind)->GetId(); }
  // ClearMarks() and Snapshot() both walk this list. An object added to the fixture but not here
  // would keep its marks, and changes to its marks or place would go unnoticed.
  std::vector<GEGraphicalObject*> All() const {
    return {diagram, box, other, compartment, pin, line, fork, comment, second, foreign};
  }

  void ClearMarks() {
    for (GEGraphicalObject* object : All()) {
      object->Flags = 0;
      object->ColorChanged = 0;
    }
    diagram->SetModified(false);
    second->SetModified(false);
  }

  // Both diagrams' streams, every mark, the active symbol, the selection and the reports.
  std::string Snapshot() const {
    std::string picture;
    for (GEDiagram* d : {diagram, second}) {
      TSingleMemStream stream;
      stream.Open();
      d->WriteStream(stream);
      // The length is passed along because the stream is binary and may hold zero bytes, at which
      // a plain C string would end.
      picture.append(reinterpret_cast<const char*>(stream.GetBlock()->data()), size_t(stream.GetSize()));
      picture += " modified " + std::to_string(d->IsModified()) + " selected " + std::to_string(d->GetSelectionSize()) +
                 " active " + std::to_string(d->GetActiveSymbol() ? d->GetActiveSymbol()->GetId() : 0);
    }
    for (GEGraphicalObject* object : All()) {
      picture += " " + std::to_string(object->Flags) + "/" + std::to_string(object->ColorChanged) + "/" +
                 std::to_string(object->X) + "," + std::to_string(object->Y) + "/" + std::to_string(object->Width) +
                 "x" + std::to_string(object->Height);
    }
    picture += " reports " + std::to_string(host.calls.size());
    return picture;
  }

  GEWindowMembers members;
  GEDiagram* diagram = nullptr;
  GEBox* other = nullptr;
  GECompartment* compartment = nullptr;
  GEPin* pin = nullptr;
  GELine* line = nullptr;
  GEFork* fork = nullptr;
  GEFreeComment* comment = nullptr;
  GEDiagram* second = nullptr;
  GEBox* foreign = nullptr;
};

}  // namespace plano_test
