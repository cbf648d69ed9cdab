#pragma once
// A bare X server of a test's own (no window manager, as on a kiosk), started through
// tests/virtual_x.sh and held until the test ends. The test finds windows on it by name, sends
// them keys, and reads what the screen shows from the server itself.
#include <optional>
#include <string>
#include <vector>

#include "runtime/fixture.h"

struct _XDisplay;

namespace programtest {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class BareX {
public:
    // A screen of width x height pixels, 24 bits deep.
    BareX(int width, int height);
    ~BareX();
    BareX(const BareX&) = delete;
    BareX& operator=(const BareX&) = delete;

    // False when the server did not start or cannot be reached.
    bool ok() const { return x_ != nullptr; }
    // The DISPLAY of the server (":N").
    const std::string& display() const { return display_; }
    ScreenRect screen() const;

    // The window of that name once it shows on the screen, waiting for it up to limitSeconds.
    std::optional<unsigned long> waitForWindow(const std::string& name, int limitSeconds = 30);
    // Where the window stands on the screen now.
    ScreenRect geometry(unsigned long window);
    // A press and release of the key (an X key name, such as "F11") sent to the window.
    void pressKey(unsigned long window, const std::string& key);
    // The screen's pixels in the rectangle (within the screen), as rows of RGB.
    std::vector<unsigned char> read(const ScreenRect& r);

private:
    rt::testing::TempFolder folder_;
    std::string display_;
    _XDisplay* x_ = nullptr;
};

}  // namespace programtest
