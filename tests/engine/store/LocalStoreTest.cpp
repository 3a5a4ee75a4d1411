/*
 * Drives a local purchase store through connecting, fetching, buying and confirming, and compares
 * the events it raises with expected text lines. The fixture turns events into log lines and keeps
 * the latest pending order, which tests then pass back to Confirm. Time passes when Run is called,
 * which advances the game and polls the store. Calling Open again stands for a restart: a new
 * store reads the same folder, while the fixture's log and remembered order carry over unless
 * cleared.
 */
#include "engine/store/LocalStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/runtime/Game.h"

using namespace engine;

namespace {

// Records every event as a line; the game loop drives the store's Poll.
class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora-iap-" + std::to_string(::getpid()) + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The entries differ on purpose: the first has a Japanese title and an English price, the
        // second has plain fields and no type, and the third lacks an id and must be dropped. The
        // temporary stream closes here, before Open lets the store read the file.
        std::ofstream(dir_ / "products.json") << R"([
            {"id": "crystal100", "type": "Consumable", "title": "100 crystals", "title_ja": "クリスタル100個", "price": "¥250", "price_en": "$1.99"},
            {"id": "crystal60", "title": "60 crystals", "price": "¥160"},
            {"type": "Consumable", "title": "no id"}])";
        Open();
    }
    void TearDown() override {
        // The handlers write into the fixture's members, so the store goes first, while those
        // members and its folder still exist.
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Builds a store on the same folder and registers the handlers again, since they belong to the
    // store they were added to. The old store is released once the new one has been constructed.
    void Open(std::string locale = {}, std::function<void(const Product&, std::function<void(bool)>)> confirm = {}) {
        LocalStoreOptions o;
        o.productsFile = (dir_ / "products.json").string();
        o.ordersRoot = dir_.string();
        o.locale = std::move(locale);
        // Has to be read before the next line moves the function away, because a moved-from
        // std::function may be empty.
        o.confirmPurchases = static_cast<bool>(confirm);
        o.confirm = std::move(confirm);
        store_ = std::make_unique<LocalStore>(o);
        auto& e = store_->events();
        e.productsFetched.Add([this](const std::vector<Product>& ps) {
            std::string s = "fetched";
            for (auto& p : ps) s += " " + p.definition.id + "/" + p.localizedTitle + "/" + p.localizedPriceString;
            log_.push_back(s);
            products_ = ps;
        });
        e.productsFetchFailed.Add([this](const std::string& r, const std::vector<std::string>& ids) {
            std::string s = "fetch failed " + r;
            for (auto& id : ids) s += " " + id;
            log_.push_back(s);
        });
        e.purchasesFetched.Add([this](const std::vector<Order>& os) { log_.push_back("purchases " + std::to_string(os.size())); });
        e.purchasesFetchFailed.Add([this](const std::string& m) { log_.push_back("purchases failed " + m); });
        e.purchasePending.Add([this](const Order& o) {
            log_.push_back("pending " + o.cartItems.at(0).product.definition.id);
            // Kept so that a test can confirm the order, and so that the confirmed handler can
            // tell whether the transaction id is the expected one.
            last_ = o;
        });
        e.purchaseFailed.Add([this](const std::string& r, const std::string&) { log_.push_back("failed " + r); });
        e.purchaseConfirmed.Add([this](const std::string& tx) { log_.push_back(tx == last_.transactionId ? "confirmed" : "confirmed other"); });
        e.purchaseDeferred.Add([this](const Order& o) { log_.push_back("deferred " + o.cartItems.at(0).product.definition.id); });
    }
    void Run(double seconds) {
        // Counts 60 frames to a second, plus one so that a delay ending right on the boundary is
        // passed: 0.5 seconds gives 31 frames.
        const int frames = static_cast<int>(seconds * 60) + 1;
        for (int i = 0; i < frames; ++i) {
            game_.RunFrames(1);
            // Polling follows the frame, so the store sees the time that frame has just added.
            store_->Poll();
        }
    }
    // Connect, fetch both products, fetch purchases.
    void Ready() {
        auto task = store_->Connect();
        Run(0.5);
        // An ASSERT in a helper returns from the helper alone. If connecting fails, the calling
        // test is marked as failed but carries on.
        ASSERT_TRUE(task.ok());
        store_->FetchProducts({{"crystal100", ProductType::Consumable}, {"crystal60", ProductType::Consumable}});
        Run(0.5);
        store_->FetchPurchases();
        Run(0.5);
    }
    Product P(const std::string& id) const {
        for (auto& p : products_)
            if (p.definition.id == id) return p;
        // An id that was not fetched gives a bare product without title or price, which lets tests
        // buy before a fetch or ask for something unknown.
        return Product{{id, ProductType::Consumable}, "", ""};
    }
    using Log = std::vector<std::string>;

    Game game_;
    std::filesystem::path dir_;
    std::unique_ptr<LocalStore> store_;
    Log log_;
    std::vector<Product> products_;
    Order last_;
};

}  // namespace

