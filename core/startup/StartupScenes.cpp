/*
 * Builds the title, prologue and load scenes in code and registers them with the world. Each
 * builder first makes the shared services that do not exist yet, then lays out its objects and
 * gives the master or panel components the references they work with. Button handlers capture an
 * engine::Ref to their target and test it before the call. The title's dialogs are built once and
 * hidden; their panels show them later. The services have to come first, because texts take their
 * language from LocalizationManager and the slot buttons are counted from SaveModel.
 */
#include "core/startup/StartupScenes.h"

#include "core/ads/BannerAdManager.h"
#include "core/audio/SoundManager.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/startup/DataLoadPanel.h"
#include "core/startup/DouiPanel.h"
#include "core/startup/KiyakuPanel.h"
#include "core/startup/LoadMaster.h"
#include "core/startup/PrologueMaster.h"
#include "core/startup/SlotButtonContent.h"
#include "core/startup/SlotSelectPanel.h"
#include "core/startup/StoreKakuninPanel.h"
#include "core/startup/TitleErrorPanel.h"
#include "core/startup/TitleMaster.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/IDColors.h"
#include "core/ui/PlayOneShotButton.h"
#include "core/ui/PuruPuruButtonTween.h"
#include "core/ui/StableAspect.h"
#include "core/ui/VersionAndId.h"
#include "core/ui/YesNoPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/Palette.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

// Empty until a function is installed; BuildLoad tests it before the call, so the load scene can
// be built without one.
engine::Seam<void()> StartupScenes::ensureGameServices{"StartupScenes.ensureGameServices"};

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

// Texts built into these scenes follow the chosen language, as every text does.
std::string L(const char* ja, const char* en) { return LocalizationManager::JapaneseChosen() ? ja : en; }

using namespace palette;  // the screens' colours

// Pins the object to one anchor point of its parent and sets its offset from there and its size.
// With the anchor {0.5, 0.5}, used throughout these scenes, an offset of {0, 0} is the parent's
// centre.
engine::RectTransform* Place(GameObject* g, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* rt = UiBuilder::Rect(g);
    rt->SetAnchor(anchor);
    rt->anchoredPosition = pos;
    rt->SetSize(size);
    return rt;
}

// Positions count from the parent's centre. The label's colour follows the background: dark ink on
// gold, the light box colour on anything else, so a new pale background needs its own case here.
engine::Button* MakeButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 pos,
                           Vector2 size = {640, 150}, Color bg = kWoodButtonColor, float font = 54) {
    auto* b = UiBuilder::CreateButton(name, parent, label, bg, font);
    Place(b->gameObject(), {0.5f, 0.5f}, pos, size);
    // The label is the child named "Text" that CreateButton makes. If it is not found, the button
    // keeps its default label colour.
    if (auto* t = b->gameObject()->transform().Find("Text")) {
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->color = bg == kGold ? kInk : kBoxColor;
    }
    return b;
}

engine::Text* MakeText(const std::string& name, GameObject* parent, const std::string& s, Vector2 pos, Vector2 size,
                       float font, Color color, TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = UiBuilder::CreateText(name, parent, s, font, color, align);
    Place(t->gameObject(), {0.5f, 0.5f}, pos, size);
    return t;
}

// A dimmed full-screen cover that blocks what lies beneath, holding a centred window.
GameObject* MakeDialog(const std::string& name, GameObject* canvas, Vector2 windowSize, GameObject** window) {
    // The window is a child of the cover, so switching the returned cover on or off shows or hides
    // the whole dialog. Panel components go on the cover for that reason, while texts and buttons
    // go into the window handed back through the last parameter, which must not be null.
    auto* cover = UiBuilder::CreateImage(name, canvas, Color{0, 0, 0, 0.6f});
    UiBuilder::Rect(cover->gameObject())->Stretch();
    auto* win = UiBuilder::CreateImage("Window", cover->gameObject(), kBoxColor);
    Place(win->gameObject(), {0.5f, 0.5f}, {0, 0}, windowSize);
    *window = win->gameObject();
    return cover->gameObject();
}

