// What a player sees on the way in: the title, the consent, the prologue and the home
// map, drawn by the software renderer (the same pixels on every machine). The pictures
// are kept in the build folder under screenshots/.
#include <filesystem>
#include <set>

#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

class Screens : public Scenario {
protected:
    std::shared_ptr<engine::PixelImage> Shot(const std::string& name) {
        std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        std::string path = (out / (name + ".png")).string();
        app->render().RenderFrame();
        EXPECT_TRUE(app->SaveScreenshot(path));
        return engine::PixelImage::LoadPng(path);
    }
    // The element's centre in image rows (origin top-left).
    static engine::Color CentreOf(const engine::PixelImage& img, const std::string& name) {
        engine::Rect r = Any(name)->GetComponent<engine::RectTransform>()->screenRect();
        int x = static_cast<int>(r.x + r.width / 2);
        int y = img.height() - 1 - static_cast<int>(r.y + r.height / 2);
        return img.GetPixel(x, y);
    }
    // Pixels of the element's rect that differ clearly from its centre's colour: glyphs
    // of a label, stones of a field.
    static int Marks(const engine::PixelImage& img, const std::string& name) {
        engine::Rect r = Any(name)->GetComponent<engine::RectTransform>()->screenRect();
        engine::Color bg = img.GetPixel(static_cast<int>(r.x + 2), img.height() - 1 - static_cast<int>(r.y + 2));
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                engine::Color c = img.GetPixel(x, img.height() - 1 - y);
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 0.6f) ++n;
            }
        }
        return n;
    }
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }
};

TEST_F(Screens, TheRoadFromTheTitleToTheHomeMap) {
    StartServer();
    Boot(velmora::GameApp::Display::Software);
    app->render().paused = true;  // only the frames shot below are drawn
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    Run(0.2);
    auto title = Shot("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->width(), 540);
    // The start button in its gold, with its label on it; the title and version readable.
    EXPECT_GT(Marks(*title, "TitleText"), 500);
    EXPECT_GT(Marks(*title, "VersionText"), 50);
    EXPECT_GT(Marks(*title, "StartButton"), 200);

    ASSERT_TRUE(Press("StartButton"));
    Run(0.1);
    auto consent = Shot("consent");
    // The window over a dimmed title: its paper colour at the centre, its texts on it.
    engine::Color paper = CentreOf(*consent, "DouiPanel");
    EXPECT_GT(paper.r, 0.85f);
    EXPECT_GT(Marks(*consent, "DouiText"), 500);
    EXPECT_GT(Marks(*consent, "AcceptButton"), 200);
    engine::Color dimmed = consent->GetPixel(5, 5);
    engine::Color undimmed = title->GetPixel(5, 5);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, undimmed.r + undimmed.g + undimmed.b);

    ASSERT_TRUE(Press("AcceptButton"));
    Run(3.2);
    ASSERT_EQ(Scene(), "Prologue");
    auto prologue = Shot("prologue");
    EXPECT_GT(Marks(*prologue, "PrologueText"), 2000);
    EXPECT_GT(Marks(*prologue, "NextButton"), 200);

    ASSERT_TRUE(Press("NextButton"));
    ASSERT_TRUE(RunUntil([] { return Scene() == "Map0" && game::StoneManager::Instance && game::StoneManager::Instance->isStoneInited; }, 20));
    Run(1.5);  // the overlay and the veil close one second after the field is ready
    auto map = Shot("map0");
    // Stones fill the lower screen, in several colours, and the header spans the top.
    std::set<uint32_t> colours;
    for (int y = map->height() / 2; y < map->height() - 140; y += 7) {
        for (int x = 0; x < map->width(); x += 7) {
            engine::Color c = map->GetPixel(x, y);
            colours.insert((static_cast<uint32_t>(c.r * 15) << 8) | (static_cast<uint32_t>(c.g * 15) << 4) |
                           static_cast<uint32_t>(c.b * 15));
        }
    }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_FALSE(Shown("LoadingPanel"));
    // The map's name stands in the header.
    EXPECT_EQ(game::CommonCanvas::Instance()->headerPanel->mapNameText.value, "Home Cave");
}

}  // namespace
}  // namespace scenario
