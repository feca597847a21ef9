// Reading the bodies of objects and the global values of the text format.
#include <algorithm>

#include "darvik/diagram.h"
#include "io/text_reader.h"
#include "container/distances.h"

namespace {

// Fills objects and global values from "name = value" attributes. LoadCommonAtr walks an object's
// braces and hands each name to the virtual LoadAtr, which consumes the rest of the attribute; a
// false result passes up through the callers and ends the load. References go through
// GetObjectFromID, and one that finds nothing is no syntax error, since the object may stand later
// in the text. Because each body is read in two passes, the handlers must bear repetition: points
// are cleared first, connectors are made in the first pass only, and sons, members and labels are
// not entered twice.
bool rectangleField(GTextReader& reader, const std::string& name, GRectangle& r, bool& known) {
  int32_t* field = name == "x" ? &r.x : name == "y" ? &r.y : name == "l" ? &r.l : name == "h" ? &r.h : nullptr;
  known = field != nullptr;
  return !known || reader.IntegerValue(*field);
}

// A name the object does not know consumes its "=" only.
bool unknownAttribute(GTextReader& reader) { return reader.Expect('='); }

// Makes object a son of node unless that would nest the node in itself.
void adoptSon(GNode* node, GVisualDiagramObject* object) {
  // An identifier that finds nothing, or finds another kind, is passed over. The kind test is also
  // what makes the cast below valid.
  if (object == nullptr || (object->kind != ObjectKind::node && object->kind != ObjectKind::support)) return;
  auto* son = static_cast<GBaseNode*>(object);
  // An inclusion that would close a circle is dropped without an error; the one resolved earlier
  // stays.
  if (son == node || node->HasAncestor(son)) return;
  // A son has one father, so a later inclusion takes it from the earlier one. Leaving and
  // rejoining the same node also restores text order: for "(11 21)" with 11 defined later, the
  // first pass gives 21 alone, the second 11, 21.
  if (son->father != nullptr) son->father->DeleteSon(son);
  son->father = node;
  node->AddSon(son);
}

// Takes exactly five entries, in any order, before the closing brace.
bool connectorBody(GTextReader& reader, GConnector& c) {
  if (!reader.Expect('=') || !reader.Expect('{')) return false;
  for (int entry = 0; entry < 5; ++entry) {
    std::string name;
    if (!reader.Word(name)) return false;
    bool ok = true;
    if (name == "width") {
      ok = reader.Integer(c.width);
    } else if (name == "height") {
      ok = reader.Integer(c.height);
    } else if (name == "alignment") {
      uint8_t alignment = 0;
      ok = reader.Byte(alignment);
      c.alignment = static_cast<ConnectorAlignment>(alignment);
    } else if (name == "proportionalx") {
      ok = reader.Float(c.proportionalX);
    } else if (name == "proportionaly") {
      ok = reader.Float(c.proportionalY);
    }
    if (!ok) return false;
  }
  return reader.Expect('}');
}

// Null means an unknown identifier or an object that cannot end a path. The load goes on, and
// EveryPathHasEnds rejects the path if its end is still null after both passes.
GBaseNode* endObject(GDiagram* diagram, const std::string& identifier) {
  GVisualDiagramObject* object = diagram->GetObjectFromID(identifier.c_str());
  if (object == nullptr || (object->kind != ObjectKind::node && object->kind != ObjectKind::support)) return nullptr;
  return static_cast<GBaseNode*>(object);
}

// With two connectors, positions 0 and 1 are valid; -1 or 2 gives null, as does a support, which
// has no connectors.
GConnector* connectorAt(const GBaseNode* end, int32_t position) {
  if (end == nullptr || end->kind != ObjectKind::node) return nullptr;
  const auto* node = static_cast<const GNode*>(end);
  return position >= 0 && position < node->connectors.Count() ? node->connectors.Get(position) : nullptr;
}

// The path label "label" + identifier of a path or cluster, made when missing.
GLabel* ownedLabel(GTextReader& reader, GVisualDiagramObject* owner) {
  constexpr size_t kMaxOwnerIdentifier = 30;
  if (owner->id.size() > kMaxOwnerIdentifier || !reader.Expect('=')) return nullptr;
  const std::string identifier = "label" + owner->id;
  GVisualDiagramObject* object = owner->diagram->GetObjectA("label", identifier.c_str());
  // Path 12 looks for "label12", but that identifier may belong to an object of another class. The
  // kind alone would not do, as node labels share it with path labels.
  auto* label = dynamic_cast<GLabel*>(object);
  if (label == nullptr || !label->LoadCommonAtr(reader, identifier)) return nullptr;
  return label;
}

}  // namespace

