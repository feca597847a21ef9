#pragma once
// The base of every dialog window: it owns a tree of layout nodes whose nodes carry the
// window's controls, has the layout engine place them, sizes itself to the content and lays
// the content out again whenever it is resized.
#include <QDialog>

#include "formara/component_tree.h"

namespace formara {

class ScrollBars;

class ComponentTreeForm : public QDialog {
  Q_OBJECT

 public:
  explicit ComponentTreeForm(QWidget* owner);
  ~ComponentTreeForm() override;

  void setRootNode(ComponentTreeNodeClass* node, bool owns);
  ComponentTreeNodeClass* rootNode() const { return rootNode_; }
  // Lays the tree out without size limits and gives the window the content's size.
  void initialLayout();
  bool initialLayoutPending() const { return initialLayoutPending_; }
  // The size of the content the last layout gave (the scroll ranges of the window).
  QSize contentSize() const { return contentSize_; }
  void setContentSize(QSize size) { contentSize_ = size; }
  ScrollBars& scrollBars() const { return *scrollBars_; }
  // Places the content again in the present size, as after a scroll.
  void layOutInPlace();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  virtual void layoutOnResize();
  void setFitToContent(bool fit) { fitToContent_ = fit; }

 private:
  // Places the tree in the client size; a tree the engine refuses is stacked at natural sizes.
  void layOut(int width, int height);
  void resizeToContent();
  // A bar wherever the content is larger than the window, the other one then as needed.
  void showScrollBars();

  ComponentTreeNodeClass* rootNode_ = nullptr;
  bool ownsRootNode_ = false;
  bool initialLayoutPending_ = true;
  bool fitToContent_ = false;
  bool laying_ = false;
  // The window's size after the initial layout, until it is laid out or resized again.
  QSize initialLayoutSize_;
  bool shownAsLaidOut_ = false;
  QSize contentSize_;
  ScrollBars* scrollBars_;
};

// The layout engine's callback: a form takes the content size, any other control its place
// less the scroll position of its parent; a scroll box also takes its content size.
void applyComponentTreeNodeLayout(ComponentTreeNodeLayout* record);
// Natural sizes stacked from top to bottom, for a tree the engine could not lay out.
QSize stackAtNaturalSizes(const ComponentTreeNodeClass& root);

}  // namespace formara
