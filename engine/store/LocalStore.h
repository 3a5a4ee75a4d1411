#pragma once
// The local stand-in of the app store: products from a data file, orders kept in a
// store file until confirmed, scripted failures and deferrals for tests.
//
// Behaviour, as a platform store:
// - Connect completes after connectDelay (or fails when scripted).
// - A purchase becomes pending after purchaseDelay; with confirmPurchases (desktop with a
//   window) a small "test purchase" box asks first, and Cancel fails it ("UserCancelled").
// - An order not yet confirmed is kept and delivered as pending again once per session,
//   on the first purchase fetch after a connect (also after a restart).
// - A deferred order is reported deferred, and becomes pending after deferredApproval
//   seconds or ApproveDeferred().
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/StoreService.h"

namespace engine {

class SaveStore;

struct LocalStoreOptions {
    std::string productsFile;  // JSON: [{"id", "title", "price", "type"}]
    std::string ordersRoot;    // folder of the orders file (the save store's root)
    double connectDelay = 0.1;
    double fetchDelay = 0.1;
    double purchaseDelay = 0.5;
    double deferredApproval = 5.0;
    bool confirmPurchases = false;
    // The language of the shown titles and prices: a product's "title_<locale>" and
    // "price_<locale>" replace its "title" and "price" when the file has them.
    std::string locale;
    // With confirmPurchases, asks the player before a purchase in the game's own dialog
    // (answer(true) buys, answer(false) cancels); unset, a system message box asks.
    std::function<void(const Product&, std::function<void(bool)>)> confirm;
};

class LocalStore : public StoreService {
public:
    static constexpr const char* kOrdersFile = "localStoreOrders.es3";

    explicit LocalStore(LocalStoreOptions opt);
    ~LocalStore() override;
    // Products file in the data folder, orders beside the saves; the confirmation when a
    // window exists (confirm, else the system box); titles and prices in locale.
    static std::unique_ptr<LocalStore> CreateDefault(std::string locale = {},
                                                     std::function<void(const Product&, std::function<void(bool)>)> confirm = {});

    StoreTask Connect() override;
    bool connected() const override { return connected_; }
    void FetchProducts(const std::vector<ProductDefinition>& products) override;
    void FetchPurchases() override;
    void Purchase(const Product& product) override;
    void Confirm(const Order& pendingOrder) override;
    void Restore(std::function<void(bool ok, std::string message)> done) override;
    void Poll() override;

    // Tests: the next call of that kind fails with this reason.
    void FailNextConnect(std::string reason) { failConnect_ = std::move(reason); }
    void FailNextFetchProducts(std::string reason) { failFetch_ = std::move(reason); }
    void FailNextFetchPurchases(std::string message) { failPurchases_ = std::move(message); }
    void FailNextPurchase(std::string reason, std::string details) { failPurchase_ = {std::move(reason), std::move(details)}; }
    void DeferNextPurchase() { deferNext_ = true; }
    void ApproveDeferred();
    // The next confirmation is lost on the way (as when the app dies before the store
    // hears it): the order stays on file, no confirmed event, delivered again next session.
    void LoseNextConfirm() { loseConfirm_ = true; }
    // Unconfirmed orders on file (pending and deferred).
    size_t openOrderCount() const { return orders_.size(); }
    const std::vector<Product>& catalog() const { return catalog_; }

private:
    struct Stored {
        Order order;
        bool deferred = false;
        bool deliveredThisSession = false;
        double approveAt = 0;
    };
    void Later(double delay, std::function<void()> fn);
    double Now() const;
    void LoadCatalog();
    void LoadOrders();
    void SaveOrders();
    void DeliverOpenOrders();
    // The purchase once the player said yes: the order is kept and reported.
    void PlaceOrder(const Product& catalogProduct, ProductType type);

    LocalStoreOptions opt_;
    std::unique_ptr<SaveStore> orderFile_;
    std::vector<Product> catalog_;
    std::vector<Stored> orders_;
    bool connected_ = false;
    bool connecting_ = false;
    std::optional<std::string> failConnect_, failFetch_, failPurchases_;
    std::optional<std::pair<std::string, std::string>> failPurchase_;
    bool deferNext_ = false;
    bool loseConfirm_ = false;
    struct Due {
        double at;
        uint64_t seq;
        std::function<void()> fn;
    };
    std::deque<Due> due_;
    uint64_t seq_ = 0;
    uint64_t nextTx_ = 0;
    // Read by the confirmation's answer, which may come after the store is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
