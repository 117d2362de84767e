#pragma once

#include <cmath>
#include <numbers>

namespace kiv {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box at(Point corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Box around(Point centre, Size size)
    {
        return at({centre.x - size.width / 2, centre.y - size.height / 2}, size);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const Box&) const = default;
};

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform shift(double x, double y) { return {1, 0, 0, 1, x, y}; }

    /// Scales, turns anticlockwise by `angle` degrees, then moves the origin to (x, y).
    static Transform place(double x, double y, double xscale = 1, double yscale = 1, double angle = 0)
    {
        if (angle == 0)
            return {xscale, 0, 0, yscale, x, y};
        const double cos = std::cos(radians(angle));
        const double sin = std::sin(radians(angle));
        return {cos * xscale, -sin * xscale, sin * yscale, cos * yscale, x, y};
    }

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Point origin = (*this)({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// True when everything is squeezed to a line or a point.
    constexpr bool flat() const { return a * d == b * c; }

    /// The smallest upright box around the image of `box`.
    Box bounds(const Box& box) const
    {
        const Size size{std::abs(a * box.width()) + std::abs(c * box.height()),
                        std::abs(b * box.width()) + std::abs(d * box.height())};
        return Box::around((*this)(box.centre()), size);
    }
};

} // namespace kiv
