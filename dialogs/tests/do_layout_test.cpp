// DoLayout through its exported entry, with a recording callback.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "layout_test_trees.h"

namespace formara::layout {
namespace {

using testing::addChild;
using testing::addLeaf;
using testing::fakeControl;
using testing::layOut;
using testing::makeRoot;
using testing::Place;
using Kind = ComponentTreeNodeKind;

void print(const std::vector<Place>& places) {
  for (const Place& p : places) {
    std::printf("c%ld l%d t%d w%d h%d cw%d ch%d\n", reinterpret_cast<intptr_t>(p.control) / 16, p.left, p.top,
                p.width, p.height, p.contentWidth, p.contentHeight);
  }
}

TEST(Explore, Boxes) {
  for (int align : {-1, 0, 1}) {
    auto root = makeRoot(Kind::VerticalBox);
    root->control = fakeControl(1);
    root->horizontalAlignment = align;
    addLeaf(root.get(), 2, 100, 20)->maximumWidth = 100;
    addLeaf(root.get(), 3, 50, 30)->maximumWidth = 50;
    std::vector<Place> places;
    std::printf("align %d -> %d\n", align, layOut(root.get(), -1, -1, places));
    print(places);
    std::printf("given 300x200 -> %d\n", layOut(root.get(), 300, 200, places));
    print(places);
  }
}

TEST(Explore, Console) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  root->horizontalAlignment = -1;
  root->verticalAlignment = 0;
  addLeaf(root.get(), 2, 200, 100);
  ComponentTreeNodeClass* buttons = addChild(root.get(), Kind::HorizontalBox);
  buttons->horizontalAlignment = 1;
  addLeaf(buttons, 3, 75, 25);
  addLeaf(buttons, 4, 75, 25);
  std::vector<Place> places;
  std::printf("console natural -> %d\n", layOut(root.get(), -1, -1, places));
  print(places);
  std::printf("console 400x300 -> %d\n", layOut(root.get(), 400, 300, places));
  print(places);
}

TEST(Explore, Flow) {
  auto root = makeRoot(Kind::VerticalBox);
  root->control = fakeControl(1);
  ComponentTreeNodeClass* scroll = addChild(root.get(), Kind::VerticalScrollBox);
  scroll->control = fakeControl(2);
  scroll->scrollBarSize = 17;
  scroll->maximumWidth = 200;
  scroll->maximumHeight = 100;
  for (int i = 0; i < 5; ++i) {
    ComponentTreeNodeClass* leaf = addLeaf(scroll, 10 + i, 60, 40);
    leaf->maximumWidth = 60;
    leaf->maximumHeight = 40;
  }
  std::vector<Place> places;
  std::printf("flow -> %d\n", layOut(root.get(), 200, 100, places));
  print(places);
  std::ifstream log("my_debug.txt");
  std::string line;
  while (std::getline(log, line)) std::printf("log: %s\n", line.c_str());
}

}  // namespace
}  // namespace formara::layout
