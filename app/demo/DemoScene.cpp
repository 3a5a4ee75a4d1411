/*
 * Builds a small scene in code: a world part with camera, ground and a turning gem, and a canvas
 * of widgets laid out from its top edge. The two sprites are painted pixel by pixel on first use
 * and then kept in the sprite library under their names. The row prefab has to be registered
 * before the list is filled, so the build starts with it. Widget callbacks hold Ref handles and
 * test them on each call, so a destroyed target is skipped.
 */
#include "app/demo/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace demo {
namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

// A faceted gem, drawn in code so the demo needs no files.
engine::SpritePtr GemSprite() {
    // A sprite the library already gives under this name is used as it is; the drawing below runs
    // only when there is none, and registers its result for the next call.
    if (auto s = engine::SpriteLibrary::Load("Demo/gem")) return s;
    auto img = std::make_shared<engine::PixelImage>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float dx = std::fabs(x - 31.5f), dy = std::fabs(y - 31.5f);
            // The distance |dx| + |dy| from the middle cuts out a diamond. With y = 31, x = 0
            // gives 32 and is left undrawn, x = 4 gives 28 and falls in the dark rim, and x = 10
            // gives 22 and is a facet.
            if (dx + dy > 30.0f) continue;
            // Diagonally opposite quarters share a brightness: the comparison is true when x and y
            // are both in the low half or both in the high half.
            float shade = (x < 32) == (y < 32) ? 1.0f : 0.75f;
            if (dx + dy > 26.0f) shade = 0.55f;
            img->SetPixel(x, y, Color{0.35f * shade, 0.8f * shade, 0.95f * shade, 1.0f});
        }
    }
    auto s = engine::Sprite::FromImage("Demo/gem", img);
    s->pixelsPerUnit = 64.0f;
    engine::SpriteLibrary::Register("Demo/gem", s);
    return s;
}

engine::SpritePtr BlockSprite() {
    if (auto s = engine::SpriteLibrary::Load("Demo/block")) return s;
    auto img = std::make_shared<engine::PixelImage>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool edge = x == 0 || y == 0 || x == 31 || y == 31;
            // A repeating grain in five steps from 0 to 0.12, the same on every run: x = 2, y = 1
            // gives 27 % 5 = 2, so 0.06 is added to each colour channel.
            float n = ((x * 7 + y * 13) % 5) * 0.03f;
            img->SetPixel(x, y, edge ? Color{0.30f, 0.22f, 0.16f} : Color{0.52f + n, 0.38f + n, 0.26f + n});
        }
    auto s = engine::Sprite::FromImage("Demo/block", img);
    s->pixelsPerUnit = 32.0f;
    engine::SpriteLibrary::Register("Demo/block", s);
    return s;
}

class ClickCounter : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    int clicks = 0;
    void Press() {
        ++clicks;
        if (auto* t = label.Get()) t->text = "Clicks: " + std::to_string(clicks);
        // A punch still running is ended before the next one starts, so quick clicks do not leave
        // two tweens working on the same scale.
        engine::Tweens::Kill(gameObject(), true);
        engine::Tweens::PunchScale(gameObject(), {0.2f, 0.2f, 0}, 0.35f, 8, 0.8f);
    }
};

class GemSpinner : public engine::Component {
public:
    void Update() override {
        auto& t = transform();
        // Scaled by the frame time so the speed does not depend on the frame rate: a frame of 0.02
        // s adds 0.6 to the rotation.
        t.SetLocalRotation(t.localRotation() + 30.0f * engine::Time::deltaTime());
    }
};

void RegisterRowPrefab() {
    // Building the scene again finds the prefab in place and does not register it twice.
    if (engine::Prefabs::Has("DemoRow")) return;
    engine::Prefabs::Register("DemoRow", [](engine::GameObject* parent) {
        auto* bg = UiBuilder::CreateImage("Row", parent, Color::FromRGBA32(48, 56, 84));
        auto* label = UiBuilder::CreateText("Label", bg->gameObject(), "", 40, Color::White(), engine::TextAnchor::MiddleLeft);
        auto* rt = UiBuilder::Rect(label->gameObject());
        rt->Stretch();
        // With stretched anchors the size is relative to the parent, so the label is 60 narrower
        // than its row: 800 in a cell of 860.
        rt->sizeDelta = {-60, 0};
        return bg->gameObject();
    });
}

}  // namespace

void RegisterDemoScene(engine::World& world) {
    world.RegisterScene(kSceneName, 0, [] { BuildDemoScene(); });
}

