#pragma once
// Checks shared by the layout tests: the state of a whole diagram as text, so that two
// runs or a run and its rollback can be compared, and the placement rules every layout keeps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "darvik/darvik.h"

inline std::string rectText(const GRectangle& r) {
  std::ostringstream out;
  out << "{" << r.x << " " << r.y << " " << r.l << " " << r.h << "}";
  return out.str();
}

// Everything a layout run may change, in collection order.
inline std::string describe(const GDiagram& d) {
  std::ostringstream out;
  out << "style " << d.currentLayoutStyle << " nesting " << d.keepPlacement << "\n";
  for (int32_t i = 0; i < d.all->Count(); ++i) {
    const GVisualDiagramObject* object = d.all->Get(i);
    out << object->id << " #" << object->index << (object->diagram == &d ? "" : " elsewhere") << " ";
    if (object->kind == ObjectKind::node || object->kind == ObjectKind::support) {
      const auto* base = static_cast<const GBaseNode*>(object);
      out << rectText(base->rect) << " father " << (base->father ? base->father->id : "-") << " matrix "
          << base->matrixV << "," << base->matrixH;
      if (object->kind == ObjectKind::node) {
        const auto* node = static_cast<const GNode*>(object);
        out << " content " << node->nRect.l << "x" << node->nRect.h << " sons";
        for (const GBaseNode* son : node->sons) out << " " << son->id;
      }
    } else if (object->kind == ObjectKind::path) {
      const auto* path = static_cast<const GPath*>(object);
      for (const GPoint& p : path->points) out << "(" << p.x << "," << p.y << ")";
    } else if (object->kind == ObjectKind::label) {
      out << object->BoundingRect().x << "," << object->BoundingRect().y;
    }
    out << "\n";
  }
  for (TmyCollection* list : {d.nodes, d.pathList, d.labelList, d.supports}) {
    for (int32_t i = 0; i < list->Count(); ++i) out << list->Get(i)->id << " ";
    out << "\n";
  }
  return out.str();
}

inline bool overlap(const GRectangle& a, const GRectangle& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Every object belongs to the diagram and every typed list numbers its objects by position.
inline void expectObjectsBack(const GDiagram& d, int32_t objectCount) {
  EXPECT_EQ(d.all->Count(), objectCount);
  for (TmyCollection* list : {d.nodes, d.pathList, d.labelList, d.supports}) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      EXPECT_EQ(list->Get(i)->index, i);
      EXPECT_EQ(list->Get(i)->diagram, &d);
      EXPECT_GE(d.all->IndexOf(list->Get(i)), 0);
    }
  }
}

// Siblings (top-level nodes, or sons of one node) keep apart; every node has at least its
// requested size (the normalisation widens a node for many path ends); sons lie inside their
// father.
inline void expectPlacementRules(const GDiagram& d) {
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const auto* a = static_cast<const GNode*>(d.nodes->Get(i));
    SCOPED_TRACE("node " + a->id + " " + rectText(a->rect));
    EXPECT_GE(a->rect.l, a->minRect.l);
    EXPECT_GE(a->rect.h, a->minRect.h);
    if (a->father != nullptr) {
      const GRectangle& f = a->father->rect;
      EXPECT_TRUE(f.x <= a->rect.x && a->rect.Right() <= f.Right() && f.y <= a->rect.y && a->rect.Bottom() <= f.Bottom())
          << "outside its father " << rectText(f);
    }
    for (int32_t j = i + 1; j < d.nodes->Count(); ++j) {
      const auto* b = static_cast<const GNode*>(d.nodes->Get(j));
      if (a->father == b->father) {
        EXPECT_FALSE(overlap(a->rect, b->rect)) << "overlaps " << b->id << rectText(b->rect);
      }
    }
  }
}

// Every path has a route from its start to its end.
inline void expectPathsRouted(const GDiagram& d) {
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(d.pathList->Get(i));
    EXPECT_GE(path->GetPointCount(), 2) << "path " << path->id;
  }
}
