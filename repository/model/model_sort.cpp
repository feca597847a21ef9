// Orders packages and object types before they are written: outer packages before inner ones,
// super types before subtypes, and types referenced by single-valued links before the types
// that reference them.
#include <functional>
#include <vector>

#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"

namespace {

// Selection step: at each position take the first remaining candidate that no remaining entity
// must precede; when none qualifies the position is left as it is.
template <typename T>
void SortByPrecedence(std::vector<T*>& list, const std::function<bool(T* x, T* c)>& mustPrecede) {
  size_t i = 0;
  while (i < list.size()) {
    size_t chosen = list.size();
    for (size_t c = i; c < list.size() && chosen == list.size(); ++c) {
      bool qualifies = true;
      for (size_t x = i; x < list.size() && qualifies; ++x) {
        if (x != c && mustPrecede(list[x], list[c])) qualifies = false;
      }
      if (qualifies) chosen = c;
    }
    if (chosen < list.size()) {
      T* entity = list[chosen];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen));
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), entity);
    }
    ++i;
  }
}

bool PackageMustPrecede(MyPackage* x, MyPackage* c) {
  if (!c->BelongsBelongsTo(x->id())) return false;
  if (!x->BelongsBelongsTo(c->id())) return true;
  MXXW(MessageText(13073), x->Name(), c->Name());
  return false;
}

// T references U over a link type that gives a T object one U partner at most.
bool References(MyObjType* t, const MyObjType* u) {
  for (MyObjType* level : t->TypeChain()) {
    for (const MyLinkType* l : level->linkTypes()) {
      if (l->SideObjectType2 == l->SideObjectType1 || l->SideObjectType2 == nullptr) continue;
      if (!IsSingleCardinality(l->Cardinality2) || l->Cardinality1 == myCard_One) continue;
      if (l->Cardinality1 == myCard_ZeroOrOne && l->Cardinality2 == myCard_ZeroOrOne) continue;
      if (l->SideObjectType2 == u || u->ExtendsExtends(l->SideObjectType2)) return true;
    }
  }
  return false;
}

bool ObjTypeMustPrecede(MyObjType* x, MyObjType* c) {
  if (c->ExtendsExtends(x)) return true;
  if (x->ExtendsExtends(c)) return false;
  return References(c, x) && !References(x, c);
}

}  // namespace

void MyModel::SortEntitiesByRef() {
  SortByPrecedence<MyPackage>(packages_, PackageMustPrecede);
  SortByPrecedence<MyObjType>(objTypes_, ObjTypeMustPrecede);
}
