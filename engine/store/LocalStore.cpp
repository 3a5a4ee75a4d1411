#include "engine/store/LocalStore.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/config/Settings.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/runtime/Time.h"
#include "engine/storage/SaveStore.h"

namespace engine {

namespace {

constexpr const char* kOrdersKey = "orders";

nlohmann::json ProductToJson(const Product& p) {
    return {{"id", p.definition.id},
            {"type", StoreService::TypeName(p.definition.type)},
            {"title", p.localizedTitle},
            {"price", p.localizedPriceString}};
}

bool ProductFromJson(const nlohmann::json& j, Product* p, const std::string& locale) {
    if (!j.is_object()) return false;
    auto str = [&](const char* k, std::string* out) {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return false;
        *out = it->get<std::string>();
        return true;
    };
    std::string type = "Consumable";
    if (!str("id", &p->definition.id) || p->definition.id.empty()) return false;
    str("title", &p->localizedTitle);
    str("price", &p->localizedPriceString);
    if (!locale.empty()) {
        str(("title_" + locale).c_str(), &p->localizedTitle);
        str(("price_" + locale).c_str(), &p->localizedPriceString);
    }
    str("type", &type);
    return StoreService::ParseType(type, &p->definition.type);
}

bool AskTestPurchase(const Product& p) {
    if (Settings::Get().headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Buy"},
    };
    // box keeps only a pointer to this text, so the string has to live until the box closes.
    const std::string text = p.localizedTitle + "  " + p.localizedPriceString + "\n(test purchase, no charge)";
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = "test purchase";
    box.message = text.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return true;  // no box possible: as headless
    return pressed == 1;
}

}  // namespace

LocalStore::LocalStore(LocalStoreOptions opt) : opt_(std::move(opt)) {
    orderFile_ = std::make_unique<SaveStore>(opt_.ordersRoot);
    LoadCatalog();
    LoadOrders();
}

LocalStore::~LocalStore() { *alive_ = false; }

std::unique_ptr<LocalStore> LocalStore::CreateDefault(std::string locale,
                                                      std::function<void(const Product&, std::function<void(bool)>)> confirm) {
    LocalStoreOptions o;
    o.locale = std::move(locale);
    o.confirm = std::move(confirm);
    o.productsFile = Settings::Get().dataDir + "/products.json";
    o.ordersRoot = SaveStore::Default().root();
    o.confirmPurchases = !Settings::Get().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
    return std::make_unique<LocalStore>(o);
}

double LocalStore::Now() const { return Time::unscaledTime(); }

// A negative delay counts as zero. seq_ numbers the events, so two due at the same time run in the
// order they were queued.
void LocalStore::Later(double delay, std::function<void()> fn) {
    due_.push_back({Now() + std::max(0.0, delay), seq_++, std::move(fn)});
}

void LocalStore::Poll() {
    // Deliver in due order; an event may schedule more, which wait for a later poll
    // when not yet due.
    const double now = Now();
    for (auto& s : orders_) {
        // An approveAt of 0 means no approval is due. Clearing it here queues the approval once,
        // though deferred stays true until the queued event runs.
        if (s.deferred && s.approveAt > 0 && now >= s.approveAt) {
            s.approveAt = 0;
            const std::string tx = s.order.transactionId;
            // Finds the order again by its id, since orders_ may have changed by the time the
            // event runs; the new state is saved before the game hears of it.
            Later(0, [this, tx] {
                for (auto& o : orders_)
                    if (o.order.transactionId == tx && o.deferred) {
                        o.deferred = false;
                        o.deliveredThisSession = true;
                        SaveOrders();
                        events_.purchasePending.Invoke(o.order);
                        return;
                    }
            });
        }
    }
    while (true) {
        auto it = std::min_element(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.seq < b.seq;
        });
        if (it == due_.end() || it->at > now) break;
        // Moved out and erased before the call, because fn may queue events and so reallocate
        // due_. An event it adds with a due time no later than now still runs in this loop.
        auto fn = std::move(it->fn);
        due_.erase(it);
        fn();
    }
}

