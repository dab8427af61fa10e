/*
 * Tests the interface from pointer and keys down to batches and glyphs. The upper tests build
 * controls with the kit, send input through the driver and read what the handlers wrote to a
 * shared log. Others collect display lists, or drive a painter or atlas of their own, so that
 * nothing the running frame has already rasterised affects the result. Many changes take hold only
 * when a frame runs, so where a test calls for a frame, and where it leaves one out, is part of
 * what it checks.
 */
#include "engine/anim/skeleton.h"
#include "engine/io/json.h"
#include "engine/stage/camera.h"
#include "engine/ui/display_list.h"
#include "engine/ui/input.h"
#include "engine/ui/painter.h"
#include "engine/ui/rasterizer.h"
#include "scenes/kit/kit.h"
#include "support/driver_fixture.h"

namespace tavora {
namespace {

using testing::ElementsAre;

// Gives each test a fresh screen and an empty log. `heard` collects names in the order of events,
// so a test can check order and absence as well as presence.
class Interface : public EngineTest {
 protected:
  Node& screen = kit::Screen(Scene(), "Screen");
  std::vector<std::string> heard;

  kit::Part<Button> Target(Node& parent, const std::string& name) {
    const auto button = kit::Box(parent, name, {300, 200}).With<Button>();
    // The name is captured by value because the subscription outlives this call; the log is
    // reached through the fixture.
    button->onClick.Subscribe(*button, [this, name] { heard.push_back(name); });
    return button;
  }
};

// A draggable that is also a drop target, so one type can play both sides of a drag. It writes to
// the test's log by reference, and the log must therefore outlive the node.
struct Piece : Component, IDragHandler, IDropHandler, IPointerHoverHandler {
  explicit Piece(std::vector<std::string>& heard) : heard(heard) {}
  void Note(const char* event) { heard.push_back(GetNode().name + " " + event); }
  void OnBeginDrag(const PointerEvent&) override {
    Note("begin");
    // Without this the dragged piece would stay under the pointer and hide the target it is
    // dropped on. It is not turned back on, so a later press where a lies over b still reaches b.
    GetNode().blocksRaycasts = false;
  }
  void OnDrag(const PointerEvent& event) override { GetNode().SetPosition(event.WorldPosition()); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent&) override { Note("drop"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  std::vector<std::string>& heard;
};

TEST_F(Interface, ADragFollowsThePointerWhereverTheCameraIsAndEndsWhenFocusIsLost) {
  Node& camera = Scene().AddChild("Camera");
  camera.Add<Camera>().SetOrthographicSize(5);
  // With the camera moved off the origin, screen and world coordinates no longer line up, and a
  // drag that mixed them would put the piece in the wrong place.
  camera.SetPosition({30, -7});
  const auto a = kit::Box(screen, "a", Vec2{200}).Pin(kit::kLeft).With<Piece>(heard);
  const auto b = kit::Box(screen, "b", Vec2{200}).Pin(kit::kRight).With<Piece>(heard);
  CatchPointer(a);
  CatchPointer(b);
  a.node.SetAsLastSibling();
  a.CenterOn(kit::kLeft, {100, 0});

  driver->Drag("a", "b");
  // The exit follows the begin because the piece stops blocking raycasts there. The target hears
  // its drop before the dragged piece hears the end.
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre("a enter", "a begin", "a exit", "b enter", "b drop", "a end", "b exit"));
  EXPECT_LT(glm::distance(Driver::CenterOf(a), Driver::CenterOf(b)), 0.1f);

  driver->Down(Driver::CenterOf(b));
  driver->Move({500, 500});
  // Losing focus ends the drag with the pointer still down, so an end is heard and no drop.
  driver->Pause();
  EXPECT_THAT(heard, ElementsAre("b enter", "b begin", "b exit", "b end"));
}

TEST_F(Interface, ACanvasLiftsAButtonAboveALaterShade) {
  const auto button = Target(screen, "button");
  kit::Shade(kit::Screen(Scene(), "Overlay", 200), "Shade");
  EXPECT_FALSE(driver->CanTap("button"));
  // 219 outranks the overlay's 200, which lifts the button alone and not the rest of its screen.
  // Once the canvas is gone the button falls back beneath the shade, so only the one tap is heard.
  Canvas& lift = button.node.Add<Canvas>(219);
  driver->Tap("button");
  lift.DestroyComponent();
  driver->Frame();
  EXPECT_FALSE(driver->CanTap("button"));
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Interface, AGraphicsSlotEmptiesAsItsGraphicGoesButNotAsAnOlderOneDoes) {
  Node& node = screen.AddChild("node");
  HitArea& older = node.Add<HitArea>();
  HitArea& newer = node.Add<HitArea>();
  // The slot already points at the newer area, so the older one must clear it on leaving only if
  // it is still the one held there.
  older.DestroyComponent();
  driver->Frame();
  EXPECT_EQ(node.graphic.Get(), &newer);
  newer.DestroyComponent();
  driver->Frame();
  EXPECT_FALSE(node.graphic);
  // Reaching through the emptied slot throws instead of following a null pointer.
  EXPECT_THROW(node.graphic->raycastTarget = true, std::logic_error);
}

// A list kept from frame to frame must follow every change of the tree, as one collected afresh does.
TEST_F(Interface, AKeptDisplayListFollowsEveryChangeOfTheTree) {
  const auto names = [](auto&& collected) {
    std::vector<std::string> all;
    for (const Displayed& shown : collected) all.push_back(shown.node->Path());
    return all;
  };
  Node& a = screen.AddChild("a");
  Node& b = screen.AddChild("b");
  a.AddChild("a1");
  DisplayList kept;
  kept.Collect();
  // The changes build on one another and must run in this order: the first adds the b1 that the
  // last destroys, and a has to be active again before its child is moved.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a child added", [&] { b.AddChild("b1"); }},
      {"a node switched off", [&] { a.SetActive(false); }},
      {"and on again", [&] { a.SetActive(true); }},
      {"a node moved among its siblings", [&] { b.SetAsFirstSibling(); }},
      {"a node moved to another parent", [&] { a.Find("a1")->SetParent(b); }},
      {"a node destroyed",
       [&] {
         b.Find("b1")->Destroy();
         // Destruction waits for the end of the frame, so without this both lists would still show
         // b1.
         driver->Frame();
       }},
  };
  for (const auto& [change, make] : changes) {
    make();
    // A new list has nothing remembered, so its answer is the reference for the kept one.
    DisplayList fresh;
    EXPECT_EQ(names(kept.Collect()), names(fresh.Collect())) << "after " << change;
  }
}

TEST_F(Interface, AListClipsScrollsCoastsAndSpringsBackWithoutClicking) {
  const auto list = kit::ScrollList(screen, "List", 0).Size(400, 600);
  for (int i = 0; i < 10; ++i) Target(*list->content, fmt::format("row{}", i));
  driver->Frame();
  // Rows are 200 tall in a window of 600, so three fit and row5 lies far below them.
  EXPECT_EQ(driver->Find("row5"), nullptr);

  // Dragging up by one row scrolls about 200. The offset is read at the release, so whatever is
  // added during the wait is coasting.
  driver->Drag("row2", "row1");
  const float released = list->Offset();
  driver->Wait(3);
  EXPECT_NEAR(released, 200, 30);
  EXPECT_GT(list->Offset(), released + 100);

  // The wheel has to bring row0 back into the window, because the next drag takes hold of it.
  // Pulling it down from the top gives a negative offset, which then springs back to exactly 0.
  Input().Wheel(Screen().size / 2.0f, 100);
  driver->Frame();
  driver->Drag("row0", "row2");
  EXPECT_LT(list->Offset(), 0);
  driver->Wait(1);
  EXPECT_EQ(list->Offset(), 0);
  // Each drag began and ended on a button, yet none may count as a click; the plain tap below
  // shows that the rows do still answer.
  EXPECT_THAT(heard, testing::IsEmpty());
  driver->Tap("row1");
  EXPECT_THAT(heard, ElementsAre("row1"));
}

// Items well beyond a strip's window are neither drawn nor tapped, with all under them, and their loops hold still;
// they come back the moment that they scroll, move or switch into reach.
TEST_F(Interface, AStripLeavesOutTheItemsWellBeyondItsWindow) {
  const auto strip = kit::ScrollStrip(screen, "Strip", 0).Size(600, 200);
  std::vector<Node*> inner;
  for (int i = 0; i < 10; ++i) {
    Node& item = kit::Box(*strip->content, fmt::format("item{}", i), {300, 200}).node;
    inner.push_back(&item.AddChild("inner"));
    inner.back()->Add<HitArea>();
    auto& rig = item.Add<Skeleton>();
    rig.AddState("spin", Clip(1).Loop().Rotate(*inner.back(), {{0, 0}, {1, 90}}));
    rig.SetAnimation("spin", true);
  }
  // Collects without running a frame, so the answer reflects a change to the strip or its items at
  // once.
  const auto shown = [&] {
    std::vector<int> items;
    DisplayList display;
    for (const Displayed& each : display.Collect())
      for (int i = 0; i < 10; ++i)
        if (each.node == inner[i]) items.push_back(i);
    return items;
  };
  driver->Wait(0.1);
  // Both readings fall in the first one-second turn, at roughly 0.1 and 0.6 seconds, so the loop's
  // return to 0 cannot hide the growth of item 0.
  const float held = inner[5]->pose.rotation, turned = inner[0]->pose.rotation;
  driver->Wait(0.5);
  // The window holds two items; the third lies within the margin that it keeps.
  EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
  EXPECT_GT(inner[0]->pose.rotation, turned);
  EXPECT_EQ(inner[5]->pose.rotation, held);

  strip->SetOffset(strip->OffsetOf(*inner[5]->Parent()));
  // Items 5 and 6 fill the window, and the margin adds one on either side, 4 and 7.
  EXPECT_THAT(shown(), ElementsAre(4, 5, 6, 7));
  driver->Frame();
  EXPECT_GT(inner[5]->pose.rotation, 0);
  EXPECT_TRUE(driver->CanTap("item5/inner"));

  // Once it hangs on the screen itself, item 9 is beyond the strip's reach and is drawn after the
  // strip's items. Item 0 shows again as soon as it is switched back on, although the strip has
  // scrolled away from it.
  inner[9]->Parent()->SetParent(screen);
  inner[0]->Parent()->SetActive(false);
  driver->Frame();
  inner[0]->Parent()->SetActive(true);
  EXPECT_THAT(shown(), ElementsAre(0, 4, 5, 6, 7, 9));
  strip->SetEnabled(false);
  EXPECT_EQ(shown().size(), 10u);
  strip->SetOffset(0);
  EXPECT_EQ(shown().size(), 10u) << "a view that is off hides nothing";
}

// What lies out of sight catches up on its layout every few frames, and at once as it comes back into sight.
TEST_F(Interface, AStripLaysOutTheItemsOutOfSightOnlyEveryFewFrames) {
  const auto strip = kit::ScrollStrip(screen, "Strip", 0).Size(600, 200);
  std::vector<Text*> labels;
  for (int i = 0; i < 10; ++i)
    labels.push_back(&*kit::Label(kit::Row(*strip->content, fmt::format("item{}", i)), "Label", kit::kBody, "a label"));
  Node& far = *labels[8]->GetNode().Parent();
  driver->Wait(0.1);
  ASSERT_TRUE(far.outOfSight);
  const float narrow = far.Size().x;
  while (Time().frame % kOutOfSightLayoutFrames != 0) driver->Frame();

  // The loop above stops at a frame that divides evenly, so a whole round lies ahead. One frame
  // shows that the item waits, and the rest of the round, one fewer than the constant, must bring
  // its new width.
  labels[8]->SetText("a label that has grown longer");
  driver->Frame();
  EXPECT_EQ(far.Size().x, narrow) << "an item out of sight waits";
  for (int frame = 1; frame < kOutOfSightLayoutFrames; ++frame) driver->Frame();
  const float wide = far.Size().x;
  EXPECT_GT(wide, narrow) << "but never for longer than the frames that it is allowed";
  // Centres of neighbours lie half of each width apart, so the item must have been placed anew as
  // well as widened.
  EXPECT_EQ(far.LocalPosition().x, labels[7]->GetNode().Parent()->LocalPosition().x + narrow / 2 + wide / 2);

  labels[9]->SetText("another label that has grown");
  strip->SetOffset(strip->OffsetOf(*labels[9]->GetNode().Parent()));
  driver->Frame();
  EXPECT_GT(labels[9]->GetNode().Parent()->Size().x, narrow) << "an item that comes into sight is laid out at once";
}

TEST_F(Interface, SlidersSwitchesAndTextFieldsTakeTheirInput) {
  const auto column = kit::Column(screen, "Column").Width(800);
  const auto slider = kit::SliderBar(column, "Slider", 600);
  const auto toggle = kit::Switch(column, "Switch");
  const auto field = kit::TextField(column, "Field", "txt_ok", 600);
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  driver->Frame();
  // The tap lands in the middle of the bar, which is 5 on a scale of 0 to 10.
  driver->Tap("Slider");
  driver->Tap("Field");
  driver->Type("crêpé");
  // Removes a whole character, though é takes two bytes in UTF-8.
  driver->Key("Backspace");
  EXPECT_EQ(field->GetText(), "crêp");
  // Keys that a quick typist presses within one frame count in the order they came.
  Input().PressKey("Backspace");
  // From crêp the keys give crê, crêe, crê, cr and crê. Handling all the typing before or after
  // all the deletions would end in another text.
  Input().Type("e");
  Input().PressKey("Backspace");
  Input().PressKey("Backspace");
  Input().Type("ê");
  driver->Frame();
  EXPECT_EQ(field->GetText(), "crê");
  driver->Tap("Switch");
  // Tapping the switch took the focus from the field, so this text goes nowhere.
  driver->Type("lost");
  EXPECT_EQ(slider->Value(), 5);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(field->GetText(), "crê");
}

TEST_F(Interface, TextWrapsBetweenWordsOrIdeographsAndShrinksToItsBox) {
  struct Case {
    const char* text;
    size_t lines;
  };
  std::vector<TextLine> lines;
  for (const Case& c :
       {Case{"baking warming serving", 3}, {"a\nb", 2}, {"面包面包面包面包面", 3}, {"<color=#FF0000>red</color>", 1}}) {
    // The nine ideographs have no spaces and still make three lines, so they may break between any
    // two. The colour tag takes no room, or the last case would not fit on one line.
    EXPECT_TRUE(BreakLines(ShapeText(c.text), 4.9f, lines)) << c.text;
    EXPECT_EQ(lines.size(), c.lines) << c.text;
  }
  // The lone < is kept as a character while both tags vanish: six characters up to the last space,
  // and then the g.
  EXPECT_EQ(ShapeText("1 < 2 <color=#00FF00>g</color>").size(), 7u);

  const auto box = kit::Label(screen, "Box", kit::kBody, "Donaudampfschifffahrt").Size(300, 200);
  const auto line = kit::Label(kit::Row(screen, "Row").Width(300), "Line", kit::kBody, "Donau Dampf Schiff Fahrt");
  driver->Frame();
  EXPECT_LT(box->Shrinkage(), 0.8f) << "a word shrinks rather than breaks";
  EXPECT_NEAR(line.node.Size().x, 300, 0.1f);
}

TEST_F(Interface, AShapeJoinsAnEarlierBatchOfItsPageOnlyWhenNothingSinceLiesUnderIt) {
  struct Shape {
    int page;
    float left;
    bool clipped = false;
  };
  struct Case {
    std::vector<Shape> shapes;
    /// Each batch's page and the left edges of its shapes, in the order drawn.
    std::vector<std::pair<int, std::vector<float>>> batches;
  };
  // Shapes are 10 wide, so those 5 apart overlap and those 20 apart do not.
  const Case cases[] = {
      {{{0, 0}, {1, 20}, {0, 40}}, {{0, {0, 40}}, {1, {20}}}},
      {{{0, 0}, {1, 20}, {0, 25}}, {{0, {0}}, {1, {20}}, {0, {25}}}},
      {{{0, 0}, {1, 20}, {0, 40}, {1, 45}}, {{0, {0, 40}}, {1, {20, 45}}}},
      // Between the shapes of a later batch, though within their span.
      {{{0, 0}, {1, 20}, {1, 60}, {0, 40}}, {{0, {0, 40}}, {1, {20, 60}}}},
      {{{0, 0}, {0, 20, true}, {0, 40}}, {{0, {0, 40}}, {0, {20}}}},
  };
  Painter painter(Service<Rasterizer>());
  // In the first case the shape at 40 clears the one at 20 and joins the batch at 0. In the second
  // the shape at 25 overlaps 20 to 30, so joining would draw it underneath, and it opens a third
  // batch.
  for (const Case& c : cases) {
    painter.Begin(Screen().size);
    for (const Shape& shape : c.shapes) {
      // A batch has one clip, so the last case gets two batches although all its shapes share a
      // page.
      painter.clip = shape.clipped ? Rect{Vec2{0}, Vec2{100}} : Rect{Vec2{0}, Screen().size};
      painter.Quad(shape.page, {Vec2{0}, Vec2{1}}, {{shape.left, 0}, {shape.left + 10, 10}}, Color{1, 1, 1, 1});
    }
    painter.End();
    std::vector<std::pair<int, std::vector<float>>> batches;
    for (const Batch& batch : painter.list.batches) {
      // Binds to the element just added, so the pushes below fill it in place.
      auto& [page, lefts] = batches.emplace_back(batch.page, std::vector<float>{});
      // Each quad is two triangles, the first of which starts at its first corner.
      for (int index = 0; index < batch.indexCount; index += 6)
        lefts.push_back(painter.list.vertices[painter.list.indices[batch.firstIndex + index]].position.x);
    }
    EXPECT_EQ(batches, c.batches) << "case " << &c - cases;
  }
}

TEST_F(Interface, PicturesBeyondAFramesRasterisingWaitForTheNextFrame) {
  Atlas atlas(Service<Rasterizer>());
  // Next to nothing, yet the first picture asked for in a frame is still made; whatever follows it
  // is over the budget.
  atlas.rasterBudget = 1e-9;
  const Picture &first = Pictures().Get("window_icon"), &second = Pictures().Get("pill");
  atlas.StartFrame();
  EXPECT_FALSE(atlas.Picture(first, 1, false).covers.Empty());
  EXPECT_TRUE(atlas.Picture(second, 1, false).covers.Empty()) << "over the budget";
  EXPECT_FALSE(atlas.Picture(first, 2, false).covers.Empty()) << "another size stands in";
  // Starting a frame renews the budget, and now the second picture is the first to ask.
  atlas.StartFrame();
  EXPECT_FALSE(atlas.Picture(second, 1, false).covers.Empty());
}

TEST_F(Interface, AMemoKeepsAPicturesRegionOnlyWhileTheAtlasHoldsIt) {
  Atlas atlas(Service<Rasterizer>());
  atlas.rasterBudget = 1e-9;
  const Picture &first = Pictures().Get("window_icon"), &second = Pictures().Get("pill"),
                &third = Pictures().Get("button_close");
  RasterMemo memo;
  atlas.StartFrame();
  atlas.Picture(first, 1, false);
  // This empty answer must not enter the memo, or the picture would stay missing in the frames
  // after.
  EXPECT_TRUE(atlas.Picture(second, 1, false, &memo).covers.Empty()) << "over the budget";
  atlas.StartFrame();
  const AtlasRegion kept = atlas.Picture(second, 1, false, &memo);
  EXPECT_FALSE(kept.covers.Empty()) << "a stand-in is not kept";
  EXPECT_EQ(atlas.Picture(second, 1, false, &memo).uv, atlas.Picture(second, 1, false).uv);
  atlas.Clear();
  atlas.StartFrame();
  // Spends the new frame's budget on another picture, so the second could be answered only from
  // the memo. An empty region therefore proves that clearing the atlas made the memo void.
  atlas.Picture(third, 1, false);
  EXPECT_TRUE(atlas.Picture(second, 1, false, &memo).covers.Empty()) << "a fresh start forgets what was kept";
}

TEST_F(Interface, PicturesPaintedAheadRasteriseMeanwhileAndServeTheFrameAfter) {
  const Picture &picture = Pictures().Get("window_icon"), &other = Pictures().Get("pill");
  Atlas atlas(Service<Rasterizer>()), usual(Service<Rasterizer>());
  // While this is set, a request starts the rasterising but answers with an empty region and
  // queues no upload.
  atlas.ahead = true;
  atlas.StartFrame();
  EXPECT_TRUE(atlas.Picture(picture, 1, false).covers.Empty()) << "stays out of the frame painted ahead";
  EXPECT_TRUE(atlas.uploads.empty());

  atlas.ahead = false;
  atlas.rasterBudget = 1e-9;
  atlas.StartFrame();
  // Uses up the budget, so the next picture can only come from the raster made ahead.
  EXPECT_FALSE(atlas.Picture(other, 1, false).covers.Empty());
  // Over the frame's budget, but already paid for; and drawn a little smaller, which the same raster serves.
  const AtlasRegion started = atlas.Picture(picture, 0.7f, false);
  // The plain atlas takes the same two pictures in the same order, so equal pages, regions and
  // pixels show that painting ahead changes when the work is done and not what comes out.
  usual.Picture(other, 1, false);
  const AtlasRegion made = usual.Picture(picture, 1, false);
  EXPECT_EQ(started.page, made.page);
  EXPECT_EQ(started.uv, made.uv);
  EXPECT_EQ(started.covers, made.covers);
  ASSERT_EQ(atlas.uploads.size(), usual.uploads.size());
  EXPECT_EQ(atlas.uploads.back().bitmap.pixels, usual.uploads.back().bitmap.pixels);
  EXPECT_EQ(atlas.Picture(picture, 1, false).uv, started.uv) << "kept";
}

TEST_F(Interface, ATextWaitsForItsLastGlyphAndAgainOnceTheAtlasStartsAfresh) {
  kit::Label(screen, "Label", kit::kHeading, "Tavora");
  driver->Frame();
  Painter painter(Service<Rasterizer>());
  painter.atlas.rasterBudget = 1e-9;
  DisplayList display;
  std::vector<size_t> vertices;
  // The word has five different glyphs, as its a comes twice, so twelve paints at one glyph each
  // are more than enough.
  for (int frame = 0; frame < 12; ++frame) {
    display.Paint(painter);
    vertices.push_back(painter.list.vertices.size());
  }
  ASSERT_EQ(vertices.front(), 0u) << "one glyph a frame";
  ASSERT_GT(vertices.back(), 0u);
  // The assertion above makes sure that a count over zero exists. From there on each count must
  // equal the last, so no paint shows half a word.
  const auto firstShown = std::ranges::find_if(vertices, [](size_t count) { return count > 0; });
  EXPECT_TRUE(std::all_of(firstShown, vertices.end(), [&](size_t count) { return count == vertices.back(); }))
      << "the text appears whole";

  painter.atlas.Clear();
  // A single paint can restore only one of the five glyphs, so the text has to vanish whole and
  // not draw from regions that are gone.
  display.Paint(painter);
  EXPECT_EQ(painter.list.vertices.size(), 0u) << "its glyphs left with the atlas's pages";
}

TEST_F(Interface, TheFontsHaveEveryCharacterOfEveryLanguage) {
  for (const Language& language : Localization::Languages()) {
    const std::string file = fmt::format("texts/{}.json", language.code);
    // Goes through the decoded characters and not the bytes, so a letter of several bytes is
    // looked up once. A line break needs no glyph because it only ends a line.
    for (const auto& [key, text] : json::Parse<std::map<std::string, std::string>>(Assets().Read(file).value()))
      for (const char32_t character : DecodeUtf8(text))
        EXPECT_TRUE(character == U'\n' || Service<Rasterizer>().HasGlyph(character))
            << file << ": " << key << " uses " << EncodeUtf8({&character, 1});
  }
}

}  // namespace
}  // namespace tavora
