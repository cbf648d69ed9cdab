#pragma once
// Opening links and the share sheet. The app hands a link to the device, which passes it to the
// browser or to the store app that owns its scheme. Links can come from downloaded data, so the
// opener takes only the schemes the app's own store and site links use and refuses the rest;
// nothing here ever reaches a shell. Every accepted link and share is kept, so that tests and
// scripts can see what the player would have been sent to.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// One thing handed to the device: a link opened, or a text given to the share sheet.
struct OpenedLink {
    enum class Kind { Link, Share };
    Kind kind = Kind::Link;
    std::string url;     // a link: the address
    std::string window;  // a link: the window name asked for ("" or "_blank")
    std::string title;   // a share: the share sheet's title
    std::string text;    // a share: the text shared
    std::string chooserTitle;

    // What a person sees of it: the address, or the share sheet's title and text.
    std::string description() const;
};

// The device's URL opener and share sheet, one per runtime.
class LinkOpener {
  public:
    // Opens a link in the browser or its store app; a refused link is logged, and false.
    bool open(const std::string& url, const std::string& window = "");
    // Shows the share sheet with a title, a text and the label of the app chooser.
    void share(std::string title, std::string text, std::string chooserTitle);

    // Whether a link has one of the accepted schemes (any letter case) and nothing a device's
    // opener could misread: no blanks or control characters, and a place after "scheme://".
    static bool acceptable(std::string_view url);
    // "browser" or "store app", by the link's scheme.
    static std::string_view destination(std::string_view url);

    const std::vector<OpenedLink>& history() const { return history_; }
    // The last link or share, or null.
    const OpenedLink* last() const { return history_.empty() ? nullptr : &history_.back(); }

    // The window shows each opened link or share here ("Would open: ...").
    void setBackend(std::function<void(const OpenedLink&)> backend) {
        backend_ = std::move(backend);
    }

  private:
    void record(OpenedLink link);

    std::vector<OpenedLink> history_;
    std::function<void(const OpenedLink&)> backend_;
};

}  // namespace rt