// The tag marks this as the main camera, and StableAspect receives the camera it has to fit.
// BuildTitle and BuildPrologue call this unconditionally; BuildLoad does so when no main camera
// exists.
GameObject* MakeCamera(Color bg) {
    auto* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->backgroundColor = bg;
    // Fitted to the design resolution, the design width always in view.
    camObj->AddComponent<game::StableAspect>()->cam = cam;
    return camObj;
}

}  // namespace

// Every step tests for an existing object first, so all three builders can call this and a second
// call makes no duplicates. A new service needs the same test, because moving from scene to scene
// runs this again.
void StartupScenes::EnsureTitleServices() {
    if (!SaveModel::Instance()) GameObject::Create("SaveModel")->AddComponent<SaveModel>();
    if (!MapSaveModel::Instance()) GameObject::Create("MapSaveModel")->AddComponent<MapSaveModel>();
    if (!BackendMaster::Instance()) GameObject::Create("BackendMaster")->AddComponent<BackendMaster>();
    // The sound manager is looked up by its tag and not through an instance. The tag therefore has
    // to be set on the new object, or the next call would not find it and would make a second one.
    if (GameObject::FindGameObjectsWithTag("SoundManager").empty()) {
        auto* g = GameObject::Create("SoundManager");
        g->SetTag("SoundManager");
        g->AddComponent<SoundManager>();
    }
    // The string tables first: every text built from here on is in the player's language.
    if (!LocalizationManager::Instance()) {
        GameObject* g = GameObject::Create("LocalizationManager");
        g->AddComponent<LocalizationManager>();
        // Kept across scene changes, so the tables loaded for the title also serve the scenes
        // after it.
        GameObject::DontDestroyOnLoad(g);
    }
    // The back key opens the quit confirmation on the title too: its template is there
    // before the first press.
    if (!engine::Prefabs::Has(AndroidBackKey::kBackHomePanel)) CommonCanvasBuilder::RegisterPrefabs();
    if (!AndroidBackKey::Instance()) GameObject::Create("AndroidBackKey")->AddComponent<AndroidBackKey>();
    if (!BannerAdManager::Instance()) GameObject::Create("BannerAdManager")->AddComponent<BannerAdManager>();
}