void BuildDemoScene() {
    RegisterRowPrefab();

    // The world: a camera, a strip of ground blocks and a gem.
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 8.0f;
    cam->backgroundColor = Color::FromRGBA32(26, 30, 46);
    auto block = BlockSprite();
    // Thirteen columns and two rows. A block is 32 pixels at 32 pixels per unit, exactly one unit
    // wide, so steps of one leave no gaps.
    for (int i = -6; i <= 6; ++i) {
        for (int row = 0; row < 2; ++row) {
            auto* b = engine::GameObject::Create("Block");
            b->transform().SetPosition({static_cast<float>(i), -7.5f + row, 0});
            b->AddComponent<engine::SpriteRenderer>()->sprite = block;
        }
    }
    auto* gem = engine::GameObject::Create("Gem");
    gem->transform().SetPosition({0, 3.6f, 0});
    gem->transform().SetLocalScale({2.2f, 2.2f, 1});
    auto* gr = gem->AddComponent<engine::SpriteRenderer>();
    gr->sprite = GemSprite();
    gr->sortingOrder = 1;
    gem->AddComponent<GemSpinner>();

    // The UI.
    auto* canvas = UiBuilder::CreateCanvas("DemoCanvas");
    // Places a widget by its distance from the middle of the canvas's top edge; y is negative
    // because it counts downwards from there.
    auto top = [](engine::GameObject* g, float y, Vector2 size) {
        auto* rt = UiBuilder::Rect(g);
        rt->SetAnchor({0.5f, 1.0f}, {0.5f, 1.0f});
        rt->anchoredPosition = {0, y};
        rt->sizeDelta = size;
    };

    auto* jp = UiBuilder::CreateText("JapaneseText", canvas, "ヴェルモラの鉱山へようこそ", 64, Color::White());
    top(jp->gameObject(), -80, {1000, 100});
    auto* en = UiBuilder::CreateText("EnglishText", canvas, "Welcome to the mines of Velmora", 52,
                                     Color::FromRGBA32(255, 214, 120));
    top(en->gameObject(), -190, {1000, 80});

    auto* button = UiBuilder::CreateButton("CountButton", canvas, "Clicks: 0", Color::FromRGBA32(236, 112, 64), 52);
    top(button->gameObject(), -640, {560, 150});
    auto* counter = button->gameObject()->AddComponent<ClickCounter>();
    // The lookup goes by the name of the button's child, and its result is used unchecked, so that
    // name must stay "Text".
    counter->label = button->gameObject()->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    counter->label->color = Color::White();
    engine::Ref<ClickCounter> counterRef = counter;
    button->onClick.AddListener([counterRef] {
        if (auto* c = counterRef.Get()) c->Press();
    });

    auto* slider = UiBuilder::CreateSlider("VolumeSlider", canvas, {760, 48});
    top(slider->gameObject(), -860, {760, 48});
    auto* sliderText = UiBuilder::CreateText("VolumeText", canvas, "Volume 50%", 40, Color::White());
    top(sliderText->gameObject(), -920, {760, 64});
    engine::Ref<engine::Text> sliderTextRef = sliderText;
    slider->onValueChanged.AddListener([sliderTextRef](float v) {
        // Rounds to a whole percent, with halves going to the even number: 0.125 gives 12.5 and
        // shows 12%.
        if (auto* t = sliderTextRef.Get()) t->text = "Volume " + std::to_string(engine::math::RoundHalfEven<int>(v * 100)) + "%";
    });
    // Set without calling the listener, so the label keeps the text it was created with; the two
    // starting values must be changed together.
    slider->SetValueWithoutNotify(0.5f);

    auto* toggle = UiBuilder::CreateToggle("SoundToggle", canvas, "Sound effects");
    top(toggle->gameObject(), -1010, {600, 80});
    toggle->SetIsOnWithoutNotify(true);

    auto* field = UiBuilder::CreateInputField("NameField", canvas, "Your name", {760, 110});
    top(field->gameObject(), -1130, {760, 110});
    field->characterLimit = 12;

    auto* list = UiBuilder::CreateScrollView("RowList", canvas, {900, 560});
    top(list->gameObject(), -1300, {900, 560});
    engine::GameObject* content = list->content->gameObject();
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    // A cell of 860 and the padding of 20 on both sides add up to the list's width of 900.
    grid->cellSize = {860, 90};
    grid->spacing = {0, 12};
    grid->padding = {20, 20, 20, 20};
    grid->fitHeight = true;
    for (int i = 1; i <= 30; ++i) {
        engine::GameObject* row = engine::Prefabs::Instantiate("DemoRow", content);
        row->SetName("Row" + std::to_string(i));
        // "Label" is the child name given in the row prefab. Row 4 reads 4 and then 12, three
        // times its number.
        row->transform().Find("Label")->gameObject()->GetComponent<engine::Text>()->text =
            "Row " + std::to_string(i) + "  —  鉱石 x " + std::to_string(i * 3);
    }
    // Applied once all rows exist, so the content height counts them all: 30 rows of 90, 29 gaps
    // of 12 and 40 of padding make 3088, which scrolls in a view of 560.
    grid->Apply();
}

}  // namespace demo
