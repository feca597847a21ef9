// An attribute of the component that raised the current dialog event, as the palette rows'
// handlers read it.
#include "main_test_kit/chain_inspector.h"
#include "support/type_dialog_tool.h"

using main_test_kit::createObject;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;
using SourceText = std::string (*)(std::string);

// Puts a single dialog event into the repository, with or without a source object, and compares
// what get_d_event_source_text, found by its name, gives back for an attribute. raise builds the
// event and sourceText makes the call, so a test raises first and reads afterwards. With no event,
// no source or no such attribute on the source, the answer is an empty text together with message
// boxes, whose answers a test lines up before the call.
class EventSourceText : public main_testing::TypeDialogTest {
 protected:
  std::string sourceText(const std::string& name) { return procedure<SourceText>("get_d_event_source_text")(name); }
  // Earlier events are removed first, so the procedure meets one event; a source of 0 passes an
  // empty link map and leaves the event without a source.
  void raise(const std::string& eventName, int32_t source) {
    removeEvents();
    const int32_t event = eventOf("D#Event", source == 0 ? std::map<std::string, int32_t>{}
                                                         : std::map<std::string, int32_t>{{"source", source}});
    setAttr(event, "info", eventName);
  }
};

// The attribute is the source's own: "text" of a combo box, "fileName" of an image.
TEST_F(EventSourceText, TheSourcesAttributeIsRead) {
  const int32_t combo = createObject("D#ComboBox");
  setAttr(combo, "text", "Line entry");
  const int32_t image = createObject("D#Image");
  setAttr(image, "fileName", "Pictures/box.bmp");
  raise("FocusLost", combo);
  EXPECT_EQ(sourceText("text"), "Line entry");
  raise("Change", image);
  EXPECT_EQ(sourceText("fileName"), "Pictures/box.bmp");
  EXPECT_EQ(main_test_kit::objectsOf("D#Event").size(), 1u) << "the event is the caller's to delete";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(EventSourceText, NoEventOrNoSourceGivesAnEmptyTextAndAMessage) {
  removeEvents();
  ui().answerMessage(platform::ButtonOk);
  EXPECT_EQ(sourceText("text"), "");
  raise("FocusLost", 0);
  ui().answerMessage(platform::ButtonOk);
  EXPECT_EQ(sourceText("text"), "");
  EXPECT_EQ(boxTexts(), (Texts{"Error in get_d_event_source_text", "Error in get_d_event_source_text"}));
}

TEST_F(EventSourceText, AnAttributeTheSourceLacksIsTheRuntimesReport) {
  const int32_t image = createObject("D#Image");
  raise("Change", image);
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  EXPECT_EQ(sourceText("text"), "");
  ASSERT_FALSE(boxTexts().empty());
  // The number of boxes is left open: at least one must appear, and whichever appear carry this
  // same text.
  for (const std::string& text : boxTexts()) EXPECT_EQ(text, "Bad Attribute ID 0.");
}

}  // namespace