// Lays out the title: background, texts and buttons first, then the dialogs, each hidden once it
// is wired, and the loading overlay last. TitleMaster gets a reference to each part it drives, so
// a part that is renamed or moved must still be assigned to its field here.
void StartupScenes::BuildTitle() {
    EnsureTitleServices();
    MakeCamera(Color::FromRGBA32(30, 22, 18));
    GameObject* canvas = UiBuilder::CreateCanvas("TitleCanvas", 0);
    auto* bg = UiBuilder::CreateImage("Background", canvas, Color::FromRGBA32(52, 36, 28));
    UiBuilder::Rect(bg->gameObject())->Stretch();
    auto* band = UiBuilder::CreateImage("Band", canvas, Color::FromRGBA32(74, 52, 38));
    Place(band->gameObject(), {0.5f, 0.5f}, {0, 430}, {1080, 420});

    // The master lives on its own object so the scene's buttons can reach it.
    auto* masterObj = GameObject::Create("TitleMaster");
    auto* master = masterObj->AddComponent<TitleMaster>();
    // The handlers below capture this Ref and not the raw pointer, so a click that arrives after
    // the master is gone does nothing.
    engine::Ref<TitleMaster> m(master);
    master->parentObject = canvas;

    MakeText("TitleText", canvas, L("ヴェルモラの洞窟", "Caves of Velmora"), {0, 480}, {1000, 200}, 110, kGold);
    MakeText("SubtitleText", canvas, L("掘って、集めて、強くなれ", "Dig deep. Grow strong."), {0, 330}, {1000, 90}, 50, kBoxColor);
    // This text and the next start empty. TitleMaster::Start writes the version, and
    // UpdateUserIdText writes the ID one frame later.
    master->versionText = MakeText("VersionText", canvas, "", {-300, -880}, {440, 70}, 36, kBoxColor, TextAnchor::MiddleLeft);
    master->userIdText = MakeText("UserIdText", canvas, "", {-300, -820}, {440, 70}, 36, kBoxColor, TextAnchor::MiddleLeft);
    // The support code beside the version: the player ID's colour code and its head.
    GameObject* code = UiBuilder::CreateRect("IdColorCode", canvas);
    Place(code, {0.5f, 0.5f}, {-300, -940}, {440, 50});
    auto* colors = code->AddComponent<IDColors>();
    // Six squares, 32 wide and 40 apart, with centres from x = -200 to x = 0. The last one ends at
    // 16 and the ID text begins at 25 (150 less half of 250), so the two do not overlap. More
    // squares would need the text moved to the right.
    for (int i = 0; i < 6; ++i) {
        auto* square = UiBuilder::CreateImage("IdColor" + std::to_string(i), code, Color::White());
        Place(square->gameObject(), {0.5f, 0.5f}, {-200.0f + 40.0f * static_cast<float>(i), 0}, {32, 32});
        // The squares are added from left to right, so the list index matches the place on screen.
        colors->idImageList.emplace_back(square);
    }
    auto* idHead = code->AddComponent<VersionAndId>();
    engine::Text* idHeadText = MakeText("IdHeadText", code, "", {150, 0}, {250, 50}, 34, kBoxColor, TextAnchor::MiddleLeft);
    engine::Ref<engine::Text> idHeadRef(idHeadText);
    // VersionAndId hands over its string through this binding and knows nothing of the text
    // widget. The widget is held by Ref, so a late update finds either a live text or none.
    idHead->versionText.Bind([idHeadRef](const std::string& s) {
        if (engine::Text* t = idHeadRef.Get()) t->text = s;
    });

    auto* start = MakeButton("StartButton", canvas, L("はじめる", "Start"), {0, -120}, {700, 180}, kGold, 72);
    // TitleMaster keeps the start and slot buttons because SetStartEnabled switches them together
    // once the version answer is in.
    master->startButton = start;
    start->gameObject()->AddComponent<PuruPuruButtonTween>();
    start->onClick.AddListener([m] {
        if (m) m->PressStart();
    });
    auto* slot = MakeButton("SlotButton", canvas, L("スロット選択", "Choose slot"), {0, -330});
    master->slotButton = slot;
    slot->onClick.AddListener([m] {
        if (m) m->OpenSlotSelect();
    });
    // Not held back by the version check: this button stays enabled, and OpenDataLoad does not
    // test startAllowed.
    auto* transfer = MakeButton("DataLoadButton", canvas, L("データ引き継ぎ", "Transfer a save"), {0, -510});
    transfer->onClick.AddListener([m] {
        if (m) m->OpenDataLoad();
    });
    // Both wait for the server's version answer.
    start->SetInteractable(false);
    slot->SetInteractable(false);
    auto* privacy = MakeButton("PrivacyButton", canvas, L("プライバシーポリシー", "Privacy policy"), {-260, -720}, {460, 110},
                               kWoodButtonColor, 38);
    privacy->onClick.AddListener([m] {
        if (m) m->OpenSite();
    });
    // Buttons that only open a web page answer with the click sound.
    privacy->gameObject()->AddComponent<PlayOneShotButton>()->soundNumber = 0;
    auto* tarsk = MakeButton("TarskButton", canvas, L("他のゲーム", "Our other game"), {260, -720}, {460, 110}, kWoodButtonColor, 38);
    // TitleMaster needs this reference to remove the button at Start when the chosen language is
    // not Japanese.
    master->tarskButton = tarsk;
    tarsk->onClick.AddListener([m] {
        if (m) m->PressTarskButton();
    });
    tarsk->gameObject()->AddComponent<PlayOneShotButton>()->soundNumber = 0;
    auto* reset = MakeButton("DataResetButton", canvas, L("データ削除", "Reset data"), {330, -880}, {320, 80},
                             Color::FromRGBA32(150, 50, 40), 34);
    // Opens the question first; the deletion waits for the answer in TitleMaster::DataResetAnswer.
    reset->onClick.AddListener([m] {
        if (m) m->OpenDataReset();
    });

    // Consent and terms.
    GameObject* win = nullptr;
    // The consent dialog. TitleMaster::OpenConsent opens it from the start button, and from the
    // slot choice when consent has not been given yet.
    GameObject* doui = MakeDialog("DouiPanel", canvas, {940, 1100}, &win);
    auto* douiPanel = doui->AddComponent<DouiPanel>();
    master->douiPanel = douiPanel;
    MakeText("DouiTitle", win, L("ご利用にあたって", "Before you play"), {0, 420}, {860, 120}, 64, kInk);
    MakeText("DouiText", win,
             L("遊ぶ前に利用規約とプライバシーポリシーをお読みください。同意すると冒険がはじまります。",
               "Please read the terms of use and the privacy policy. Agree to begin your adventure."),
             {0, 170}, {820, 360}, 46, kInk);
    auto* kiyakuButton = MakeButton("KiyakuButton", win, L("利用規約", "Terms of use"), {-210, -110}, {380, 120}, kWoodButtonColor, 42);
    auto* policyButton = MakeButton("PuraporiButton", win, L("ポリシー", "Privacy"), {210, -110}, {380, 120}, kWoodButtonColor, 42);
    auto* accept = MakeButton("AcceptButton", win, L("同意してはじめる", "Agree and start"), {0, -340}, {760, 160}, kGold, 56);
    engine::Ref<DouiPanel> dp(douiPanel);
    // Agreeing goes to TitleMaster and not to the panel, because the master stores the consent,
    // saves, closes the dialog and loads the prologue.
    accept->onClick.AddListener([m] {
        if (m) m->PressPuraporiStartButton();
    });
    policyButton->onClick.AddListener([dp] {
        if (dp) dp->OpenPurapori();
    });
    GameObject* kwin = nullptr;
    GameObject* kiyaku = MakeDialog("KiyakuPanel", canvas, {960, 1500}, &kwin);
    auto* kiyakuPanel = kiyaku->AddComponent<KiyakuPanel>();
    // The consent panel holds the terms panel, since the terms are opened from its button. Both
    // sit directly under the canvas, so each has its own full-screen cover.
    douiPanel->kiyakuPanel = kiyakuPanel;
    MakeText("KiyakuText", kwin,
             L("利用規約\n\n本ゲームは一人用のゲームです。セーブデータは端末に保存されます。引き継ぎにはIDとパスワードが必要です。",
               "Terms of use\n\nThis is a single-player game. Your save stays on this device. A transfer needs your ID and password."),
             {0, 150}, {860, 1000}, 44, kInk, TextAnchor::UpperLeft);
    auto* kclose = MakeButton("KiyakuCloseButton", kwin, L("閉じる", "Close"), {0, -600}, {500, 140});
    engine::Ref<KiyakuPanel> kp(kiyakuPanel);
    kclose->onClick.AddListener([kp] {
        if (kp) kp->SelfClose();
    });
    kiyakuButton->onClick.AddListener([dp] {
        if (dp) dp->OpenKiyaku();
    });
    // Hidden only after the components are added and wired; from here on the panels' own methods
    // show them.
    kiyaku->SetActive(false);
    doui->SetActive(false);

    // Transfer-in.
    GameObject* dwin = nullptr;
    // The transfer dialog. Its panel component receives both input fields, the transfer button,
    // the error panel and the request overlay, so it can run the whole exchange without searching
    // the scene.
    GameObject* dataLoad = MakeDialog("DataLoadPanel", canvas, {960, 1200}, &dwin);
    auto* dlp = dataLoad->AddComponent<DataLoadPanel>();
    master->dataLoadPanel = dlp;
    engine::Ref<DataLoadPanel> dl(dlp);
    MakeText("DataLoadTitle", dwin, L("データ引き継ぎ", "Transfer a save"), {0, 470}, {860, 110}, 60, kInk);
    MakeText("IdLabel", dwin, "ID", {0, 320}, {800, 70}, 42, kInk, TextAnchor::MiddleLeft);
    auto* idField = UiBuilder::CreateInputField("IdInputField", dwin, L("12文字のID", "12-character ID"));
    Place(idField->gameObject(), {0.5f, 0.5f}, {0, 230}, {800, 110});
    // The limit agrees with the 12 characters named in the placeholder, as the 9 below does for
    // the password. If an ID or password changes its length, limit and placeholder have to change
    // together.
    idField->characterLimit = 12;
    MakeText("PassLabel", dwin, L("パスワード", "Password"), {0, 110}, {800, 70}, 42, kInk, TextAnchor::MiddleLeft);
    auto* passField = UiBuilder::CreateInputField("PasswordInputField", dwin, L("9文字のパスワード", "9-character password"));
    Place(passField->gameObject(), {0.5f, 0.5f}, {0, 20}, {800, 110});
    passField->characterLimit = 9;
    dlp->idInputField = idField;
    dlp->inputField = passField;
    // Either field's change runs the same check, so the order of typing does not matter. The new
    // string is ignored here, as the panel holds both fields itself.
    idField->onValueChanged.AddListener([dl](std::string) {
        if (dl) dl->CheckPassword();
    });
    passField->onValueChanged.AddListener([dl](std::string) {
        if (dl) dl->CheckPassword();
    });
    auto* loadButton = MakeButton("LoadButton", dwin, L("引き継ぐ", "Transfer"), {0, -200}, {600, 150}, kGold, 54);
    dlp->loadButton = loadButton;
    loadButton->onClick.AddListener([dl] {
        if (dl) dl->LoadData();
    });
    auto* storeButton = MakeButton("StoreCheckButton", dwin, L("ストアで更新を確認", "Check for updates"), {0, -370},
                                   {600, 110}, kWoodButtonColor, 38);
    storeButton->onClick.AddListener([dl] {
        if (dl) dl->StoreCheck();
    });
    auto* dclose = MakeButton("DataLoadCloseButton", dwin, L("閉じる", "Close"), {0, -500}, {400, 100}, kWoodButtonColor, 40);
    dclose->onClick.AddListener([dl] {
        if (dl) dl->SelfClose();
    });
    GameObject* ewin = nullptr;
    // The error dialog hangs under the canvas and not under the transfer window, so its cover
    // spans the full screen and dims the transfer dialog as well.
    GameObject* error = MakeDialog("TitleErrorPanel", canvas, {860, 600}, &ewin);
    auto* errorPanel = error->AddComponent<TitleErrorPanel>();
    dlp->errorPanel = errorPanel;
    MakeText("ErrorText", ewin,
             L("データが見つかりませんでした。IDとパスワードを確かめてください。",
               "No save was found. Please check the ID and the password."),
             {0, 90}, {760, 300}, 46, kInk);
    auto* eclose = MakeButton("ErrorCloseButton", ewin, "OK", {0, -190}, {400, 130});
    // Closed through DataLoadPanel and not by TitleErrorPanel directly, so the transfer dialog
    // takes part in the closing.
    eclose->onClick.AddListener([dl] {
        if (dl) dl->CloseErrorDialog();
    });
    error->SetActive(false);
    dataLoad->SetActive(false);

    // Slot choice: one button per slot of the save (a save holds one).
    GameObject* swin = nullptr;
    GameObject* slotPanelObj = MakeDialog("SlotSelectPanel", canvas, {900, 800}, &swin);
    auto* slotPanel = slotPanelObj->AddComponent<SlotSelectPanel>();
    master->slotSelectPanel = slotPanel;
    engine::Ref<SlotSelectPanel> sp(slotPanel);
    MakeText("SlotTitle", swin, L("スロット選択", "Choose a slot"), {0, 290}, {800, 110}, 58, kInk);
    // Without a save model there is still one button, for slot 0.
    int slots = SaveModel::Instance() ? static_cast<int>(SaveModel::Instance()->saveSlots.size()) : 1;
    for (int i = 0; i < slots; ++i) {
        // The label stays empty until the panel opens and ContentInit writes it. The rows step
        // down by 170, so slot 0 sits at y = 120 and slot 1 at y = -50; with a height of 140 that
        // leaves a gap of 30.
        auto* b = MakeButton("SlotButton" + std::to_string(i), swin, "", {0, 120.0f - 170.0f * i}, {640, 140});
        auto* content = b->gameObject()->AddComponent<SlotButtonContent>();
        // Hands the button's own label to the content component; without it ContentInit would
        // store the number and write no text.
        if (auto* t = b->gameObject()->transform().Find("Text")) content->titleText = t->gameObject()->GetComponent<engine::Text>();
        engine::Ref<SlotButtonContent> c(content);
        // The slot number is read at the click and not captured from the loop, because ContentInit
        // assigns it when the panel opens. Both references are tested, since the handler uses the
        // panel and the button's content.
        b->onClick.AddListener([sp, c] {
            if (sp && c) sp->SelectSlot(c->slotNum);
        });
        // Added in loop order, which SlotContentsInit relies on: entry i becomes slot i.
        slotPanel->slotButtonContents.push_back(content);
    }
    auto* sclose = MakeButton("SlotCloseButton", swin, L("閉じる", "Close"), {0, -300}, {400, 110}, kWoodButtonColor, 40);
    sclose->onClick.AddListener([sp] {
        if (sp) sp->SelfClose();
    });
    slotPanelObj->SetActive(false);

    // The data reset's question: yes deletes the save, no and the back key keep it.
    GameObject* rwin = nullptr;
    GameObject* resetDialog = MakeDialog("DataResetPanel", canvas, {900, 700}, &rwin);
    // A general yes/no panel that knows nothing of the save. TitleMaster::OpenDataReset gives it
    // the callback that receives the answer.
    auto* resetPanel = resetDialog->AddComponent<YesNoPanel>();
    master->dataResetPanel = resetPanel;
    MakeText("DataResetText", rwin,
             L("セーブデータをすべて削除して、最初からはじめますか?\nこの操作は取り消せません。",
               "Delete all save data and start over?\nThis cannot be undone."),
             {0, 120}, {800, 320}, 46, kInk);
    engine::Ref<YesNoPanel> rp(resetPanel);
    auto* resetYes = MakeButton("DataResetYesButton", rwin, L("削除する", "Delete"), {-210, -200}, {360, 140},
                                Color::FromRGBA32(150, 50, 40), 48);
    resetYes->onClick.AddListener([rp] {
        if (rp) rp->PressYes();
    });
    auto* resetNo = MakeButton("DataResetNoButton", rwin, L("やめる", "Keep"), {210, -200}, {360, 140}, kWoodButtonColor, 48);
    resetNo->onClick.AddListener([rp] {
        if (rp) rp->PressNo();
    });
    resetDialog->SetActive(false);

    // The update prompt: no way out but the store.
    GameObject* uwin = nullptr;
    GameObject* update = MakeDialog("StoreKakuninPanel", canvas, {900, 700}, &uwin);
    auto* storePanel = update->AddComponent<StoreKakuninPanel>();
    engine::Ref<StoreKakuninPanel> st(storePanel);
    // The master keeps the dialog's object here, not its component; TitleMaster::Callback looks up
    // the StoreKakuninPanel on it.
    master->storeKakuninPanel = update;
    // Its message is set when it opens, by the reason (StoreKakuninPanel::Show).
    storePanel->messageText = MakeText("UpdateText", uwin, "", {0, 110}, {800, 320}, 48, kInk);
    auto* open = MakeButton("OpenStoreButton", uwin, L("ストアへ", "Open the store"), {0, -210}, {560, 150}, kGold, 52);
    open->onClick.AddListener([st] {
        if (st) st->OpenStore();
    });
    update->SetActive(false);

    // The title's own overlay: covers the screen (taking every tap) while a request runs.
    auto* overlay = UiBuilder::CreateImage("TitleLoadingPanel", canvas, Color{0, 0, 0, 0.5f});
    UiBuilder::Rect(overlay->gameObject())->Stretch();
    MakeText("LoadingText", overlay->gameObject(), L("通信中…", "Connecting..."), {0, 0}, {800, 120}, 56, kBoxColor);
    // One overlay serves both the master and the transfer panel, so a change to it shows in both.
    // It starts hidden.
    master->loadingPanel = overlay->gameObject();
    dlp->requestOverlay = overlay->gameObject();
    overlay->gameObject()->SetActive(false);

    engine::Ref<GameObject> canvasRef(canvas);
    // The hook is set outside the scene and can be called after the title is gone. It therefore
    // captures a Ref, whose Get gives the canvas while it exists, and not a raw pointer that would
    // dangle.
    FrameHooks::titleParentObject = [canvasRef]() -> GameObject* { return canvasRef.Get(); };
}

