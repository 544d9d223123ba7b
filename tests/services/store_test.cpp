/*
 * Runs the game's market against a simulated shop and a test back end, covering real-money
 * purchases, soft currency, the catalogues, offers and the subscription pop-up. A test starts the
 * game, buys through the fixture, which gathers the callbacks' results in one list, and lets time
 * pass until the answers are in. Several tests quit, kill or start the game again, because what
 * survives on disk is what they are about.
 */
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_debug_provider.h"
#include "services/analytics/analytics_handler.h"
#include "services/store/market_manager.h"
#include "services/store/no_ads_controls.h"
#include "stand_ins/shop.h"
#include "support/play_test.h"
#include "support/test_backend.h"

namespace {

using namespace VXMarket;
using stand_ins::Shop;
using testing::ElementsAre;
using testing::IsEmpty;

class Store : public PlayTest {
protected:
    static MarketManager& Market() { return *VXCore::Keystone::Instance().Market().m_marketManager; }
    static int Soft() { return Market().GetBalanceForCurrency(Currencies::CURRENCY_COINS); }
    static int Pennants() {
        const InventoryItemManager& inventory = Market().m_inventoryItemManager;
        return inventory.GetPlayerInventoryQuantityOfInventoryItem(*inventory.GetInventoryItem("pennant"));
    }

    void Buy(const std::string& code) {
        Market().BuyProduct(Market().GetProductWithCode(code),
                            [this](const ProductPtr&, PurchaseResult result) { m_results.push_back(result); });
    }

    /// Runs until the back end has nothing left to answer.
    void Settle() {
        // The exchange stores the new request count and yields the previous one, so the loop ends
        // once a wait of 1.1 seconds has brought no further request and the platform is idle.
        // Starting from -1, which no count equals, makes the first wait certain.
        for (int before = -1;
             std::exchange(before, m_backend.Count()) != m_backend.Count() || platform::Get().IsBusy();) {
            m_game->Wait(1.1);
        }
    }

    void StartOnline() {
        m_backend.Configure(m_settings.m_platform.m_config);
        Start();
        Settle();
    }

    int BackEndBalance(const char* type, const char* code) {
        int balance = 0;
        const std::string player = VXCore::Keystone::Instance().Server().GetPlayerID();
        m_backend.WithStore(
            [&](auto& store) { balance = store.PlayerDocument(player, type)["balances"].value(code, 0); });
        return balance;
    }

    /// The boots, of the next `count`, whose first start screen has that pop-up.
    std::vector<int> BootsThatShow(const std::string& popUp, int count) {
        std::vector<int> boots;
        // Boots are numbered from 1 within this call. Each is a full start and quit, with the
        // clock moved on by a minute in between, so anything the pop-up rules count has to be kept
        // from one run to the next.
        for (int boot = 1; boot <= count; ++boot) {
            StartOnline();
            m_game->Until("StartScreen");
            m_game->Wait(1);
            if (drive::IsShowing(popUp)) boots.push_back(boot);
            platform::Get().m_clock.Shift(60);
            Quit();
        }
        return boots;
    }