bool GVisualDiagramObject::LoadCommonAtr(GTextReader& reader, const std::string& identifier) {
  // The identifier must be set before the body is read: ownedLabel builds the label's name from
  // it.
  id = identifier;
  diagram->IdentifierRead(this);
  if (!reader.Expect('{')) return false;
  while (!reader.Follows('}')) {
    std::string name;
    if (!reader.Word(name) || !LoadAtr(reader, name)) return false;
  }
  return reader.Expect('}');
}

bool GNode::LoadAtr(GTextReader& reader, const std::string& name) {
  bool known = false;
  // The result reports a syntax error, while known tells whether the name was one of the four
  // fields and is dealt with.
  if (!rectangleField(reader, name, rect, known)) return false;
  if (known) return true;
  if (name == "minrect") return reader.Expect('=') && reader.Rectangle(minRect);
  if (name == "nrect") return reader.Expect('=') && reader.Rectangle(nRect);
  if (name == "topmargin") return reader.IntegerValue(topMargin);
  if (name == "bottommargin") return reader.IntegerValue(bottomMargin);
  if (name == "leftmargin") return reader.IntegerValue(leftMargin);
  if (name == "rightmargin") return reader.IntegerValue(rightMargin);
  if (name == "inclusion") {
    std::vector<std::string> identifiers;
    if (!reader.Expect('=') || !reader.IdentifierList(identifiers)) return false;
    for (const std::string& identifier : identifiers) adoptSon(this, diagram->GetObjectFromID(identifier.c_str()));
    return true;
  }
  if (name == "connector") {
    // The first pass has already made this connector. The text must still be consumed, so it goes
    // into a temporary one; otherwise a node with two connectors would end up with four.
    if (!reader.FirstPass()) {
      GConnector scratch(this);
      return connectorBody(reader, scratch);
    }
    return connectorBody(reader, *diagram->addConnector_D(this));
  }
  return unknownAttribute(reader);
}

bool GSupport::LoadAtr(GTextReader& reader, const std::string& name) {
  bool known = false;
  if (!rectangleField(reader, name, rect, known)) return false;
  if (known) return true;
  if (name == "orientation") {
    std::string word;
    if (!reader.Expect('=') || !reader.Word(word)) return false;
    // An unknown word is accepted and leaves the orientation as it was.
    if (word == "horizontal") orientation = orientations::horizontal;
    if (word == "vertical") orientation = orientations::vertical;
    if (word == "any") orientation = orientations::any;
    return true;
  }
  if (name == "inpathdir") return reader.Expect('=') && reader.Byte(inPathDir);
  if (name == "outpathdir") return reader.Expect('=') && reader.Byte(outPathDir);
  return unknownAttribute(reader);
}

