/*
 * Takes a purchase from connection to granted crystals. ConnectRoutine makes the store once,
 * subscribes the handlers and fetches the products; after that the store's events drive the work,
 * and Update polls the store. Purchase only asks the store to begin: the crystals come when
 * OnPurchasePending receives the paid order, which it records in the ledger, grants, saves and
 * then confirms. OnPurchaseConfirmed takes the id out of the ledger again. Two maps link the
 * steps: store id to catalog id, filled before the fetch, and store id to product, filled from its
 * result.
 */
#include "shop/store/NewKakinManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/World.h"
#include "engine/store/LocalStore.h"
#include "shop/store/HaveCrystalUI.h"
#include "shop/store/KakinShopPanel.h"

namespace game {

namespace {
// Adds a handler to one event of the store and returns the function that removes it. That function
// keeps the raw store pointer, so it must run while the store still lives.
template <class Event, class Handler>
std::function<void()> Listen(engine::StoreService* store, Event engine::StoreEvents::*event, Handler h) {
    const int id = (store->events().*event).Add(std::move(h));
    return [store, event, id] { (store->events().*event).Remove(id); };
}

std::string Joined(const std::vector<std::string>& ids) {
    if (ids.empty()) return "n/a";
    std::string s;
    for (const auto& id : ids) {
        if (!s.empty()) s += ", ";
        s += id;
    }
    return s;
}
}  // namespace

engine::Seam<std::unique_ptr<engine::StoreService>()> NewKakinManager::storeFactory{"NewKakinManager.storeFactory", engine::SeamOptional{"tests hand in a store of their own; unset, the game opens the local store"}};

void NewKakinManager::Awake() { ClaimInstance(this, Keep::InItsScene, Later::StaysIdle); }

void NewKakinManager::OnDestroy() {
    // The removers run here, while _store still exists, because each of them reaches into the
    // store's events.
    for (auto& off : unsubscribe_) off();
    unsubscribe_.clear();
    ReleaseInstance(this);
}

void NewKakinManager::Start() { StartRoutine(ConnectRoutine()); }

void NewKakinManager::Update() {
    if (_store) _store->Poll();
}

// Called once per store, right after it is made and before Connect, so no event of the connection
// is missed and a second connection attempt does not register the handlers twice.
void NewKakinManager::Subscribe() {
    engine::StoreService* s = _store.get();
    engine::Ref<NewKakinManager> self(this);
    // Wraps a member function so that it is looked up through a Ref on each event; when the client
    // is gone the event is dropped instead of reaching a dead object.
    auto guard = [self](auto f) {
        return [self, f](const auto&... args) {
            if (NewKakinManager* k = self.Get()) (k->*f)(args...);
        };
    };
    using E = engine::StoreEvents;
    unsubscribe_.push_back(Listen(s, &E::productsFetched, guard(&NewKakinManager::OnProductsFetched)));
    unsubscribe_.push_back(Listen(s, &E::productsFetchFailed, guard(&NewKakinManager::OnProductsFetchFailed)));
    unsubscribe_.push_back(Listen(s, &E::purchasesFetched, [](const std::vector<engine::Order>&) {}));
    unsubscribe_.push_back(Listen(s, &E::purchasesFetchFailed, [](const std::string& message) {
        spdlog::error("FetchPurchases failed: {}", message);
    }));
    unsubscribe_.push_back(Listen(s, &E::purchasePending, guard(&NewKakinManager::OnPurchasePending)));
    unsubscribe_.push_back(Listen(s, &E::purchaseFailed, [](const std::string& reason, const std::string& details) {
        spdlog::warn("OnPurchaseFailed: reason={}, details={}", reason, details);
    }));
    unsubscribe_.push_back(Listen(s, &E::purchaseConfirmed, guard(&NewKakinManager::OnPurchaseConfirmed)));
    unsubscribe_.push_back(Listen(s, &E::purchaseDeferred, [](const engine::Order&) {
        spdlog::info("OnPurchaseDeferred: waiting for approval");
    }));
}

void NewKakinManager::AskTestPurchase(const engine::Product& product, std::function<void(bool)> answer) {
    CommonCanvas* hub = CommonCanvas::Instance();
    TextWindowPanel* window = hub ? hub->textWindowPanel.Get() : nullptr;
    YesNoPanel* yesNo = hub ? hub->yesNoPanel.Get() : nullptr;
    if (!window || !yesNo) {
        answer(true);  // no dialog to ask in: as a store without one
        return;
    }
    const LocalizationManager* l = LocalizationManager::Instance();
    const std::string note = l ? l->GetLocalizedKakinValue("テスト購入") : std::string();
    window->ShowMsgText(product.localizedTitle + "  " + product.localizedPriceString + (note.empty() ? "" : "\n" + note));
    engine::Ref<TextWindowPanel> w(window);
    yesNo->PanelInit([w, answer](int yes) {
        // The message window is held by a Ref because it may have gone by the time the player
        // answers. It closes before the answer is passed on, and any value but 1 counts as a no.
        if (TextWindowPanel* t = w.Get()) t->SelfClose();
        answer(yes == 1);
    });
}

engine::Routine NewKakinManager::ConnectRoutine() {
    // On a reconnect the store from the first attempt is kept, together with its handlers; only
    // the connection is tried again.
    if (!_store) {
        _store = storeFactory ? storeFactory() : engine::LocalStore::CreateDefault(LocalizationManager::ChosenLocale(), AskTestPurchase);
        if (!_store) {
            spdlog::error("store: no store service; purchases stay unavailable");
            co_return;
        }
        Subscribe();
    }
    // Raised until the task ends, also when it fails, so that Retry does not start a second
    // connection beside this one.
    connecting_ = true;
    engine::StoreTask task = _store->Connect();
    co_await task.Wait();
    connecting_ = false;
    if (!task.ok()) {
        spdlog::error("store: connection failed: {}", task.error());
        co_return;
    }
    _connected = true;
    FetchProducts();
}

void NewKakinManager::FetchProducts() {
    std::vector<engine::ProductDefinition> defs;
    for (const KakinItem& item : kakinItemList) {
        const std::string catalog = KakinItem::Trim(item.catalogId);
        if (catalog.empty()) continue;
        const std::string id = item.ResolveStoreId();
        // Orders name products by store id, so this map must be filled before any order can
        // arrive. With googleId "g1" and catalogId "c1" it holds g1 -> c1.
        _catalogIdByStoreId.emplace(id, catalog);  // the first record keeps an id
        defs.push_back({id, item.productType});
    }
    // Set before the call, so that a fetch that answers at once still finds the flag to clear.
    fetching_ = true;
    _store->FetchProducts(defs);
}

void NewKakinManager::Retry() {
    // Without a store there is nothing to retry; a running connection or fetch will report its own
    // result.
    if (!_store || connecting_ || fetching_) return;
    if (!_connected) {
        spdlog::info("store: not connected; connecting again");
        StartRoutine(ConnectRoutine());
    } else if (!_productsReady) {
        spdlog::info("store: no products; fetching again");
        FetchProducts();
    }
}

void NewKakinManager::OnProductsFetched(const std::vector<engine::Product>& products) {
    fetching_ = false;
    // Cleared first, so a product the store no longer returns cannot be bought or priced from an
    // earlier fetch.
    _productsByStoreId.clear();
    for (const engine::Product& p : products) {
        _productsByStoreId[p.definition.id] = p;
        spdlog::info("Fetched: {} / {} / {}", p.definition.id, p.localizedTitle, p.localizedPriceString);
    }
    _productsReady = true;
    // Comes after the map is filled, since the price texts are taken from the fetched products.
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (KakinShopPanel* shop = hub->kakinShopPanel.Get()) shop->UpdatePrices();
    }
    _store->FetchPurchases();
}