    TestBackend m_backend;
    std::vector<PurchaseResult> m_results;
};

TEST_F(Store, NoAdsCanBeCancelledThenBoughtAndHoldsAfterAKill) {
    // One flag decides the no-ads button, the banner and the interstitial together, while reward
    // ads stay available either way.
    const auto expectAds = [&](bool ads) {
        engine::Time().m_real += 200;
        m_game->Wait(12);
        EXPECT_EQ(drive::CanPress("NoAdsButton"), ads);
        EXPECT_EQ(drive::CanPress("AdBanner"), ads);
        EXPECT_EQ(VXCore::Keystone::Instance().Ads().CanShowInterstitialAd("before_results"), ads);
        EXPECT_TRUE(VXCore::Keystone::Instance().Ads().CanShowRewardAd("anywhere"));
    };
    StartAtHome();
    const engine::Ref<engine::Object> thanks =
        engine::CreateObject("Thanks").Add<PurchasedNoAdsControlsActive>().Owner();
    Tap("NoAdsButton");
    Tap("PurchaseCancelButton");
    expectAds(true);
    EXPECT_FALSE(thanks->IsActive());

    TakeCalls("");
    Tap("NoAdsButton");
    Tap("PurchaseConfirmButton");
    expectAds(false);
    EXPECT_TRUE(thanks->IsActive());
    EXPECT_THAT(
        TakeCalls("attribution"),
        ElementsAre(platform::Call{"attribution", "transaction", {"no_ads", "USD", "1", "2.99", "", "signed"}}));

    // The saved purchase alone is enough, with the store out of reach.
    m_settings.m_platform.m_config.m_online = false;
    Start([] { Shop::Get().m_fails = true; });
    ReturnHome();
    expectAds(false);

    // Delivered again, it is neither saved nor reported twice.
    const std::string saved = platform::Prefs().GetString("products_restore");
    StartAtHome();
    EXPECT_EQ(platform::Prefs().GetString("products_restore"), saved);
    EXPECT_THAT(TakeCalls("attribution"), ElementsAre(testing::Field(&platform::Call::m_call, "connect")));
    EXPECT_FALSE(m_log.Contains("signature"));
}

TEST_F(Store, APurchaseCutShortIsDeliveredAtTheNextStartEvenBeforeItsProductIsKnown) {
    m_backend.Change("product_cape", R"({"object_type": "product", "code": "cape", "client_id": "cape",
        "requires_store_receipt": true, "side_effects": [{"related_code": "cape", "quantity": 1}]})");
    // The store is set up with the first catalogue of a run, so this one has to be cached.
    StartOnline();
    Quit();
    StartOnline();
    // The long delay keeps the confirmed purchase undelivered when the game is killed, so the
    // delivery is left to a later start.
    Shop::Get().m_deliveryDelay = 100;
    Buy("cape");
    Tap("PurchaseConfirmButton");
    Kill();

    // A fresh cache knows only the built-in catalogue.
    for (const char* file : {"pelta_cache.dat.gz1", "pelta_cache.dat.gz2"}) {
        platform::RemoveFile(m_directory.Path() / "data/files" / file);
    }
    Start([] { platform::Get().m_http.SetOnline(false); });
    m_game->Wait(1);
    EXPECT_FALSE(Market().HasPurchasedProductWithClientID("cape"));

    // With the shop failing, it cannot be the source this time: the delivery must have been kept
    // by the previous run and is granted once the back end's catalogue names the cape.
    Start([] { Shop::Get().m_fails = true; });
    Settle();
    EXPECT_TRUE(Market().HasPurchasedProductWithClientID("cape"));
}

TEST_F(Store, EachCallbackGetsOnlyItsOwnPurchasesResult) {
    Start([] { Shop::Get().m_restoresOnRequest = true; });
    Buy("no_ads"); // The store has not answered yet.
    m_game->Wait(1);
    Shop::Get().m_fails = true;
    Buy("no_ads");
    Tap("PurchaseConfirmButton");
    m_game->Wait(1);
    Market().RestorePurchases([&](const ProductPtr&, PurchaseResult result) { m_results.push_back(result); });
    m_game->Wait(1);
    // Three requests passed a callback but two errors come back, so one request ends without a
    // result. The exchange empties the list for the second half.
    EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(PurchaseResult::ERROR, PurchaseResult::ERROR));

    Shop::Get().m_fails = false;
    Buy("no_ads");
    Tap("PurchaseConfirmButton");
    m_game->Wait(1);
    // An empty callback keeps the restore from adding a result itself. The restored no_ads arrives
    // while vip_weekly waits for its confirmation, so the list must still hold one entry; tapping
    // confirm brings the second.
    Market().RestorePurchases({});
    Buy("vip_weekly");
    m_game->Wait(1);
    EXPECT_THAT(m_results, ElementsAre(PurchaseResult::SUCCESS)) << "the restored no-ads must not end the subscription";
    Tap("PurchaseConfirmButton");
    m_game->Wait(1);
    EXPECT_EQ(m_results.size(), 2);
    EXPECT_TRUE(Vexlin::GetSubscribed());
}