TEST_F(LocalStoreTest, PurchaseBecomesPendingAfterADelayAndConfirms) {
    Ready();
    EXPECT_EQ(log_, (Log{"fetched crystal100/100 crystals/¥250 crystal60/60 crystals/¥160", "purchases 0"}));
    log_.clear();
    store_->Purchase(P("crystal100"));
    Run(0.1);
    EXPECT_TRUE(log_.empty());  // not at once
    Run(1.0);
    // Asserted, not just expected, because the next lines read the first cart item of the order
    // this event stored.
    ASSERT_EQ(log_, (Log{"pending crystal100"}));
    EXPECT_EQ(last_.cartItems.at(0).product.localizedTitle, "100 crystals");
    // A pending order counts as open until it is confirmed, which brings the count back to zero
    // below.
    EXPECT_EQ(store_->openOrderCount(), 1u);
    store_->Confirm(last_);
    Run(0.1);
    EXPECT_EQ(log_, (Log{"pending crystal100", "confirmed"}));
    EXPECT_EQ(store_->openOrderCount(), 0u);

    // A confirmed order is never delivered again, not even after a restart.
    Open();
    log_.clear();
    Ready();
    EXPECT_EQ(log_.back(), "purchases 0");
    // The two lines are the fetched products and the purchase count. A repeated delivery would add
    // a third.
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(LocalStoreTest, AnUnconfirmedOrderIsDeliveredAgainAfterARestart) {
    Ready();
    store_->Purchase(P("crystal60"));
    Run(1.0);
    ASSERT_EQ(log_.back(), "pending crystal60");
    // Remembered to prove that the restart brings back this same order and not a new one with
    // another id.
    const std::string tx = last_.transactionId;
    // A second purchase of the same product while one is open is refused.
    store_->Purchase(P("crystal60"));
    Run(1.0);
    EXPECT_EQ(log_.back(), "failed ExistingPurchasePending");

    // The game died before confirming.
    Open();
    log_.clear();
    Ready();
    // The count is reported first and the open order is delivered after it.
    EXPECT_EQ(log_, (Log{"fetched crystal100/100 crystals/¥250 crystal60/60 crystals/¥160", "purchases 1", "pending crystal60"}));
    EXPECT_EQ(last_.transactionId, tx);
    // Once per session: a second fetch reports the order but does not deliver it twice.
    store_->FetchPurchases();
    Run(0.5);
    // Had the order been delivered again, a pending line would follow this one and be the last.
    EXPECT_EQ(log_.back(), "purchases 1");
    store_->Confirm(last_);
    Run(0.1);
    EXPECT_EQ(log_.back(), "confirmed");
    Open();
    // Read straight after reopening, without connecting, so the count reflects what the
    // confirmation left on disk.
    EXPECT_EQ(store_->openOrderCount(), 0u);
}

TEST_F(LocalStoreTest, ScriptedFailuresReachTheirEvents) {
    store_->FailNextConnect("NoNetwork");
    auto failed = store_->Connect();
    Run(0.5);
    // A failed connection still completes the task: Done turns true, and ok and error tell how it
    // ended.
    EXPECT_TRUE(failed.Done());
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "NoNetwork");
    EXPECT_FALSE(store_->connected());
    store_->Purchase(P("crystal100"));
    store_->FetchProducts({{"crystal100", ProductType::Consumable}});
    Run(0.2);
    // Without a connection, both requests answer through their failure events. The fetch failure
    // also lists the ids that were asked for.
    EXPECT_EQ(log_, (Log{"failed StoreNotConnected", "fetch failed StoreNotConnected crystal100"}));
    log_.clear();

    // The scripted failure applied to one attempt, so this one succeeds without being reset.
    auto ok = store_->Connect();
    Run(0.5);
    ASSERT_TRUE(ok.ok());
    store_->FailNextFetchProducts("Timeout");
    store_->FetchProducts({{"crystal100", ProductType::Consumable}});
    Run(0.5);
    store_->FetchProducts({{"unknown", ProductType::Consumable}});
    Run(0.5);
    store_->FailNextFetchPurchases("server busy");
    store_->FetchPurchases();
    Run(0.5);
    // The first argument is the reason that appears in the log. The handler ignores the message,
    // so "card refused" is not expected below.
    store_->FailNextPurchase("PaymentDeclined", "card refused");
    store_->Purchase(P("crystal100"));
    Run(1.0);
    store_->Purchase(P("unknown"));
    Run(0.2);
    EXPECT_EQ(log_, (Log{"fetch failed Timeout crystal100", "fetch failed ProductUnavailable unknown",
                         "purchases failed server busy", "failed PaymentDeclined", "failed ProductUnavailable"}));
    EXPECT_EQ(store_->openOrderCount(), 0u);  // nothing was charged
}