void NewKakinManager::OnProductsFetchFailed(const std::string& reason, const std::vector<std::string>& failed) {
    fetching_ = false;
    spdlog::error("FetchProducts failed. reason={}, failed=[{}]", reason, Joined(failed));
    _productsReady = false;
}

// Starts a purchase of the product at an index of kakinItemList. A bad index, a store that is not
// ready and a product the store did not return are each logged and end the call; nothing is
// granted here.
void NewKakinManager::Purchase(int index) {
    if (index < 0 || static_cast<size_t>(index) >= kakinItemList.size()) {
        spdlog::warn("index {}", index);
        return;
    }
    if (!IsReady()) {
        spdlog::warn("IAP not ready");
        return;
    }
    const std::string id = kakinItemList[static_cast<size_t>(index)].ResolveStoreId();
    auto it = _productsByStoreId.find(id);
    if (it == _productsByStoreId.end()) {
        spdlog::warn("Product not fetched: {}", id);
        return;
    }
    _store->Purchase(it->second);
}

void NewKakinManager::Restore() {
    if (!_store) return;
    _store->Restore([](bool ok, const std::string& msg) { spdlog::info("Restore: ok={}, msg={}", ok, msg); });
}

// Unlike Purchase it stays silent on a bad index or an unfetched product and returns an empty
// text.
std::string NewKakinManager::PriceText(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= kakinItemList.size()) return {};
    auto it = _productsByStoreId.find(kakinItemList[static_cast<size_t>(index)].ResolveStoreId());
    return it == _productsByStoreId.end() ? std::string() : it->second.localizedPriceString;
}