void LocalStore::LoadCatalog() {
    std::ifstream in(opt_.productsFile, std::ios::binary);
    if (!in) {
        spdlog::warn("store: no products file {}", opt_.productsFile);
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = json::Parse(ss.str());
    if (!doc.is_array()) {
        spdlog::error("store: {} is not a list of products", opt_.productsFile);
        return;
    }
    for (const auto& j : doc) {
        Product p;
        if (ProductFromJson(j, &p, opt_.locale)) catalog_.push_back(p);
        else spdlog::error("store: a product in {} is malformed", opt_.productsFile);
    }
}

void LocalStore::LoadOrders() {
    auto text = orderFile_->Load(kOrdersFile, kOrdersKey);
    if (!text) return;
    auto doc = json::Parse(*text);
    if (!doc.is_array()) {
        spdlog::error("store: the orders file is damaged");
        return;
    }
    for (const auto& j : doc) {
        if (!j.is_object() || !j.contains("tx") || !j["tx"].is_string() || !j.contains("items") || !j["items"].is_array())
            continue;
        Stored s;
        s.order.transactionId = j["tx"].get<std::string>();
        s.deferred = j.value("deferred", false);
        for (const auto& item : j["items"]) {
            CartItem c;
            if (!ProductFromJson(item, &c.product, {})) continue;
            c.quantity = std::max(1, item.value("quantity", 1));
            s.order.cartItems.push_back(c);
        }
        if (!s.order.cartItems.empty()) orders_.push_back(std::move(s));
    }
}

// Writes the whole list each time. approveAt and deliveredThisSession are left out: they belong to
// the run, and a deferred order gets a new approval time when it is next delivered.
void LocalStore::SaveOrders() {
    nlohmann::json doc = nlohmann::json::array();
    for (const auto& s : orders_) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& c : s.order.cartItems) {
            auto j = ProductToJson(c.product);
            j["quantity"] = c.quantity;
            items.push_back(j);
        }
        doc.push_back({{"tx", s.order.transactionId}, {"deferred", s.deferred}, {"items", items}});
    }
    if (!orderFile_->Save(kOrdersFile, kOrdersKey, doc.dump())) spdlog::error("store: the orders could not be kept");
}

// Returns at once with a task that the queued event fills in through its state, so it completes
// only from Poll; when already connected it is done on return.
StoreTask LocalStore::Connect() {
    StoreTask task;
    auto state = task.state();
    if (connected_) {
        state->done = state->ok = true;
        return task;
    }
    connecting_ = true;
    std::optional<std::string> fail = std::exchange(failConnect_, std::nullopt);
    Later(opt_.connectDelay, [this, state, fail] {
        connecting_ = false;
        state->done = true;
        if (fail) {
            state->error = *fail;
            spdlog::warn("store: connection failed: {}", *fail);
            return;
        }
        state->ok = true;
        connected_ = true;
        // Connecting starts a new session, in which each open order may be delivered once more.
        for (auto& s : orders_) s.deliveredThisSession = false;
    });
    return task;
}

void LocalStore::FetchProducts(const std::vector<ProductDefinition>& products) {
    if (!connected_) {
        std::vector<std::string> ids;
        for (auto& d : products) ids.push_back(d.id);
        // Even an immediate refusal goes through the queue, so the caller does not get the event
        // in the middle of its own call.
        Later(0, [this, ids] { events_.productsFetchFailed.Invoke("StoreNotConnected", ids); });
        return;
    }
    if (auto reason = std::exchange(failFetch_, std::nullopt)) {
        std::vector<std::string> ids;
        for (auto& d : products) ids.push_back(d.id);
        Later(opt_.fetchDelay, [this, r = *reason, ids] { events_.productsFetchFailed.Invoke(r, ids); });
        return;
    }
    std::vector<Product> found;
    std::vector<std::string> missing;
    for (const auto& d : products) {
        auto it = std::find_if(catalog_.begin(), catalog_.end(), [&](const Product& p) { return p.definition.id == d.id; });
        if (it == catalog_.end()) {
            missing.push_back(d.id);
            continue;
        }
        // One product per id, as a store answers a list that names one twice.
        if (std::none_of(found.begin(), found.end(), [&](const Product& p) { return p.definition.id == d.id; })) {
            Product p = *it;
            // The type asked for replaces the one in the catalog, here and in Purchase.
            p.definition.type = d.type;
            found.push_back(p);
        }
    }
    Later(opt_.fetchDelay, [this, found, missing] {
        // A partly met request counts as fetched and the missing ids are only logged; failure is
        // raised when nothing was found, which includes an empty request.
        if (found.empty()) {
            events_.productsFetchFailed.Invoke("ProductUnavailable", missing);
            return;
        }
        for (auto& id : missing) spdlog::warn("store: product {} is not offered", id);
        events_.productsFetched.Invoke(found);
    });
}

void LocalStore::DeliverOpenOrders() {
    for (auto& s : orders_) {
        if (s.deliveredThisSession) continue;
        s.deliveredThisSession = true;
        if (s.deferred) {
            // The wait starts anew here, so an order loaded from file gets the full
            // deferredApproval: delivered at 10 with a setting of 5, it is due at 15.
            s.approveAt = Now() + opt_.deferredApproval;
            events_.purchaseDeferred.Invoke(s.order);
        } else {
            events_.purchasePending.Invoke(s.order);
        }
    }
}