TEST_F(Store, APurchaseWhoseChargeCannotBeRecordedFailsAndOwnsNothing) {
    const platform::Path charges = m_directory.Path() / "data/files/stand_in_shop.json";
    Start([] { Shop::Get().m_restoresOnRequest = true; });
    m_game->Wait(1);
    // Matching by prefix also catches a neighbouring file whose name merely adds an ending to this
    // one, such as a temporary copy. Passing an empty function below lets changes through again.
    platform::FailFileChanges([&](const platform::Path& path) { return path.string().starts_with(charges.string()); });
    Buy("no_ads");
    Tap("PurchaseConfirmButton");
    m_game->Wait(1);
    Market().RestorePurchases([&](const ProductPtr&, PurchaseResult result) { m_results.push_back(result); });
    m_game->Wait(1);
    platform::FailFileChanges({});
    EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(PurchaseResult::ERROR));
    EXPECT_FALSE(Market().HasPurchasedProductWithClientID("no_ads"));
    // A confirmation would tell the store that the purchase was delivered, which must not happen
    // for a failed one.
    EXPECT_THAT(TakeCalls("purchases"),
                testing::Not(testing::Contains(testing::Field(&platform::Call::m_call, "confirm"))));

    // Nothing of it reaches the disk later, and the next purchase is the first charge.
    Quit();
    Start();
    m_game->Wait(1);
    EXPECT_FALSE(Market().HasPurchasedProductWithClientID("no_ads"));
    EXPECT_THAT(platform::ReadFile(charges).value_or(""), testing::Not(testing::HasSubstr("no_ads")));
    Buy("no_ads");
    Tap("PurchaseConfirmButton");
    m_game->Wait(1);
    EXPECT_THAT(m_results, ElementsAre(PurchaseResult::SUCCESS));
    EXPECT_THAT(platform::ReadFile(charges).value_or(""), testing::HasSubstr(R"("transactions": 1)"));
}

TEST_F(Store, StoredJsonThatDoesNotParseIsSetAside) {
    Start([] {
        platform::Prefs().SetString("products_restore", R"({"products": [{"receipt": "secret)");
        // This is the highest id an int can hold: adding one to it would overflow, and counting up
        // to it would take far too long. Record 2 is broken and record 3 is whole, so the balance
        // is the 7 coins of the latter.
        platform::Prefs().SetInt("transhist_transaction_id", INT32_MAX);
        platform::Prefs().SetString("transhist_transaction_2", "{");
        platform::Prefs().SetString("transhist_transaction_3",
                                    R"({"amount": 7, "type": "transaction", "objectKey": "coin"})");
    });
    EXPECT_EQ(Soft(), 7);
    EXPECT_THAT(platform::Prefs().KeysStartingWith("damaged_"),
                ElementsAre("damaged_products_restore", "damaged_transhist_transaction_2"));
    EXPECT_FALSE(m_log.Contains("secret"));
}