// Trims the record's id only, so callers pass an id that is already trimmed. The pointer leads
// into kakinItemList and holds only while that list is unchanged.
const KakinItem* NewKakinManager::FindRecord(const std::string& catalogId) const {
    for (const KakinItem& item : kakinItemList) {
        if (KakinItem::Trim(item.catalogId) == catalogId) return &item;
    }
    return nullptr;
}

// Needs a live SaveModel, which both callers check first. Saving is left to them, so an order of
// several products is written in one save.
void NewKakinManager::Grant(const KakinItem& item) {
    CommonSaveData& common = SaveModel::Instance()->commonSaveData;
    // Only the paid amount counts: 100 sets the flag, 99 does not, whatever freeAmount is. The
    // flag is never cleared here.
    if (item.amount > 99) common.isNoAds = true;
    common.AddCrystal(item.amount, item.freeAmount);
    // The count stops at INT32_MAX instead of overflowing.
    common.kakinCount = common.kakinCount < INT32_MAX ? common.kakinCount + 1 : common.kakinCount;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(13);
    // Only the screens that exist are refreshed; the counters do not need them. Every
    // held-crystal display is, open or not: the crystal shop opens over the other shops.
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (HeaderPanel* h = hub->headerPanel.Get()) h->HeaderUpdate();
    }
    for (HaveCrystalUI* ui : engine::World::Get().FindObjectsOfType<HaveCrystalUI>(true)) ui->UpdateText();
    if (BackendMaster* b = BackendMaster::Instance()) b->SendMyData(nullptr);
}

void NewKakinManager::GrantByCatalogId(const std::string& catalogId) {
    const KakinItem* item = FindRecord(KakinItem::Trim(catalogId));
    if (!item || !SaveModel::Instance()) return;
    Grant(*item);
    SaveModel::Instance()->SaveCall();
}

// Resolves the whole order before changing anything, so an unknown product leaves the account
// untouched rather than half granted.
void NewKakinManager::OnPurchasePending(const engine::Order& order) {
    SaveModel* save = SaveModel::Instance();
    if (!save) {
        spdlog::error("store: order {} arrived without a save; it is left open", order.transactionId);
        return;
    }
    std::vector<std::string>& ledger = save->commonSaveData.grantedOrderIds;
    // An id in the ledger means its crystals were already added, so only the confirmation is
    // repeated.
    if (std::find(ledger.begin(), ledger.end(), order.transactionId) != ledger.end()) {
        spdlog::info("store: order {} was granted before; confirming it", order.transactionId);
        _store->Confirm(order);
        return;
    }
    // Every product of the order must have its record before anything is granted.
    std::vector<const KakinItem*> records;
    for (const engine::CartItem& c : order.cartItems) {
        const std::string id = KakinItem::Trim(c.product.definition.id);
        auto mapped = _catalogIdByStoreId.find(id);
        // Falls back to the order's own id as catalog id when the map does not know it. With g1 ->
        // c1, an order for "g1" finds record c1, and one for "c1" finds it directly.
        const KakinItem* item = FindRecord(mapped != _catalogIdByStoreId.end() ? mapped->second : id);
        if (!item) {
            spdlog::error("store: paid order {} names product \"{}\" that has no record; it is left unconfirmed",
                          order.transactionId, id);
            return;
        }
        records.push_back(item);
    }
    if (records.empty()) {
        spdlog::error("store: paid order {} holds no product; it is left unconfirmed", order.transactionId);
        return;
    }
    // Entered before the save, so that the id and the crystals reach the disk together; a crystal
    // grant saved without its id would be granted again on redelivery.
    ledger.push_back(order.transactionId);
    for (const KakinItem* item : records) Grant(*item);
    if (!save->SaveCall()) {
        // Not on disk: confirming now could lose the crystals with the next start.
        spdlog::error("store: the grant of order {} could not be saved; it stays unconfirmed", order.transactionId);
        return;
    }
    _store->Confirm(order);
}

void NewKakinManager::OnPurchaseConfirmed(const std::string& transactionId) {
    spdlog::info("OnPurchaseConfirmed: tx={}", transactionId);
    if (SaveModel* save = SaveModel::Instance()) {
        std::vector<std::string>& ledger = save->commonSaveData.grantedOrderIds;
        // The id has served its purpose once the store has confirmed. The change is made in memory
        // and no save is called here.
        ledger.erase(std::remove(ledger.begin(), ledger.end(), transactionId), ledger.end());
    }
}

}  // namespace game