void LocalStore::FetchPurchases() {
    if (!connected_) {
        Later(0, [this] { events_.purchasesFetchFailed.Invoke("StoreNotConnected"); });
        return;
    }
    if (auto msg = std::exchange(failPurchases_, std::nullopt)) {
        Later(opt_.fetchDelay, [this, m = *msg] { events_.purchasesFetchFailed.Invoke(m); });
        return;
    }
    Later(opt_.fetchDelay, [this] {
        // Consumed purchases are gone; what is still open is reported as orders.
        std::vector<Order> open;
        for (auto& s : orders_) open.push_back(s.order);
        events_.purchasesFetched.Invoke(open);
        DeliverOpenOrders();
    });
}

void LocalStore::Purchase(const Product& product) {
    auto fail = [this](std::string reason, std::string details) {
        Later(0, [this, reason, details] { events_.purchaseFailed.Invoke(reason, details); });
    };
    if (!connected_) return fail("StoreNotConnected", "connect first");
    auto it = std::find_if(catalog_.begin(), catalog_.end(),
                           [&](const Product& p) { return p.definition.id == product.definition.id; });
    if (it == catalog_.end()) return fail("ProductUnavailable", product.definition.id);
    for (const auto& s : orders_)
        for (const auto& c : s.order.cartItems)
            if (c.product.definition.id == product.definition.id)
                return fail("ExistingPurchasePending", "an order for " + product.definition.id + " is not confirmed yet");
    if (auto f = std::exchange(failPurchase_, std::nullopt)) {
        Later(opt_.purchaseDelay, [this, f] { events_.purchaseFailed.Invoke(f->first, f->second); });
        return;
    }
    if (opt_.confirmPurchases && opt_.confirm) {
        std::weak_ptr<bool> alive = alive_;
        const Product chosen = *it;
        const ProductType type = product.definition.type;
        opt_.confirm(chosen, [this, alive, chosen, type, fail](bool yes) {
            auto a = alive.lock();
            if (!a || !*a) return;
            if (!yes) return fail("UserCancelled", "the test purchase was cancelled");
            PlaceOrder(chosen, type);
        });
        return;
    }
    if (opt_.confirmPurchases && !AskTestPurchase(*it)) return fail("UserCancelled", "the test purchase was cancelled");
    PlaceOrder(*it, product.definition.type);
}

void LocalStore::PlaceOrder(const Product& catalogProduct, ProductType type) {
    Stored s;
    s.order.transactionId = "LOCAL." + crypto::RandomString("0123456789ABCDEF", 16);
    s.order.cartItems.push_back(CartItem{catalogProduct, 1});
    s.order.cartItems.back().product.definition.type = type;
    s.deferred = std::exchange(deferNext_, false);
    s.deliveredThisSession = true;
    // Kept on file at once: a crash before the game confirms still leaves the order.
    orders_.push_back(s);
    SaveOrders();
    const std::string tx = s.order.transactionId;
    Later(opt_.purchaseDelay, [this, tx] {
        for (auto& o : orders_) {
            if (o.order.transactionId != tx) continue;
            if (o.deferred) {
                o.approveAt = Now() + opt_.deferredApproval;
                events_.purchaseDeferred.Invoke(o.order);
            } else {
                events_.purchasePending.Invoke(o.order);
            }
            return;
        }
    });
}

void LocalStore::ApproveDeferred() {
    // Poll reads 0 as no approval, so at time 0 a tiny positive time stands in. The approval
    // itself happens in a later Poll.
    for (auto& s : orders_)
        if (s.deferred) s.approveAt = Now() > 0 ? Now() : 1e-9;
}

void LocalStore::Confirm(const Order& pendingOrder) {
    auto it = std::find_if(orders_.begin(), orders_.end(),
                           [&](const Stored& s) { return s.order.transactionId == pendingOrder.transactionId; });
    // Refused for an unknown id, such as a second confirm of the same order, and for an order
    // still waiting for approval.
    if (it == orders_.end() || it->deferred) {
        spdlog::warn("store: confirm of an order that is not pending");
        return;
    }
    // The order stays in orders_ and on file, so it is delivered again after a new connection and
    // FetchPurchases.
    if (std::exchange(loseConfirm_, false)) {
        spdlog::info("store: the confirmation of {} was lost", pendingOrder.transactionId);
        return;
    }
    orders_.erase(it);
    SaveOrders();
    const std::string tx = pendingOrder.transactionId;
    Later(0, [this, tx] { events_.purchaseConfirmed.Invoke(tx); });
}

void LocalStore::Restore(std::function<void(bool ok, std::string message)> done) {
    // Tested now, not when the answer is given. Only the result is reported; no order is delivered
    // from here.
    const bool ok = connected_;
    Later(opt_.fetchDelay, [done, ok] {
        if (done) done(ok, ok ? "restored" : "StoreNotConnected");
    });
}

}  // namespace engine