TEST_F(Store, ASoftPurchaseMadeWhileUploadsFailArrivesOnceAfterARestart) {
    StartOnline();
    EXPECT_EQ(Soft(), 100);
    // The first upload is refused outright and the next is accepted without saying what was
    // stored. After both, the game has to hold on to its records: the player sees 100 - 40 = 60
    // coins and 3 pennants while the back end still has 100 coins.
    m_backend.Force("partial-online-data", {500}, 1);
    // A success that names no index acknowledges nothing.
    m_backend.Force("partial-online-data", devserver::Answer(devserver::Resources({})), 1);
    Buy("pennants");
    Settle();
    EXPECT_THAT(m_results, ElementsAre(PurchaseResult::SUCCESS));
    EXPECT_EQ(std::pair(Soft(), Pennants()), std::pair(60, 3));
    EXPECT_EQ(BackEndBalance("bank", "coin"), 100);

    // The first restart delivers the kept purchase; the second would show a repeat, as 20 coins or
    // 6 pennants, if the records were sent again.
    for (int restart = 0; restart < 2; ++restart) {
        StartOnline();
        EXPECT_EQ(std::pair(Soft(), Pennants()), std::pair(60, 3));
        EXPECT_EQ(std::pair(BackEndBalance("bank", "coin"), BackEndBalance("base_inventory", "pennant")),
                  std::pair(60, 3));
    }
    EXPECT_THAT(platform::Prefs().KeysStartingWith("transhist_transaction_"), ElementsAre("transhist_transaction_id"));

    Buy("pennants");
    Buy("pennants");
    Settle();
    // From 60 coins the first purchase leaves 20, which is short of the next 40, so the second is
    // turned down and changes no balance.
    EXPECT_EQ(m_results.back(), PurchaseResult::CANNOT_AFFORD);
    EXPECT_EQ(std::pair(Soft(), BackEndBalance("bank", "coin")), std::pair(20, 20));
}

TEST_F(Store, ASoftCurrencyPurchaseIsNoAnalyticsEvent) {
    StartOnline();
    // The debug provider writes a line for whatever reaches any provider.
    const engine::Object& canvas = engine::CreateObject("DebugPopupCanvas");
    VXAnalytics::AnalyticsHandler& analytics = *VXCore::Keystone::Instance().Analytics().m_analyticsHandler;
    analytics.RegisterProvider(std::make_unique<VXAnalytics::AnalyticDebugProvider>());
    VXAnalytics::AnalyticDebugProvider::EnableOnScreenDebug(true);
    // This first event proves that the provider writes to the canvas, so the lack of a further
    // line below means that nothing was sent. Social calls made so far are dropped for the same
    // check.
    analytics.SendEvent("before");
    TakeCalls("social");

    Buy("pennants");
    Market().m_productManager.SendSoftCurrencyPurchaseEvent("pennants", Currencies::CURRENCY_COINS, 40);
    EXPECT_THAT(m_results, ElementsAre(PurchaseResult::SUCCESS));
    EXPECT_EQ(canvas.GetInChildren<engine::ui::Text>()->m_text, "before\n");
    EXPECT_THAT(TakeCalls("social"), IsEmpty());
}

TEST_F(Store, GainsMergeUntilTheirRecordHasBeenSent) {
    StartOnline();
    Market().DoCurrencyTransaction("coin", 1, "first of the run, sent at once");
    // The 5, 3 and 2 join in one record of 10 while it is unsent, and the descriptions are joined
    // with semicolons, the empty one included, giving a;;c.
    for (const auto& [amount, why] : {std::pair{5, "a"}, {3, ""}, {2, "c"}})
        Market().DoCurrencyTransaction("coin", amount, why);
    EXPECT_EQ(
        platform::Prefs().GetString("transhist_transaction_2"),
        R"({"mutationIndex":2, "amount":10, "type":"transaction", "description":"a;;c", "objectType":0, "objectKey":"coin"})");

    // Sending closes the record, so the 4 that follows starts another. The back end therefore has
    // 100 + 1 + 10 = 111 when the player already has 115.
    Market().m_mutationHistoryManager.RequestSendToServer(true);
    Market().DoCurrencyTransaction("coin", 4, "after the upload");
    Settle();
    EXPECT_EQ(std::pair(Soft(), BackEndBalance("bank", "coin")), std::pair(115, 111));
    Market().DoCurrencyTransaction("coin", -500, "overdrawn");
    EXPECT_EQ(Soft(), 0);
}

