#pragma once
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix operator*(const Matrix& m) const {  // this after m
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    // The upright box around r as this transform places it.
    Rect boundsOf(const Rect& r) const {
        const Point corners[4] = {apply({r.x, r.y}), apply({r.x + r.width, r.y}), apply({r.x, r.y + r.height}),
                                  apply({r.x + r.width, r.y + r.height})};
        double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const Point& c : corners) {
            minX = c.x < minX ? c.x : minX;
            maxX = c.x > maxX ? c.x : maxX;
            minY = c.y < minY ? c.y : minY;
            maxY = c.y > maxY ? c.y : maxY;
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // Translation, then rotation in degrees, then scale (applied to points in that reverse order).
    static Matrix compose(double x, double y, double rotationDeg, double sx, double sy) {
        const double r = rotationDeg * 3.14159265358979323846 / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Exact quarter turns, so that hit tests at tile edges do not wobble.
        const double q = rotationDeg / 90.0;
        if (q == std::trunc(q)) {
            const int k = ((static_cast<int>(q) % 4) + 4) % 4;
            cs = k == 0 ? 1 : k == 2 ? -1 : 0;
            sn = k == 1 ? 1 : k == 3 ? -1 : 0;
        }
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
};

// Where objects stand and the areas they cover change only through Placed fields, each write
// counted here, so that what is worked out from the layout (a container's touch index) knows when
// it is out of date without being told by every caller.
class Layout {
public:
    static std::uint64_t version() { return version_; }
    static void changed() { ++version_; }

private:
    static inline std::uint64_t version_ = 0;
};

// A field of an object's place or area: reads as its value, and every write counts as a change
// of the layout.
template <class T>
class Placed {
public:
    constexpr Placed(const T& v = T{}) : v_(v) {}  // NOLINT: reads and writes as a T
    Placed(const Placed&) = default;
    Placed& operator=(const Placed& other) { return *this = other.v_; }
    Placed& operator=(const T& v) {
        v_ = v;
        Layout::changed();
        return *this;
    }
    operator const T&() const { return v_; }  // NOLINT
    const T& get() const { return v_; }
    const T* operator->() const { return &v_; }
    template <class U>
    Placed& operator+=(const U& d) { return *this = v_ + d; }
    template <class U>
    Placed& operator-=(const U& d) { return *this = v_ - d; }
    template <class U>
    Placed& operator*=(const U& d) { return *this = v_ * d; }
    template <class U>
    Placed& operator/=(const U& d) { return *this = v_ / d; }

private:
    T v_;
};

}  // namespace rt
