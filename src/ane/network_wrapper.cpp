/*
 * Keeps the state the network wrappers share, chiefly the key pairs, the native log prefix and the
 * interstitial init flag. Subclasses read the pairs when they build an init, and dispose shuts the
 * extension before giving up the instance.
 */
#include "ane/network_wrapper.h"

#include "runtime/log.h"

namespace ane {

NetworkWrapper::NetworkWrapper(std::string_view extensionId, std::string_view nativeLogPrefix)
    : ExtensionClient(extensionId), nativeLogPrefix_(nativeLogPrefix) {}

void NetworkWrapper::setPair(std::optional<KeyPair>& own, KeyPair pair) {
    own = pair;
    // The pair just set is already filled and so is skipped. Setting banner keys "a" first fills
    // all three kinds; interstitial keys "b" afterwards change only their own.
    for (auto* other : {&bannerKeys_, &interstitialKeys_, &moreAppKeys_})
        if (!*other) *other = pair;
}

void NetworkWrapper::setBannerKeys(std::string appId, std::optional<std::string> key) {
    setPair(bannerKeys_, {std::move(appId), std::move(key)});
}
void NetworkWrapper::setInterstitialKeys(std::string appId, std::optional<std::string> key) {
    setPair(interstitialKeys_, {std::move(appId), std::move(key)});
}
void NetworkWrapper::setMoreAppKeys(std::string appId, std::optional<std::string> key) {
    setPair(moreAppKeys_, {std::move(appId), std::move(key)});
}

bool NetworkWrapper::traceIfNativeLog(const rt::Event& status) const {
    if (status.code != onLogging) return false;
    if (enableTrace) rt::traceLine(nativeLogPrefix_ + "\t" + status.level);
    return true;
}

void NetworkWrapper::initInterstitialOnce(std::string_view function, std::vector<rt::Json> args) {
    if (hasInterstitialInited_) return;
    call(function, std::move(args));
    hasInterstitialInited_ = true;
}

void NetworkWrapper::dispose() {
    // Closing comes first so that the listener is removed while the object still exists.
    close();
    forgetInstance();  // may release this object; nothing may follow
}

}  // namespace ane