bool GPath::LoadAtr(GTextReader& reader, const std::string& name) {
  // The end is overwritten even when the lookup gives null, so an end defined later in the text
  // stays null until the second pass.
  if (name == "startnode" || name == "endnode") {
    std::string identifier;
    if (!reader.Expect('=') || !reader.Word(identifier)) return false;
    (name == "startnode" ? startNode : endNode) = endObject(diagram, identifier);
    return true;
  }
  if (name == "shape") {
    std::string word;
    if (!reader.Expect('=') || !reader.Word(word)) return false;
    if (word == "rectilinear") shape = pathtype::rectilinear;
    if (word == "linesegment") shape = pathtype::linesegment;
    if (word == "polyline") shape = pathtype::polyline;
    if (word == "spline") shape = pathtype::spline;
    return true;
  }
  if (name == "construction") {
    // Without this the second pass would append the route to itself.
    points.clear();
    return reader.Expect('=') && reader.PointList(points);
  }
  if (name == "label") {
    GLabel* label = ownedLabel(reader, this);
    if (label == nullptr) return false;
    // A label that already has an owner keeps it, so the second pass does not list it again.
    if (label->owner == nullptr) {
      label->owner = this;
      AddLabel(label);
    }
    return true;
  }
  if (name == "beginconnector" || name == "endconnector") {
    int32_t position = 0;
    if (!reader.IntegerValue(position)) return false;
    // The position counts in the node known as the end at this moment; one out of range clears the
    // connector without failing the load.
    if (name == "beginconnector") {
      beginConnector = connectorAt(startNode, position);
    } else {
      endConnector = connectorAt(endNode, position);
    }
    return true;
  }
  return unknownAttribute(reader);
}

bool GCluster::LoadAtr(GTextReader& reader, const std::string& name) {
  if (name == "label") {
    GLabel* label = ownedLabel(reader, this);
    if (label == nullptr) return false;
    if (label->owner == nullptr) {
      label->owner = this;
      // Assignment, not appending: a cluster read from text holds one label.
      labels = {label};
    }
    return true;
  }
  if (name == "inclusion") {
    std::vector<std::string> identifiers;
    if (!reader.Expect('=') || !reader.IdentifierList(identifiers)) return false;
    for (const std::string& identifier : identifiers) {
      GVisualDiagramObject* member = diagram->GetObjectFromID(identifier.c_str());
      // A cluster cannot contain itself, and a repeated identifier counts once. Members may be of
      // any kind, unlike the sons of a node.
      if (member != nullptr && member != this && std::find(members.begin(), members.end(), member) == members.end()) {
        members.push_back(member);
      }
    }
    return true;
  }
  if (name == "arrangement") {
    if (!reader.Expect('=') || !reader.Expect('{')) return false;
    // Starting from 0 keeps bits of an earlier reading out. "vertical ordered" gives 1 | 2 = 3;
    // "horizontal" and "unordered" stand for unset bits and clear nothing, and another word fails
    // the load.
    arrangement = 0;
    while (!reader.Follows('}')) {
      std::string word;
      if (!reader.Word(word)) return false;
      if (word == "ordered") {
        arrangement |= 2;
      } else if (word == "vertical") {
        arrangement |= 1;
      } else if (word != "unordered" && word != "horizontal") {
        return false;
      }
    }
    return reader.Expect('}');
  }
  return unknownAttribute(reader);
}

bool GBaseLabel::LoadAtr(GTextReader& reader, const std::string& name) {
  if (name == "x") return reader.IntegerValue(x);
  if (name == "y") return reader.IntegerValue(y);
  if (name == "l") return reader.IntegerValue(l);
  if (name == "h") return reader.IntegerValue(h);
  return unknownAttribute(reader);
}

// The number is a bit set, so 5 (start and left) is kept although no enumerator has that value.
bool GLabel::LoadAtr(GTextReader& reader, const std::string& name) {
  if (name != "adjustment") return GBaseLabel::LoadAtr(reader, name);
  uint8_t value = 0;
  if (!reader.Expect('=') || !reader.Byte(value)) return false;
  adjustment = static_cast<label_adj>(value);
  return true;
}

// Connectors are read by connectorBody as an attribute of their node and are no object type of the
// text, so no attribute is known here.
bool GConnector::LoadAtr(GTextReader& reader, const std::string&) { return unknownAttribute(reader); }

bool GDiagram::LoadAtr(GTextReader& reader, const std::string& name) {
  if (name == "delta") {
    // The raw number is read anew in each pass, so the adjustment below is never applied to its
    // own result.
    if (!reader.IntegerValue(delta)) return false;
    delta = evenDistance(delta);
    return true;
  }
  if (name == "smallmovedist") return reader.IntegerValue(smallMoveDist);
  if (name == "minpathbend") return reader.IntegerValue(minPathBend);
  if (name == "nicepathcount") return reader.IntegerValue(nicePathCount);
  return unknownAttribute(reader);
}
