/*
 * Ties model objects to an owner and a diagram and stores their base fields; registration climbs
 * the owner links to a diagram, whose owner holds the object table.
 */
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/mem_stream.h"
#include "plano/objects.h"

GEObject::~GEObject() {
  if (table_) table_->Forget(*this);
}

void GEObject::SetOwner(GEObject* owner) {
  owner_ = owner;
  if (classCode_ == kClassBox) static_cast<GEBox*>(this)->TakeOwnersDiagram();
}

GEDiagram* GEObject::FindDiagram() const {
  // The nearest diagram or box ends the climb, and a box answers with its stored pointer even when
  // that is null.
  for (const GEObject* o = this; o; o = o->owner_) {
    if (o->classCode_ == kClassDiagram) return static_cast<GEDiagram*>(const_cast<GEObject*>(o));
    if (o->classCode_ == kClassBox) return o->boxDiagram_;
  }
  return nullptr;
}

void GEObject::RegisterInSession() {
  if (GEDiagram* diagram = FindDiagram()) diagram->Owner().Objects().RegisterObject(*this);
}

void GEObject::SaveToStream(TSingleMemStream& stream, int32_t&) {
  stream.WriteInt32(identifier_);
  stream.WriteWideString(name_);
  stream.WriteWideString(shortName_);
}

bool GEObject::LoadFromStream(TSingleMemStream& stream) {
  return stream.ReadInt32(identifier_) && stream.ReadWideString(name_) && stream.ReadWideString(shortName_);
}

// The number stays behind: a copy keeps its own identifier_.
void GEObject::AssignTo(GEObject& target) {
  target.name_ = name_;
  target.shortName_ = shortName_;
}
