#pragma once

// What a drawn curve must satisfy, checked against the true curve computed in double: every
// vertex and the middle of every chord lies near it, and every point of the true curve inside
// the region (found where it crosses a grid of lines across the region) lies near a chord.

#include "krive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Luci = std::vector<std::vector<Tacka>>;

inline double rastojanjeDoDuzi(double px, double py, const Tacka& a, const Tacka& b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double d2 = dx * dx + dy * dy;
    double t = d2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / d2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

inline double rastojanjeDoLukova(double px, double py, const Luci& luci) {
    double najmanje = INFINITY;
    for (const auto& l : luci) {
        if (l.size() == 1) najmanje = std::min(najmanje, std::hypot(px - l[0].x, py - l[0].y));
        for (std::size_t i = 0; i + 1 < l.size(); ++i)
            najmanje = std::min(najmanje, rastojanjeDoDuzi(px, py, l[i], l[i + 1]));
    }
    return najmanje;
}

// The drawn arcs and the circle (cx, cy, r) are within dozvola of each other inside the region.
inline ::testing::AssertionResult crtaKrug(const Luci& luci, double cx, double cy, double r,
                                           const Oblast& o, double dozvola) {
    r = std::fabs(r);
    if (r == 0) {
        if (luci.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a circle of radius 0 is drawn";
    }
    for (const auto& l : luci) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            const double d = std::fabs(std::hypot(l[i].x - cx, l[i].y - cy) - r);
            if (d > dozvola)
                return ::testing::AssertionFailure()
                       << "vertex " << l[i].x << "," << l[i].y << " is " << d << " off the circle";
            if (i + 1 == l.size()) continue;
            const double mx = (double(l[i].x) + l[i + 1].x) / 2,
                         my = (double(l[i].y) + l[i + 1].y) / 2;
            const double s = std::fabs(std::hypot(mx - cx, my - cy) - r);
            if (s > dozvola)
                return ::testing::AssertionFailure()
                       << "a chord at " << mx << "," << my << " strays " << s << " from the circle";
        }
    }
    // The true circle's points on a grid of lines across the region.
    const int n = 200;
    for (int i = 0; i <= n; ++i) {
        for (const bool poX : {true, false}) {
            const double c =
                poX ? o.minX + (o.maxX - o.minX) * i / n : o.minY + (o.maxY - o.minY) * i / n;
            const double d = c - (poX ? cx : cy);
            if (std::fabs(d) > r) continue;
            const double h = std::sqrt((r - std::fabs(d)) * (r + std::fabs(d)));
            for (const double s : {h, -h}) {
                const double x = poX ? c : cx + s, y = poX ? cy + s : c;
                if (x < o.minX || x > o.maxX || y < o.minY || y > o.maxY) continue;
                const double d2 = rastojanjeDoLukova(x, y, luci);
                if (d2 > dozvola)
                    return ::testing::AssertionFailure() << "the circle's point " << x << "," << y
                                                         << " is " << d2 << " from the drawing";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