TEST_F(LocalStoreTest, ADeferredOrderLaterBecomesPending) {
    Ready();
    log_.clear();
    store_->DeferNextPurchase();
    store_->Purchase(P("crystal100"));
    Run(1.0);
    EXPECT_EQ(log_, (Log{"deferred crystal100"}));
    Order deferred = last_;
    store_->Confirm(deferred);  // refused while deferred
    Run(0.1);
    EXPECT_EQ(log_.size(), 1u);

    // Across a restart it stays deferred, and is approved later.
    Open();
    log_.clear();
    Ready();
    // The last line is the deferral and not a pending event, so a restart does not approve the
    // order by itself.
    EXPECT_EQ(log_.back(), "deferred crystal100");
    store_->ApproveDeferred();
    Run(0.1);
    EXPECT_EQ(log_.back(), "pending crystal100");
    store_->Confirm(last_);
    Run(0.1);
    EXPECT_EQ(log_.back(), "confirmed");

    // Without approval, the wait ends on its own.
    log_.clear();
    store_->DeferNextPurchase();
    store_->Purchase(P("crystal60"));
    Run(1.0);
    EXPECT_EQ(log_, (Log{"deferred crystal60"}));
    // The deferral was still standing after the first second and must end by itself within these
    // six.
    Run(6.0);
    EXPECT_EQ(log_, (Log{"deferred crystal60", "pending crystal60"}));
}

TEST_F(LocalStoreTest, HandlersCanBeRemovedAndRestoreAnswers) {
    Ready();
    int calls = 0;
    const int id = store_->events().purchasePending.Add([&](const Order&) { ++calls; });
    // Removed before the purchase, so the counter stays at zero although the fixture's own handler
    // for the event still runs.
    store_->events().purchasePending.Remove(id);
    store_->Purchase(P("crystal100"));
    Run(1.0);
    EXPECT_EQ(calls, 0);
    std::string restored;
    // The answer arrives through the callback while Run polls, so the local string has to outlive
    // that call.
    store_->Restore([&](bool ok, std::string msg) { restored = (ok ? "ok " : "no ") + msg; });
    Run(0.5);
    EXPECT_EQ(restored, "ok restored");
    EXPECT_EQ(store_->catalog().size(), 2u);  // the malformed entry is dropped
}

