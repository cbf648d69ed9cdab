// The start-up root as the program runs it: headless, driven by play-script commands, against
// the configuration server on 127.0.0.1.
#include <gtest/gtest.h>

#include "app/root.h"
#include "model/config_server_fixture.h"
#include "platform/headless/app_host.h"
#include "platform/headless/script.h"

namespace fw::testing {
namespace {

// Gives each test an application host with its own temporary data folder, while the configuration
// server is shared by the suite. Scripts are run against that host as text.
class RootScriptTest : public rt::testing::WithSuiteServer<SampleServer> {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        headless::registerAllCommands();
        rt::RuntimeOptions o;
        o.dataDir = folder.path / "data";
        o.assetDir = sourceDir() / "assets";
        o.settings = writeSettings(folder.path, server->base());
        host = std::make_unique<headless::AppHost>(o, [](rt::Runtime& runtime) {
            auto root = std::make_shared<Root>([](Root&) { configureLikeTheGame(); });
            runtime.stage().addChild(root);
            return root;
        });
        // Lets scripts write "framework" where they mean the store named by kStoreName, as the
        // "expect stored" line below does.
        host->aliasStore("framework", kStoreName);
    }
    // Ends the host while the folder that holds its data and settings still exists.
    void TearDown() override { host.reset(); }

    // Runs script lines; the first failure's text, or empty.
    std::string run(const std::string& script) {
        // The whole script is parsed before a command runs, so a syntax error anywhere leaves the
        // host untouched. A failing command ends the run, but what the earlier ones did remains.
        std::vector<headless::Command> commands;
        if (auto err = headless::parseScript(script, commands)) return *err;
        for (const auto& c : commands)
            if (auto err = headless::runCommand(*host, c)) return *err;
        return "";
    }

    rt::testing::TempFolder folder;
    std::unique_ptr<headless::AppHost> host;
};

TEST_F(RootScriptTest, TheStartDialogIsAnsweredByScript) {
    server->reply(kManifestPath,
                  {R"({"is_show_promotion_on_start": true, "is_force_user_promotion": true})"});
    ASSERT_FALSE(host->start());
    EXPECT_EQ(run(R"(
        wait 4900
        answer 1
    )"),
              "line 3: expected a dialog to answer with button 1, found no dialog open");
    EXPECT_EQ(run(R"(
        wait 200
        expect dialog Next Vornet 2?
        expect dialog Continue to challenge the second part! <<Vornet 2?>>
        answer 1
        wait 500
        expect dialog Next Vornet 2?
        answer 2
        expect opened https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet1
        expect stored framework game_ad_manifest {"is_show_promotion_on_start": true, "is_force_user_promotion": true}
        restart
        wait 5100
        expect dialog Next Vornet 2?
    )"),
              "");
    // One request for the first start and one for the restart, so the stored manifest does not
    // take the place of asking the server again.
    EXPECT_EQ(server->count(kManifestPath), 2);
}

}  // namespace
}  // namespace fw::testing
