#pragma once
// The in-app purchase store as the game sees it. A platform store implements this; the
// local stand-in (LocalStore) behaves like one. Every event is raised on the main thread
// from Poll(), which the owner calls once a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/store/StoreEvent.h"

namespace engine {

enum class ProductType {
    Consumable,
    NonConsumable,
    Subscription
};

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    std::string localizedTitle;
    std::string localizedPriceString;
};

struct CartItem {
    Product product;
    int quantity = 1;
};

struct Order {
    std::string transactionId;
    std::vector<CartItem> cartItems;
};

// The outcome of an asynchronous store call (connect); awaitable from a routine.
class StoreTask {
public:
    struct State {
        bool done = false;
        bool ok = false;
        std::string error;
    };
    StoreTask() : s_(std::make_shared<State>()) {}
    explicit StoreTask(std::shared_ptr<State> s) : s_(std::move(s)) {}
    bool Done() const { return s_->done; }
    bool ok() const { return s_->done && s_->ok; }
    const std::string& error() const { return s_->error; }
    WaitAwaiter Wait() const {
        auto s = s_;
        auto done = [s] { return s->done; };
        return WaitUntil(done);
    }
    const std::shared_ptr<State>& state() const { return s_; }

private:
    std::shared_ptr<State> s_;
};

struct StoreEvents {
    StoreEvent<std::vector<Product>> productsFetched;
    StoreEvent<std::string /*reason*/, std::vector<std::string> /*failed ids*/> productsFetchFailed;
    StoreEvent<std::vector<Order>> purchasesFetched;
    StoreEvent<std::string /*message*/> purchasesFetchFailed;
    StoreEvent<Order> purchasePending;
    StoreEvent<std::string /*reason*/, std::string /*details*/> purchaseFailed;
    StoreEvent<std::string /*transaction id*/> purchaseConfirmed;
    StoreEvent<Order> purchaseDeferred;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    StoreEvents& events() { return events_; }

    virtual StoreTask Connect() = 0;
    virtual bool connected() const = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& products) = 0;
    virtual void FetchPurchases() = 0;
    virtual void Purchase(const Product& product) = 0;
    virtual void Confirm(const Order& pendingOrder) = 0;
    virtual void Restore(std::function<void(bool ok, std::string message)> done) = 0;
    // Delivers due events; once a frame on the main thread.
    virtual void Poll() = 0;

    static const char* TypeName(ProductType t);
    static bool ParseType(const std::string& name, ProductType* out);

protected:
    StoreEvents events_;
};

}  // namespace engine