TEST_F(LocalStoreTest, ALostConfirmationLeavesTheOrderOpenForTheNextSession) {
    Ready();
    store_->Purchase(P("crystal100"));
    Run(1.0);
    ASSERT_EQ(log_.back(), "pending crystal100");
    store_->LoseNextConfirm();
    store_->Confirm(last_);
    Run(0.1);
    EXPECT_EQ(log_.back(), "pending crystal100") << "no confirmed event";
    // The order stays open when its confirmation is lost, which is what lets the next session
    // deliver it again.
    EXPECT_EQ(store_->openOrderCount(), 1u);
    // Only one confirmation is lost: the next session's confirm goes through.
    Open();
    log_.clear();
    Ready();
    ASSERT_EQ(log_.back(), "pending crystal100");
    store_->Confirm(last_);
    Run(0.1);
    EXPECT_EQ(log_.back(), "confirmed");
    EXPECT_EQ(store_->openOrderCount(), 0u);
}

// Titles and prices in the chosen language where the products file has them, else the
// plain ones.
TEST_F(LocalStoreTest, TitlesAndPricesFollowTheLocale) {
    struct Case {
        const char* locale;
        const char* fetched;
    };
    // The fallback works field by field. For "en" the first product has its own price but no
    // English title, so the plain title is used. For "ja" it is the other way round. The second
    // product has no localized fields and reads the same in each row.
    const Case cases[] = {
        {"", "fetched crystal100/100 crystals/¥250 crystal60/60 crystals/¥160"},
        {"en", "fetched crystal100/100 crystals/$1.99 crystal60/60 crystals/¥160"},
        {"ja", "fetched crystal100/クリスタル100個/¥250 crystal60/60 crystals/¥160"},
    };
    for (const Case& c : cases) {
        // Replaces the store that SetUp opened without a locale. The log is cleared next, so the
        // first line belongs to this row.
        Open(c.locale);
        log_.clear();
        Ready();
        ASSERT_FALSE(log_.empty());
        EXPECT_EQ(log_[0], c.fetched) << c.locale;
    }
}

// The test purchase asks through the given dialog: yes buys, no cancels, and an answer
// that comes after the store is gone does nothing.
TEST_F(LocalStoreTest, TheTestPurchaseAsksThroughTheGamesDialog) {
    // Holds the answers back, so the test decides when the player replies, even after the store
    // has been destroyed.
    std::vector<std::function<void(bool)>> asked;
    std::string shown;
    Open("en", [&](const Product& p, std::function<void(bool)> answer) {
        shown = p.localizedTitle + " " + p.localizedPriceString;
        asked.push_back(std::move(answer));
    });
    Ready();
    log_.clear();
    store_->Purchase(P("crystal100"));
    Run(1.0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(shown, "100 crystals $1.99");
    EXPECT_TRUE(log_.empty()) << "nothing happens before the answer";
    // Declining ends the purchase with a failure event and leaves no open order, so the same
    // product can be bought again below.
    asked[0](false);
    Run(0.1);
    EXPECT_EQ(log_, (Log{"failed UserCancelled"}));
    EXPECT_EQ(store_->openOrderCount(), 0u);
    log_.clear();
    store_->Purchase(P("crystal100"));
    // No frame has run since Purchase, so the dialog is asked for inside that call.
    ASSERT_EQ(asked.size(), 2u);
    asked[1](true);
    Run(1.0);
    EXPECT_EQ(log_, (Log{"pending crystal100"}));
    EXPECT_EQ(store_->openOrderCount(), 1u);
    // Uses the other product, since crystal100 now has an open order and a second purchase of it
    // would be refused before asking.
    store_->Purchase(P("crystal60"));
    ASSERT_EQ(asked.size(), 3u);
    store_.reset();
    asked[2](true);  // the store is gone
}
