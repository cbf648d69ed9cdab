#pragma once
// What the AdMob, InMobi and Chartboost wrappers share: the key pairs with their fill rule, the
// testing text, the one-time interstitial init, the native side's "LOGGING" lines, and dispose.
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ane/extension_client.h"

namespace ane {

// An app id (or key) and an optional second key.
struct KeyPair {
    std::string first;
    std::optional<std::string> second;
    bool operator==(const KeyPair&) const = default;
};

class NetworkWrapper : public ExtensionClient {
public:
    static constexpr std::string_view onLogging = "LOGGING";

    // Setting one kind's pair also gives it to every kind still without one.
    void setBannerKeys(std::string appId, std::optional<std::string> key = std::nullopt);
    void setInterstitialKeys(std::string appId, std::optional<std::string> key = std::nullopt);
    void setMoreAppKeys(std::string appId, std::optional<std::string> key = std::nullopt);
    const std::optional<KeyPair>& bannerKeys() const { return bannerKeys_; }
    const std::optional<KeyPair>& interstitialKeys() const { return interstitialKeys_; }
    const std::optional<KeyPair>& moreAppKeys() const { return moreAppKeys_; }

    // The text sent with every show and cache; none is kept as "".
    void setTesting(std::optional<std::string> testing = std::nullopt) { isTesting_ = testing.value_or(""); }
    const std::string& isTesting() const { return isTesting_; }
    bool hasInterstitialInited() const { return hasInterstitialInited_; }

    // One status event of the extension, passed on as this wrapper's own event.
    virtual void onAdHandler(rt::Event& status) = 0;
    // Closes the extension and forgets the one instance: the next getInstance starts afresh.
    virtual void dispose();

    // Whether the native side's log lines are traced.
    bool enableTrace = true;

protected:
    NetworkWrapper(std::string_view extensionId, std::string_view nativeLogPrefix);

    void onStatus(rt::Event& status) override { onAdHandler(status); }
    // Traces a "LOGGING" status and answers true; any other code is left to the caller.
    bool traceIfNativeLog(const rt::Event& status) const;
    // Sends the interstitial init the first time only.
    void initInterstitialOnce(std::string_view function, std::vector<rt::Json> args);
    virtual void dispatchWrapperEvent(std::string_view type, std::any data) = 0;
    virtual void forgetInstance() = 0;

    static std::string firstOf(const std::optional<KeyPair>& pair) { return pair ? pair->first : ""; }
    static std::string secondOf(const std::optional<KeyPair>& pair) {
        return pair && pair->second ? *pair->second : "";
    }

private:
    void setPair(std::optional<KeyPair>& own, KeyPair pair);

    std::string nativeLogPrefix_;
    std::optional<KeyPair> bannerKeys_;
    std::optional<KeyPair> interstitialKeys_;
    std::optional<KeyPair> moreAppKeys_;
    std::string isTesting_;
    bool hasInterstitialInited_ = false;
};

}  // namespace ane