TEST_F(Store, TheCataloguesCanBeSearched) {
    StartOnline();
    const InventoryItemManager& inventory = Market().m_inventoryItemManager;
    const auto pennant = inventory.GetInventoryItem("pennant");
    EXPECT_THAT(inventory.GetInventoryItemsByCategory("flags"), ElementsAre(pennant));
    EXPECT_THAT(inventory.GetInventoryItemsByRarity("common"), ElementsAre(pennant));
    EXPECT_THAT(inventory.GetInventoryItemsByRarity("rare"), IsEmpty());
    EXPECT_EQ(inventory.GetInventoryItemRarietyWithClientID("pennant")->code, "common");
    EXPECT_EQ(inventory.GetInventoryItemGroupWithGroupID(pennant->groupId)->code, "camp");
    EXPECT_THAT(Market().m_productManager.GetAllShopProducts("trophies", false),
                ElementsAre(Market().GetProductWithCode("pennants")));
}

TEST_F(Store, AnOfferShowsOnTheBootsThatItsRulesGiveUntilItIsOwned) {
    m_backend.Change("offer_no_ads",
                     R"({"triggers": [{"condition_type": "boot_count", "value": 2}, {"condition_type": "?"}],
        "repeat_count": 1, "cooldown_boots": 2})");
    // The offer first appears on boot 2, rests for the cooldown of 2 and makes its one repeat on
    // boot 4; boot 6 would be next but the repeats are spent. The unknown condition type does not
    // hold it back.
    EXPECT_THAT(BootsThatShow("SpecialOfferPopup", 6), ElementsAre(2, 4));

    // A repeat count of -1 lifts the limit, so the offer returns on the seventh boot although its
    // one repeat was used.
    m_backend.Change("offer_no_ads", R"({"repeat_count": -1, "cooldown_boots": 0, "cooldown_timer": 0})");
    StartOnline();
    const SpecialOfferManager& offers = Market().m_specialOfferManager;
    EXPECT_FALSE(offers.FindValidSpecialOfferAtLocation(SpecialOfferLocations::LOCATION_GAME_OVER));
    Tap("BuyButton");
    EXPECT_THAT(drive::VisibleTexts(), testing::IsSupersetOf({"Was", "$2.99", "Now $1.49"}));
    Tap("PurchaseConfirmButton");
    m_game->Until("PlayButton", 5);
    EXPECT_TRUE(Vexlin::HasPurchasedNoAds());
    EXPECT_FALSE(offers.FindValidSpecialOfferAtLocation(SpecialOfferLocations::LOCATION_HOME));
}

TEST_F(Store, TheSubscriptionPopUpFollowsBootsAndGamesUntilSubscribed) {
    m_backend.Change("offer_no_ads", R"({"triggers": []})");
    m_backend.Change("settings", R"({"subscriptionSettings": {"firstShowAfterXBoots": 2, "loopShowAfterXBoots": 3,
        "firstShowAfterXGames": 2, "loopShowAfterXGames": 3}})");
    // The first showing comes at 2 and the next 3 later, at 5. The start after these is boot 6,
    // short of the next turn at 8, so the boot rule does not interfere while games are counted by
    // the same pattern.
    EXPECT_THAT(BootsThatShow("SubscriptionFullScreenPopUp", 5), ElementsAre(2, 5));

    StartOnline();
    std::vector<int> games;
    for (int game = 1; game <= 5; ++game) {
        ReturnHome();
        Vexlin::RecordNewPlay();
        if (Market().TryShowGameSubscriptionPopUp()) games.push_back(game);
    }
    EXPECT_THAT(games, ElementsAre(2, 5));
    Tap("BuyMonthlyButton");
    EXPECT_THAT(drive::VisibleTexts(), testing::Contains("3 days free, then $1.99 a week"));
    Tap("PurchaseConfirmButton");
    m_game->Until("PlayButton", 5);
    EXPECT_FALSE(Market().ShowUserRequestedSubscriptionFullScreenPopUp());
}

} // namespace
