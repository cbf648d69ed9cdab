/*
 * Checks the strip of promoted apps from its list request to a tap on an icon. The fixture puts a
 * root on the stage and builds one strip by hand; initialize() asks the scripted server for the
 * list, then for one logo per accepted entry, and settle() lets the replies arrive. Only then does
 * show_topCenter() attach the strip to the root. The tests read the outcome from the strip's
 * items, the display tree and the server's request log.
 */
#include "model/promotion_util_ios.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/root.h"
#include "model/config_server_fixture.h"
#include "model/promotion_app_item.h"
#include "runtime/bitmap.h"
#include "runtime/links.h"
#include "runtime/log.h"

namespace fw::testing {
namespace {

const std::string kLogo1 = "/public/project/logo/air.com.pramo.apps.Vornet1/72.png";
const std::string kLogo3 = "/public/project/logo/air.com.pramo.apps.Vornet3/72.png";

class PromotionStripTest : public ConfigServerTest {
  protected:
    void SetUp() override {
        ConfigServerTest::SetUp();
        makeRoot();
    }
    void TearDown() override {
        // The strip may still hang under the root, so it is released first, and both go before the
        // base fixture is torn down.
        strip.reset();
        root.reset();
        ConfigServerTest::TearDown();
    }
    // Objects of the old run are dropped before the base restart and a new root is made after it.
    // The strip stays null until loadStrip() is called.
    void restartApp() {
        strip.reset();
        root.reset();
        ConfigServerTest::restartApp();
        makeRoot();
    }
    // A root whose own manifest makes no strip, so that the test's strip is the only one.
    void makeRoot() {
        server->reply(kManifestPath, {R"({"promotion_enable": false})"});
        root = std::make_shared<Root>();
        runtime->stage().addChild(root);
        settle();
        // The root's own start-up requests are wiped here, after settle() has let them finish. The
        // request counts in the tests rely on this: 3 means one list and two logos.
        server->clear();
    }
    void serveList(const std::string& body) { server->reply(kPromotionPath, {body}); }
    void loadStrip() {
        strip = std::make_shared<PromotionUtil_IOS>();
        strip->initialize();
        settle();
    }
    bool onRoot() const { return strip->container().parent() == root.get(); }

    std::shared_ptr<Root> root;
    std::shared_ptr<PromotionUtil_IOS> strip;
};

TEST_F(PromotionStripTest, IconsAreLaidOutAsTheirLogosArrive) {
    loadStrip();
    auto requests = server->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], kPromotionPath);
    // The list must come first because the logo paths are built from its ids. The order of the
    // logos is not promised, so only the part after the first request is sorted.
    std::sort(requests.begin() + 1, requests.end());
    EXPECT_EQ(requests, std::vector<std::string>({kPromotionPath, kLogo1, kLogo3}));
    ASSERT_TRUE(strip->loadJsonComplete());
    ASSERT_EQ(strip->items().size(), 2u);
    const PromotionAppItem& first = *strip->items()[0];
    const PromotionAppItem& second = *strip->items()[1];
    EXPECT_EQ(first.id, "air.com.pramo.apps.Vornet1");
    EXPECT_EQ(first.appName, "Vornet");
    EXPECT_EQ(second.appName, "Vornet 3");
    EXPECT_TRUE(first.loaded && second.loaded);
    EXPECT_EQ(first.x, 0);
    // A cell is 70 wide and indexes count from 1, so index 2 lands at (2 - 1) * 70 = 70.
    EXPECT_EQ(second.x, 70);
    EXPECT_EQ(first.parent(), &strip->container());
    // Whatever the picture's size, the logo is drawn at 64 by 64 with the caption below it.
    ASSERT_TRUE(first.logo() && first.logo()->numChildren() == 1);
    const auto& picture = dynamic_cast<const rt::Bitmap&>(first.logo()->getChildAt(0));
    EXPECT_DOUBLE_EQ(picture.bitmapData()->width() * picture.scaleX, 64);
    EXPECT_DOUBLE_EQ(picture.bitmapData()->height() * picture.scaleY, 64);
    ASSERT_TRUE(first.caption());
    EXPECT_EQ(first.caption()->text, "Vornet");
    EXPECT_EQ(first.caption()->y, 66);
    EXPECT_EQ(first.caption()->bounds->width, 67);
    EXPECT_FALSE(first.caption()->mouseEnabled);
}

