#pragma once
// The purchase client: one for the whole run, made with the hub. It connects to the
// store, registers the product list, buys a product, and grants a paid order's crystals
// to the account (counting the purchase, the no-advert flag for large packs, the header
// and the crystal shop's display, the game server and a save) before confirming it.
//
// Granted orders are kept in the save (CommonSaveData::grantedOrderIds) until the store
// confirms them, so an order the store delivers again is confirmed, not granted twice.
// A paid order that names no product of the list is logged and left open.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Seam.h"
#include "engine/store/StoreService.h"
#include "shop/store/KakinItem.h"

namespace game {

class NewKakinManager : public engine::Component, public SingleInstance<NewKakinManager> {
public:
    // Instance(): the client of the run (null before it wakes and after it is destroyed);
    // a later one stays idle.

    // Makes the store of a client (unset: the local stand-in of the data folder).
    static engine::Seam<std::unique_ptr<engine::StoreService>()> storeFactory;

    std::vector<KakinItem> kakinItemList;

    bool IsReady() const { return _connected && _productsReady; }
    bool connected() const { return _connected; }
    void Purchase(int index);
    void Restore();
    // Called when the crystal shop opens: connects again when the connection failed,
    // fetches the products again when their fetch failed; nothing while one is under way.
    void Retry();
    // Grants the first record whose trimmed catalogId is the given id (nothing for none)
    // and saves.
    void GrantByCatalogId(const std::string& catalogId);
    // The store's price text of a product, "" until fetched.
    std::string PriceText(int index) const;
    engine::StoreService* store() const { return _store.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ConnectRoutine();
    // The local store's test purchase, asked in the game's message window and yes/no
    // dialog (the game's font and language); answer(true) buys.
    static void AskTestPurchase(const engine::Product& product, std::function<void(bool)> answer);
    void Subscribe();
    void FetchProducts();
    const KakinItem* FindRecord(const std::string& catalogId) const;
    // Steps 1 to 6 of a grant (the save is the caller's).
    void Grant(const KakinItem& item);
    void OnProductsFetched(const std::vector<engine::Product>& products);
    void OnProductsFetchFailed(const std::string& reason, const std::vector<std::string>& failed);
    void OnPurchasePending(const engine::Order& order);
    void OnPurchaseConfirmed(const std::string& transactionId);

    std::unique_ptr<engine::StoreService> _store;
    std::map<std::string, engine::Product> _productsByStoreId;
    std::map<std::string, std::string> _catalogIdByStoreId;
    bool _connected = false;
    bool _productsReady = false;
    bool connecting_ = false;
    bool fetching_ = false;
    // Handler ids per event, removed when the client goes.
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace game
