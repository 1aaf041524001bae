#include "model/ToothSpaceSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// Where the circle of radius r meets the flank x = side(y) near +Y, the
// flank being the thread's middle plus `sign` times its half width, moved by
// `shift` along X.
double FlankCrossing(const HobThread& hob, double z, double r, double shift, int sign) {
    auto residual = [&](double x) {
        const double y = std::sqrt(std::max(0.0, r * r - x * x));
        const double rho = std::hypot(hob.a - y, z);
        return x - (hob.middle(y, z) + sign * hob.halfWidth(rho) + shift);
    };
    double x = shift;
    for (int i = 0; i < 40; ++i) {
        const double f = residual(x);
        const double h = 1e-6 * std::max(1.0, r);
        const double slope = (residual(x + h) - f) / h;
        const double step = f / (std::abs(slope) > 1e-3 ? slope : 1.0);
        x -= step;
        x = std::clamp(x, -0.95 * r, 0.95 * r);
        if (std::abs(step) < 1e-11 * std::max(1.0, r)) {
            break;
        }
    }
    return x;
}

// The wheel-frame angles the hob's thread covers on the circle r when the
// wheel has turned by ψ; none where the thread does not reach the circle.
struct Cover {
    double low = 0;  // angle of the +X end
    double high = 0; // angle of the -X end
};
std::optional<Cover> CoverAt(const HobThread& hob, double z, double r, double root, double psi) {
    const double shift = -hob.r2 * psi;
    const double clip = std::sqrt(std::max(0.0, r * r - root * root));
    const double lo = std::max(FlankCrossing(hob, z, r, shift, -1), -clip);
    const double hi = std::min(FlankCrossing(hob, z, r, shift, +1), clip);
    if (lo > hi) {
        return std::nullopt;
    }
    auto angle = [&](double x) { return std::atan2(std::sqrt(std::max(0.0, r * r - x * x)), x); };
    return Cover{angle(hi) - psi, angle(lo) - psi};
}

// The extreme over ψ of one end of the cover: sampled, then refined by a
// golden-section search about the best sample.
double Extreme(const HobThread& hob, double z, double r, double root, bool highEnd) {
    const double range = hob.reach / hob.r2;
    const int samples = 160;
    auto value = [&](double psi) {
        const std::optional<Cover> cover = CoverAt(hob, z, r, root, psi);
        if (!cover) {
            return -std::numeric_limits<double>::infinity();
        }
        return highEnd ? cover->high : -cover->low;
    };
    double bestPsi = 0;
    double best = -std::numeric_limits<double>::infinity();
    const double step = 2 * range / samples;
    for (int i = 0; i <= samples; ++i) {
        const double psi = -range + i * step;
        const double v = value(psi);
        if (v > best) {
            best = v;
            bestPsi = psi;
        }
    }
    double lo = std::max(-range, bestPsi - step);
    double hi = std::min(range, bestPsi + step);
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double p = hi - golden * (hi - lo);
    double q = lo + golden * (hi - lo);
    double vp = value(p);
    double vq = value(q);
    for (int i = 0; i < 50 && hi - lo > 1e-12; ++i) {
        if (vp > vq) {
            hi = q;
            q = p;
            vq = vp;
            p = hi - golden * (hi - lo);
            vp = value(p);
        } else {
            lo = p;
            p = q;
            vp = vq;
            q = lo + golden * (hi - lo);
            vq = value(q);
        }
    }
    best = std::max({best, vp, vq});
    return highEnd ? best : -best;
}

} // namespace

ToothSpaceSection ComputeToothSpaceSection(const HobThread& hob, double z, double top, int count) {
    ToothSpaceSection section;
    section.z = z;
    section.root = hob.rootRadius(z);
    section.top = top;
    for (int i = 0; i < count; ++i) {
        // Closer together towards the root, where the flank bends into the fillet.
        const double t = double(i) / (count - 1);
        const double r =
            section.root + (top - section.root) * (1 - std::cos(t * std::numbers::pi / 2));
        section.left.push_back({r, Extreme(hob, z, r, section.root, true)});
        section.right.push_back({r, Extreme(hob, z, r, section.root, false)});
    }
    return section;
}