TEST_F(PromotionStripTest, TheBigLogoOnAnIpadAndChineseCaptionsOnAChineseDevice) {
    os = "ios";
    lang = "zh-CN";
    restartApp();
    // The iPad is recognised from the device's text even with isIOS off. It must be set before
    // loadStrip(), since it decides whether 114.png or 72.png is requested.
    runtime->device().os = "iPhone OS 7.0.4 iPad3,4";
    LibConsts.isIOS = false;
    loadStrip();
    EXPECT_EQ(server->count("/public/project/logo/air.com.pramo.apps.Vornet1/114.png"), 1);
    ASSERT_EQ(strip->items().size(), 2u);
    EXPECT_EQ(strip->items()[0]->appName, "密室逃脱 Vornet");
    const auto& picture = dynamic_cast<const rt::Bitmap&>(strip->items()[0]->logo()->getChildAt(0));
    // The larger file changes the scale only; the logo still covers 64 units.
    EXPECT_DOUBLE_EQ(picture.bitmapData()->width() * picture.scaleX, 64);
}

TEST_F(PromotionStripTest, ShownAtTheTopCentreOnlyOnceTheListIsIn) {
    strip = std::make_shared<PromotionUtil_IOS>();
    strip->initialize();
    // The list has not arrived yet, so this call has no effect and is not remembered: after
    // settle() the strip is still off the root until it is shown again.
    strip->show_topCenter();
    EXPECT_FALSE(onRoot());
    settle();
    EXPECT_FALSE(onRoot());

    strip->show_topCenter();
    ASSERT_TRUE(onRoot());
    // The last child is drawn on top, so the strip covers whatever else the root holds.
    EXPECT_EQ(&root->getChildAt(root->numChildren() - 1), &strip->container());
    // Two cells of 70 make the strip 140 wide, which on a stage 800 wide gives x = 330.
    EXPECT_EQ(strip->container().x, (800 - 140) / 2);
    EXPECT_EQ(strip->container().y, 10);
    const RoundedRect* bg = strip->background();
    ASSERT_TRUE(bg);
    // Child 0 is drawn first, which keeps the bar behind the icons.
    EXPECT_EQ(&strip->container().getChildAt(0), bg);
    EXPECT_EQ(bg->bounds->width, 140);
    EXPECT_EQ(bg->bounds->height, 90);
    EXPECT_EQ(bg->y, -5);
    EXPECT_EQ(bg->alpha, 0.25);
    EXPECT_EQ(bg->color, 0x000000u);
    EXPECT_EQ(bg->cornerEllipse, 10);

    // Showing it again moves the strip without adding a second bar: one bar and two icons make 3
    // children.
    strip->show_topCenter(42);
    EXPECT_EQ(strip->container().y, 42);
    EXPECT_EQ(strip->container().numChildren(), 3u);
}

TEST_F(PromotionStripTest, OddLists) {
    const struct {
        const char* name;
        const char* list;
        std::vector<double> xs;  // of the icons whose logo arrived, in list order
        // The bar is 70 times the number of accepted entries, wherever their cells are. One icon
        // with index 3 sits at x = 140 over a bar of 70, and an entry whose logo failed still
        // counts, giving 140 for two.
        double barWidth;
    } cases[] = {
        {"same index, same cell",
         R"({"apps": [{"index": 2, "id": "air.com.pramo.apps.Vornet1"},
                      {"index": 2, "id": "air.com.pramo.apps.Vornet3"}]})",
         {70, 70}, 140},
        {"no index takes cell 1", R"({"apps": [{"id": "air.com.pramo.apps.Vornet3"}]})", {0}, 70},
        {"index as text", R"({"apps": [{"index": "3", "id": "air.com.pramo.apps.Vornet3"}]})", {140}, 70},
        {"a logo that fails keeps its cell",
         R"({"apps": [{"index": 1, "id": "air.no.logo"}, {"index": 2, "id": "air.com.pramo.apps.Vornet3"}]})",
         {70}, 140},
        {"ids that are not plain are skipped",
         R"({"apps": [{"id": "../../../etc"}, {"id": ".."}, {"id": "a b"}, {"id": ""}, {"id": ["x"]},
                      {}, {"index": 1, "id": "air.com.pramo.apps.Vornet1"}]})",
         {0}, 70},
        {"entries that are not objects are skipped",
         R"({"apps": [1, "x", null, [], {"id": "air.com.pramo.apps.Vornet1"}]})", {0}, 70},
        {"apps that is not a list", R"({"apps": {"id": "air.com.pramo.apps.Vornet1"}})", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each list gets a fresh app, so icons and requests of the case before cannot be counted.
        restartApp();
        serveList(c.list);
        loadStrip();
        std::vector<double> xs;
        for (const auto& item : strip->items())
            if (item->loaded) xs.push_back(item->x);
        EXPECT_EQ(xs, c.xs);
        strip->show_topCenter();
        // The bar exists even when no entry was accepted; its width is then 0.
        ASSERT_TRUE(strip->background());
        EXPECT_EQ(strip->background()->bounds->width, c.barWidth);
        // An id goes into the logo's path, so a refused id such as "../../../etc" must not show up
        // in any request.
        for (const auto& path : server->requests()) EXPECT_EQ(path.find(".."), std::string::npos);
    }
}

