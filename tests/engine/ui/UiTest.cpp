/*
 * Sends pointer, key and text events to UI controls and checks which of them react, and compares
 * layout results with rectangles worked out by hand. The UiTest fixture sets a 540 x 960 screen
 * and a canvas, tests add controls through UiBuilder, and events go in through ui.events(), which
 * picks the element under the point. The UiLayout tests need no events and so make only a Game.
 * Screen size is set through a static call, so the test that changes it sets it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// One per button, so a test can tell who received an event. The three counters are summed where a
// button must have seen nothing at all, not even a press.
struct Counts {
    int down = 0, up = 0, click = 0;
};

class UiTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the game and the UI system exist before the canvas.
    // This screen is half of 1080 x 1920 both ways, so canvas units are drawn at scale 0.5.
    void SetUp() override {
        Screen::SetSize(540, 960);
        canvas = UiBuilder::CreateCanvas("Canvas");
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Counts* c) {
        Button* b = UiBuilder::CreateButton(name, parent, name);
        // At scale 0.5 this is 200 x 100 pixels. Buttons made here are left in the same place, so
        // two of them overlap fully at centre.
        UiBuilder::Rect(b->gameObject())->sizeDelta = {400, 200};
        // The listeners keep the pointer, so the caller's Counts must live as long as events can
        // reach the button.
        b->onPointerDown.AddListener([c] { ++c->down; });
        b->onPointerUp.AddListener([c] { ++c->up; });
        b->onClick.AddListener([c] { ++c->click; });
        return b;
    }
    Game game;
    // Built from game, so it has to be declared after it.
    UiSystem ui{game};
    GameObject* canvas = nullptr;
    const Vector2 centre{270, 480};
};

TEST_F(UiTest, TopMostElementTakesThePointer) {
    Counts below, above;
    MakeButton("Below", canvas, &below);
    MakeButton("Above", canvas, &above);  // later sibling: drawn over the first
    EXPECT_TRUE(ui.events().Click(centre));
    EXPECT_EQ(above.click, 1);
    EXPECT_EQ(below.down + below.up + below.click, 0);

    // Moving the lower one to the end of the siblings puts it on top.
    GameObject::Find("Below")->transform().SetAsLastSibling();
    ui.events().Click(centre);
    EXPECT_EQ(below.click, 1);
    EXPECT_EQ(above.click, 1);

    // A canvas with a higher sorting order is above both.
    Counts overlay;
    GameObject* top = UiBuilder::CreateCanvas("Top", 5);
    MakeButton("OnTop", top, &overlay);
    // ClickByName clicks at the element's place and does not call the element directly: OnTop
    // takes the click, so the result is false while overlay.click rises to 1.
    EXPECT_TRUE(ui.events().ClickByName("Below") == false);
    EXPECT_EQ(overlay.click, 1);
}

TEST_F(UiTest, RaycastCoverBlocksAndClearCoverDoesNot) {
    Counts c;
    MakeButton("Button", canvas, &c);
    Image* cover = UiBuilder::CreateImage("Cover", canvas, Color{0, 0, 0, 0.5f});
    // Fills the canvas, and as the later sibling it lies over the button.
    UiBuilder::Rect(cover->gameObject())->Stretch();
    EXPECT_FALSE(ui.events().ClickByName("Button"));
    EXPECT_EQ(c.down + c.up + c.click, 0);

    cover->raycastTarget = false;
    EXPECT_TRUE(ui.events().ClickByName("Button"));
    EXPECT_EQ(c.click, 1);

    // Switched on again so that only being inactive can explain why the next click gets through.
    cover->raycastTarget = true;
    cover->gameObject()->SetActive(false);  // a hidden cover blocks nothing
    EXPECT_TRUE(ui.events().ClickByName("Button"));
    EXPECT_EQ(c.click, 2);
}

TEST_F(UiTest, NonInteractableButtonTakesNothingAndStillCoversWhatIsBelow) {
    Counts below, b;
    MakeButton("Below", canvas, &below);
    Button* button = MakeButton("Button", canvas, &b);
    button->SetInteractable(false);
    ui.events().PointerDown(1, centre);
    ui.events().PointerUp(1, centre);
    EXPECT_EQ(b.down + b.up + b.click, 0);
    // The disabled button absorbs the press; it is not handed down to the one below.
    EXPECT_EQ(below.down + below.up + below.click, 0);
    // The same click now works, which shows that the zeros above came from the flag and not from a
    // missed position.
    button->SetInteractable(true);
    ui.events().Click(centre);
    EXPECT_EQ(b.down, 1);
    EXPECT_EQ(b.up, 1);
    EXPECT_EQ(b.click, 1);
}

TEST_F(UiTest, ReleasingOutsideTheButtonIsNoClick) {
    Counts c;
    MakeButton("Button", canvas, &c);
    ui.events().PointerDown(1, centre);
    // The button covers x 170 to 370, so this point is outside. The release still goes to the
    // button that was pressed, but a click also needs the pointer to be over it.
    ui.events().PointerUp(1, {10, 10});
    EXPECT_EQ(c.down, 1);
    EXPECT_EQ(c.up, 1);
    EXPECT_EQ(c.click, 0);
}

TEST(UiLayout, AnchoredRectsFollowTheScreenSize) {
    Game game;
    GameObject* canvas = UiBuilder::CreateCanvas("Canvas");
    // Scale is width / 1080. At 540 x 1200 that is 0.5, which makes the canvas 1200 / 0.5 = 2400
    // units high.
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = 0.0f;  // width decides the scale
    GameObject* bar = UiBuilder::CreateRect("Bar", canvas);
    auto* rt = UiBuilder::Rect(bar);
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // sizeDelta is added to the span between the anchors: 1080 - 40 = 1040 wide, while the height
    // is a plain 200 because both anchors have y 1.
    rt->sizeDelta = {-40, 200};  // 20 units in from each side, 200 tall
    // The pivot is on the top edge and y points up, so on 1920 the bar spans 1870 down to 1670,
    // the 1920 - 250 in the table.
    rt->anchoredPosition = {0, -50};
    GameObject* box = UiBuilder::CreateRect("Box", bar, {100, 60});
    auto* brt = UiBuilder::Rect(box);
    // The expected left edge, 1060 - 10 - 100 = 950, holds only with the pivot in that corner too;
    // a centred pivot would give 1000.
    brt->SetAnchor({1, 0}, {1, 0});  // bottom-right corner of the bar
    brt->anchoredPosition = {-10, 10};

    struct Case {
        int w, h;
        Rect bar, box;  // screen pixels
    };
    // 1080 x 1920 is the reference (scale 1); 540 x 1200 has scale 0.5 and a taller canvas.
    const std::vector<Case> cases = {
        {1080, 1920, {20, 1920 - 250, 1040, 200}, {1080 - 20 - 10 - 100, 1670 + 10, 100, 60}},
        {540, 1200, {10, 1200 - 125, 520, 100}, {(1060 - 10 - 100) * 0.5f, (2400 - 250 + 10) * 0.5f, 50, 30}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // Read straight after SetSize with no frame run in between, so the rectangles must follow
        // the current screen size at once.
        Rect b = rt->screenRect(), x = brt->screenRect();
        EXPECT_FLOAT_EQ(b.x, c.bar.x) << c.w;
        EXPECT_FLOAT_EQ(b.y, c.bar.y) << c.w;
        EXPECT_FLOAT_EQ(b.width, c.bar.width) << c.w;
        EXPECT_FLOAT_EQ(b.height, c.bar.height) << c.w;
        EXPECT_FLOAT_EQ(x.x, c.box.x) << c.w;
        EXPECT_FLOAT_EQ(x.y, c.box.y) << c.w;
        EXPECT_FLOAT_EQ(x.width, c.box.width) << c.w;
    }
    // Back to the size that the fixture uses.
    Screen::SetSize(540, 960);
}

TEST(UiLayout, GridRowsAndHeight) {
    Game game;
    GameObject* canvas = UiBuilder::CreateCanvas("Canvas");
    struct Case {
        GridLayout::Constraint constraint;
        int count;
        int children;
        int rows;
        float height;
    };
    using C = GridLayout::Constraint;
    // Cells 100 x 50, spacing 10, padding 5 top and 7 bottom, width 340 (3 columns fit).
    const std::vector<Case> cases = {
        {C::FixedColumnCount, 2, 5, 3, 5 + 7 + 3 * 50 + 2 * 10},
        {C::FixedColumnCount, 0, 3, 3, 5 + 7 + 3 * 50 + 2 * 10},  // count 0 acts as 1
        {C::FixedRowCount, 2, 5, 2, 5 + 7 + 2 * 50 + 10},
        {C::Flexible, 0, 7, 3, 5 + 7 + 3 * 50 + 2 * 10},
        {C::FixedColumnCount, 3, 0, 0, 5 + 7},
    };
    for (const Case& c : cases) {
        // Three columns take 3 * 100 + 2 * 10 = 320 of the 340; a fourth would need 430. The
        // height of 10 matches no case, so a right result can only come from fitHeight.
        GameObject* g = UiBuilder::CreateRect("Grid", canvas, {340, 10});
        auto* grid = g->AddComponent<GridLayout>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->padding = {0, 0, 5, 7};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->fitHeight = true;
        for (int i = 0; i < c.children; ++i) UiBuilder::CreateRect("Cell" + std::to_string(i), g);
        // The case without children shows this best: counting this one would give 1 row and a
        // height of 62 instead of 0 and 12.
        UiBuilder::CreateRect("Hidden", g)->SetActive(false);  // inactive children take no cell
        // Lays the grid out now, so the sizes can be read without running a frame.
        grid->Apply();
        // Rows are rounded up: 5 children in 2 columns need 3, and 7 in the 3 columns that fit
        // also need 3.
        EXPECT_EQ(grid->rows(), c.rows) << c.children;
        EXPECT_FLOAT_EQ(UiBuilder::Rect(g)->size().y, c.height) << c.children;
        // The case with count 0 has a single column, where the second child sits below the first.
        if (c.children >= 2 && grid->columns() >= 2) {
            // The second child is right of the first, on the same row.
            Rect a = UiBuilder::Rect(g->transform().GetChild(0)->gameObject())->canvasRect();
            Rect b = UiBuilder::Rect(g->transform().GetChild(1)->gameObject())->canvasRect();
            // One cell plus one gap, 100 + 10. canvasRect is in canvas units, so the screen's
            // scale does not enter.
            EXPECT_FLOAT_EQ(b.x - a.x, 110);
            EXPECT_FLOAT_EQ(a.y, b.y);
        }
        GameObject::Destroy(g);
        game.RunFrames(1);
    }
}

TEST_F(UiTest, ControlsNotifyAndSetWithoutNotify) {
    Slider* s = UiBuilder::CreateSlider("Slider", canvas, {400, 40});
    std::vector<float> values;
    s->onValueChanged.AddListener([&values](float v) { values.push_back(v); });
    s->SetValueWithoutNotify(0.25f);
    // The list has to be empty here, so that the single entry checked below can only come from the
    // click.
    EXPECT_TRUE(values.empty());
    Rect r = UiBuilder::Rect(s->gameObject())->screenRect();
    // Events take screen pixels, hence screenRect. Three quarters along the width should set the
    // value to 0.75.
    ui.events().Click({r.x + r.width * 0.75f, r.y + r.height * 0.5f});
    // Press and release together give one notification. ASSERT stops the test before values[0] is
    // read from an empty list.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.75f, 0.01f);
    // The fill shows the value through its right anchor, so it must move together with it.
    EXPECT_NEAR(s->fillRect->anchorMax.x, 0.75f, 0.01f);

    Toggle* t = UiBuilder::CreateToggle("Toggle", canvas, "t");
    UiBuilder::Rect(t->gameObject())->anchoredPosition = {0, 300};
    int changes = 0;
    t->onValueChanged.AddListener([&changes](bool) { ++changes; });
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, 0);
    // Leaving out the notification must not leave out the picture: the mark is shown although no
    // listener ran.
    EXPECT_TRUE(t->graphic->enabled());
    EXPECT_TRUE(ui.events().ClickByName("Toggle"));
    // The silent set turned it on, so the click turns it off, and this time listeners hear of it.
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(t->graphic->enabled());
}

TEST_F(UiTest, InputFieldKeepsItsLimitAndEndsTheEdit) {
    InputField* f = UiBuilder::CreateInputField("Field", canvas, "name");
    f->characterLimit = 4;
    std::vector<std::string> changes, ends;
    f->onValueChanged.AddListener([&changes](std::string s) { changes.push_back(s); });
    f->onEndEdit.AddListener([&ends](std::string s) { ends.push_back(s); });
    ui.events().TextInput("ab");  // not selected: ignored
    EXPECT_EQ(f->text(), "");
    // ASSERT, because the typing below reaches the field only while it has the focus.
    ASSERT_TRUE(ui.events().ClickByName("Field"));
    EXPECT_TRUE(f->isFocused());
    ui.events().TextInput("鉱石ab");
    // The field is already full with four characters, so this is dropped and causes no change
    // event either.
    ui.events().TextInput("x");
    EXPECT_EQ(f->text(), "鉱石ab");  // four characters, not four bytes
    ui.events().Key(KeyCode::Backspace);
    EXPECT_EQ(f->text(), "鉱石a");
    // The visible text has to follow the stored one after each edit.
    EXPECT_EQ(f->textComponent->text, "鉱石a");
    ui.events().Click({5, 5});  // tapping elsewhere ends the edit
    EXPECT_FALSE(f->isFocused());
    // One end event for the whole edit, carrying the final text.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "鉱石a");
    // One entry for each call that changed the text, not for each character: the unfocused "ab"
    // and the refused "x" leave none.
    EXPECT_EQ(changes, (std::vector<std::string>{"鉱石ab", "鉱石a"}));
}

TEST_F(UiTest, ScrollViewDragsWithinItsRangeAndClipsHits) {
    ScrollView* sv = UiBuilder::CreateScrollView("List", canvas, {600, 400});
    // 1000 units of content in a 400 unit view leave a scroll range of 600.
    sv->content->sizeDelta = {0, 1000};
    Counts rowClicks;
    Button* row = MakeButton("FarRow", sv->content->gameObject(), &rowClicks);
    auto* rrt = UiBuilder::Rect(row->gameObject());
    rrt->SetAnchor({0.5f, 1}, {0.5f, 1});
    // Measured from the top of the content: the row covers 800 to 900, while the view at first
    // shows 0 to 400.
    rrt->anchoredPosition = {0, -800};  // below the viewport
    rrt->sizeDelta = {400, 100};
    EXPECT_FLOAT_EQ(sv->scrollRange(), 600);
    EXPECT_FALSE(ui.events().ClickByName("FarRow"));  // outside the viewport's clip
    EXPECT_EQ(rowClicks.click, 0);

    Vector2 c = UiBuilder::Rect(sv->gameObject())->screenCentre();
    // Dragging up moves the content up. The distance is far more than the range, so the offset has
    // to stop at 600.
    ui.events().Drag(c, c + Vector2{0, 5000});  // far past the end
    EXPECT_FLOAT_EQ(sv->content->anchoredPosition.y, 600);
    // 0 stands for the end of the list.
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 0);
    // The view now shows 600 to 1000, which includes the row, so the same call that failed before
    // succeeds.
    EXPECT_TRUE(ui.events().ClickByName("FarRow"));
    EXPECT_EQ(rowClicks.click, 1);
    sv->ScrollToTop();
    EXPECT_FLOAT_EQ(sv->content->anchoredPosition.y, 0);
}

}  // namespace