// Lays out the opening page: one title, one block of text and the button that leads on. The page
// can be entered directly, so it ensures the services itself and does not count on the title
// having run.
void StartupScenes::BuildPrologue() {
    EnsureTitleServices();
    MakeCamera(Color::FromRGBA32(16, 14, 20));
    GameObject* canvas = UiBuilder::CreateCanvas("PrologueCanvas", 0);
    auto* bg = UiBuilder::CreateImage("Background", canvas, Color::FromRGBA32(22, 18, 28));
    UiBuilder::Rect(bg->gameObject())->Stretch();
    auto* master = GameObject::Create("PrologueMaster")->AddComponent<PrologueMaster>();
    MakeText("PrologueTitle", canvas, L("はじまり", "Prologue"), {0, 700}, {1000, 140}, 80, kGold);
    MakeText("PrologueText", canvas,
             L("ヴェルモラの村の下には、だれも底を知らない洞窟がある。\n\n"
               "道具はない。素手のまま、あなたはやわらかな土を掘りはじめる。\n"
               "土と石炭と修理石があれば、最初のドリルが作れる。\n\n"
               "光る鉱石、眠る宝、そして深みで待つ主たち。\n\n"
               "掘るほどに、洞窟はあなたを強くする。",
               "Beneath the village of Velmora lies a cave no one has seen the bottom of.\n\n"
               "With nothing but your bare hands, you start to dig the soft soil.\n"
               "Soil, coal and a Repair Stone will make your first drill.\n\n"
               "Glowing ores, sleeping treasures, and the lords who wait in the deep.\n\n"
               "The deeper you dig, the stronger the cave makes you."),
             {0, 80}, {940, 1000}, 50, kBoxColor, TextAnchor::UpperLeft);
    auto* next = MakeButton("NextButton", canvas, L("洞窟へ", "Into the cave"), {0, -600}, {640, 170}, kGold, 62);
    engine::Ref<PrologueMaster> pm(master);
    next->onClick.AddListener([pm] {
        if (pm) pm->PressStart();
    });
    // PrologueMaster gets the button's object and not the Button component, since it is the whole
    // object that is shown late.
    master->nextButton = next->gameObject();
}

// Has no canvas of its own. The game services come before LoadMaster, which works with the data
// they provide, and a camera is added only when no main camera is there yet.
void StartupScenes::BuildLoad() {
    EnsureTitleServices();
    if (ensureGameServices) ensureGameServices();
    if (!engine::Camera::main()) MakeCamera(Color::FromRGBA32(12, 10, 14));
    GameObject::Create("LoadMaster")->AddComponent<LoadMaster>();
}

// The names must stay equal to the strings passed to title::LoadScene, such as "Load" and
// "Prologue", which are written out at several calls. The second argument is the build index, and
// index 0 is the title.
void StartupScenes::Register(engine::World& world) {
    world.RegisterScene(TITLE, 0, [] { BuildTitle(); });
    world.RegisterScene(PROLOGUE, 1, [] { BuildPrologue(); });
    world.RegisterScene(LOAD, 2, [] { BuildLoad(); });
}

}  // namespace game