TEST_F(PromotionStripTest, AListTooLongIsCut) {
    std::string list = R"({"apps": [)";
    // The comma goes before every entry but the first, which gives valid JSON with ids from
    // air.app0 to air.app99.
    for (int i = 0; i < 100; ++i) list += std::string(i ? "," : "") + R"({"id": "air.app)" + std::to_string(i) + "\"}";
    serveList(list + "]}");
    loadStrip();
    EXPECT_EQ(strip->apps().size(), PromotionUtil_IOS::MAX_APPS);
    // One request for the list and one per kept app: the cut is made before logos are asked for,
    // so the surplus entries cost no traffic.
    EXPECT_EQ(server->requests().size(), 1 + PromotionUtil_IOS::MAX_APPS);
}

TEST_F(PromotionStripTest, ListsThatAreNotAListShowNothing) {
    // None of these bodies yields an object with "apps", so the list never counts as loaded and
    // showing the strip does nothing. This differs from "apps" of the wrong type, which loads as a
    // list with no icons.
    for (const char* body : {"not json", "[]", R"({"games": []})", "", "{\"apps\": ["}) {
        SCOPED_TRACE(body);
        restartApp();
        serveList(body);
        loadStrip();
        EXPECT_FALSE(strip->loadJsonComplete());
        strip->show_topCenter();
        EXPECT_FALSE(onRoot());
    }
}

// The configuration server's status codes are not looked at: the list and the logos are judged
// by what they hold.
TEST_F(PromotionStripTest, AListOrALogoIsJudgedByItsBodyWhateverTheStatus) {
    server->reply(kPromotionPath, {R"({"apps": [{"index": 1, "id": "air.com.pramo.apps.Vornet1"},
                                                {"index": 2, "id": "air.com.pramo.apps.Vornet3"}]})",
                                   "application/json", 404});
    server->reply(kLogo1, {sampleFile(kLogo1), "image/png", 500});
    // This body is not a picture, so the entry stays in items() with loaded left false, while the
    // real picture sent with status 500 is accepted.
    server->reply(kLogo3, {"<html>Not Found</html>", "text/html", 404});
    loadStrip();
    EXPECT_TRUE(strip->loadJsonComplete());
    ASSERT_EQ(strip->items().size(), 2u);
    EXPECT_TRUE(strip->items()[0]->loaded);
    EXPECT_FALSE(strip->items()[1]->loaded);

    restartApp();
    server->reply(kPromotionPath, {"<html>Not Found</html>", "text/html", 404});
    loadStrip();
    EXPECT_FALSE(strip->loadJsonComplete());
}

TEST_F(PromotionStripTest, ATapOnALogoOpensItsStorePage) {
    loadStrip();
    strip->show_topCenter();
    const auto& item = *strip->items()[1];
    // The middle of the 64 by 64 logo, turned into stage coordinates because the press is
    // delivered to the stage and not to the icon.
    const rt::Point p = item.logo()->localToGlobal({32, 32});
    runtime->deliverNow({rt::Input::Type::Press, p.x, p.y});
    const rt::OpenedLink* last = runtime->service<rt::LinkOpener>().last();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->url, "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet3");
}

TEST_F(PromotionStripTest, TheLoadersStripIsNeverOnTheScreen) {
    strip.reset();
    root.reset();
    // The base version is called directly because the fixture's own goes through makeRoot(), which
    // serves a manifest that makes no strip. Here the strip that the root's loader makes is the
    // one under test.
    ConfigServerTest::restartApp();
    root = std::make_shared<Root>();
    runtime->stage().addChild(root);
    runtime->advance(70000);
    ASSERT_TRUE(LibConsts.promotion);
    // The loader's strip has its list, yet its container has no place on the stage: loading alone
    // does not show it.
    EXPECT_TRUE(LibConsts.promotion->loadJsonComplete());
    EXPECT_FALSE(LibConsts.promotion->container().onStage());
}

}  // namespace
}  // namespace fw::testing
