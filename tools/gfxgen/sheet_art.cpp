/*
 * Collects full-colour canvases into one sheet and reduces it to an indexed picture with a
 * palette. put places named rectangles and records the owner of each pixel, so pictures that do
 * not fit or that overlap stop the program. dither and keepColours mark regions and colours for
 * the later reduction, so they, like put, must come before reduce. reduce bins and weights the
 * drawn colours in Lab, picks the free palette entries by median cut refined with k-means, and
 * writes them after the static colours. It then maps each pixel to its nearest entry, with ordered
 * dithering in marked regions.
 */
#include "tools/gfxgen/sheet_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace zx::gfxgen {

namespace {

// Colours are gathered into bins of 6 bits per component before the palette is chosen: close
// enough for the eye, and it keeps the search small.
std::uint32_t binOf(Colour c)
{
    // Each component becomes 0–63, so 1.0 gives 63 and 0.5 gives 32. The three fields are packed
    // into an 18-bit key.
    const auto q = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 63.0 + 0.5); };
    return (q(c.r) << 12) | (q(c.g) << 6) | q(c.b);
}

// weight is not a pixel count: reduce sets it to count^0.45.
struct Bin {
    Lab lab;
    double weight = 0;
};

double distance2(const Lab& a, const Lab& b)
{
    // Lightness differences count 1.2 times, the same scaling that component applies, so median
    // cut and nearest-colour search measure alike.
    const double dl = (a.L - b.L) * 1.2, da = a.a - b.a, db = a.b - b.b;
    return dl * dl + da * da + db * db;
}

double component(const Lab& c, int axis) { return axis == 0 ? c.L * 1.2 : axis == 1 ? c.a : c.b; }

// Median cut for a first guess: keep splitting the box with the most weighted spread at the
// weighted median of its widest axis.
std::vector<Lab> medianCut(std::vector<Bin> bins, std::size_t count)
{
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> boxes{{0, bins.size()}};
    const auto spread = [&](const Box& b, int& axis) {
        double best = -1;
        for (int k = 0; k < 3; ++k) {
            double lo = std::numeric_limits<double>::max(), hi = -lo, w = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, component(bins[i].lab, k));
                hi = std::max(hi, component(bins[i].lab, k));
                w += bins[i].weight;
            }
            // Spread is the range times the square root of the box's weight, so a wide box with
            // little weight can lose to a narrower, heavier one.
            const double s = (hi - lo) * std::sqrt(w);
            if (s > best) {
                best = s;
                axis = k;
            }
        }
        return b.end - b.begin < 2 ? -1.0 : best;
    };
    while (boxes.size() < count) {
        std::size_t pick = boxes.size();
        int pickAxis = 0;
        double pickSpread = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int axis = 0;
            const double s = spread(boxes[i], axis);
            if (s > pickSpread) {
                pickSpread = s;
                pick = i;
                pickAxis = axis;
            }
        }
        if (pick == boxes.size()) break;
        Box b = boxes[pick];
        std::sort(bins.begin() + static_cast<std::ptrdiff_t>(b.begin),
                  bins.begin() + static_cast<std::ptrdiff_t>(b.end),
                  [&](const Bin& x, const Bin& y) { return component(x.lab, pickAxis) < component(y.lab, pickAxis); });
        double total = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) total += bins[i].weight;
        double acc = 0;
        // The cut lies between begin + 1 and end − 1, so both halves keep at least one bin.
        std::size_t cut = b.begin + 1;
        for (std::size_t i = b.begin; i < b.end - 1; ++i) {
            acc += bins[i].weight;
            cut = i + 1;
            if (acc >= total / 2) break;
        }
        boxes[pick] = {b.begin, cut};
        boxes.push_back({cut, b.end});
    }
    std::vector<Lab> centres;
    for (const Box& b : boxes) {
        Lab sum{};
        double w = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            sum.L += bins[i].lab.L * bins[i].weight;
            sum.a += bins[i].lab.a * bins[i].weight;
            sum.b += bins[i].lab.b * bins[i].weight;
            w += bins[i].weight;
        }
        // Each centre is the weight-averaged Lab colour of its box.
        centres.push_back({sum.L / w, sum.a / w, sum.b / w});
    }
    return centres;
}

std::size_t nearest(const std::vector<Lab>& centres, const Lab& c)
{
    std::size_t best = 0;
    double bestD = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const double d = distance2(centres[i], c);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// The standard 4×4 ordered-dither threshold matrix, values 0–15.
constexpr std::array<std::array<int, 4>, 4> Bayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

} // namespace

// Every per-pixel array has width × height entries; owner −1 means the pixel is unclaimed.
SheetArt::SheetArt(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), colour_(static_cast<std::size_t>(width * height)),
      drawn_(static_cast<std::size_t>(width * height), 0), dithered_(static_cast<std::size_t>(width * height), 0),
      owner_(static_cast<std::size_t>(width * height), -1)
{
}

// The canvas must match the rectangle exactly and lie inside the sheet; otherwise the program
// prints a message and exits with status 2. The id is the name's index, so the overlap message can
// name the earlier picture. Every pixel of the rectangle is claimed, even those the transparent
// mode leaves undrawn, so no two rectangles may share a pixel.
void SheetArt::put(SheetRect rect, const Canvas& canvas, Placement placement, const std::string& name)
{
    if (canvas.width() != rect.w || canvas.height() != rect.h || rect.x < 0 || rect.y < 0 || rect.x + rect.w > width_ ||
        rect.y + rect.h > height_) {
        std::fprintf(stderr, "gfxgen: %s: a %dx%d picture does not fit %d,%d %dx%d\n", name.c_str(), canvas.width(),
                     canvas.height(), rect.x, rect.y, rect.w, rect.h);
        std::exit(2);
    }
    const auto id = static_cast<std::int32_t>(names_.size());
    names_.push_back(name);
    for (std::int32_t y = 0; y < rect.h; ++y) {
        for (std::int32_t x = 0; x < rect.w; ++x) {
            const auto i = static_cast<std::size_t>((rect.y + y) * width_ + rect.x + x);
            if (owner_[i] >= 0) {
                std::fprintf(stderr, "gfxgen: %s overlaps %s at %d,%d\n", name.c_str(),
                             names_[static_cast<std::size_t>(owner_[i])].c_str(), rect.x + x, rect.y + y);
                std::exit(2);
            }
            owner_[i] = id;
            const Paint& p = canvas.at(x, y);
            if (placement == Placement::Opaque) {
                // Opaque placement multiplies the colour by alpha, which amounts to compositing on
                // black, and always marks the pixel drawn. Transparent placement draws only pixels
                // with alpha of 0.5 or more, and the rest stay index 0.
                colour_[i] = p.c * std::clamp(p.a, 0.0, 1.0);
                drawn_[i] = 1;
            } else if (p.a >= 0.5) {
                colour_[i] = p.c;
                drawn_[i] = 1;
            }
        }
    }
}

void SheetArt::dither(SheetRect rect)
{
    for (std::int32_t y = rect.y; y < rect.y + rect.h; ++y)
        for (std::int32_t x = rect.x; x < rect.x + rect.w; ++x) dithered_[static_cast<std::size_t>(y * width_ + x)] = 1;
}

void SheetArt::keepColours(const std::vector<Colour>& colours)
{
    // Duplicates are kept as given; each takes a palette entry.
    kept_.insert(kept_.end(), colours.begin(), colours.end());
}

IndexedArt SheetArt::reduce() const
{
    // Gather the colours drawn. Rare colours count for more than their pixels would say, so the
    // small bright details of sprites are not swallowed by the large textured areas.
    std::map<std::uint32_t, std::pair<Lab, double>> gathered;
    for (std::size_t i = 0; i < colour_.size(); ++i) {
        if (!drawn_[i]) continue;
        auto& [sum, count] = gathered[binOf(colour_[i])];
        const Lab lab = toLab(clamp01(colour_[i]));
        sum.L += lab.L;
        sum.a += lab.a;
        sum.b += lab.b;
        count += 1;
    }
    std::vector<Bin> bins;
    bins.reserve(gathered.size());
    for (const auto& [key, value] : gathered) {
        const auto& [sum, count] = value;
        // count^0.45 compresses pixel counts: a colour with 1000 pixels weighs about 22.4 against
        // 1 for a single pixel.
        bins.push_back({{sum.L / count, sum.a / count, sum.b / count}, std::pow(count, 0.45)});
    }

    // The kept colours come first and stay where they are; the rest of the palette is chosen.
    std::vector<Lab> centres;
    for (const Colour& c : kept_) centres.push_back(toLab(clamp01(c)));
    // Kept colours beyond ArtColourCount are dropped, and the remaining entries are chosen. If
    // there are no more bins than free entries, each bin becomes its own entry without clustering.
    const std::size_t fixed = std::min<std::size_t>(centres.size(), ArtColourCount);
    centres.resize(fixed);
    const std::size_t chosen = ArtColourCount - fixed;
    if (bins.size() <= chosen) {
        for (const Bin& b : bins) centres.push_back(b.lab);
    } else {
        for (const Lab& c : medianCut(bins, chosen)) centres.push_back(c);
        // A few rounds of k-means polish the first guess.
        for (int round = 0; round < 10; ++round) {
            std::vector<Lab> sums(centres.size());
            std::vector<double> weights(centres.size(), 0.0);
            // Kept centres take part in the assignment, so bins near a kept colour join its
            // cluster. Only centres from fixed on are moved, and a centre left with no weight
            // keeps its previous value.
            for (const Bin& b : bins) {
                const std::size_t k = nearest(centres, b.lab);
                sums[k].L += b.lab.L * b.weight;
                sums[k].a += b.lab.a * b.weight;
                sums[k].b += b.lab.b * b.weight;
                weights[k] += b.weight;
            }
            for (std::size_t k = fixed; k < centres.size(); ++k)
                if (weights[k] > 0)
                    centres[k] = {sums[k].L / weights[k], sums[k].a / weights[k], sums[k].b / weights[k]};
        }
    }
    // Darkest first: a tidy palette to look at.
    std::sort(centres.begin(), centres.end(), [](const Lab& a, const Lab& b) {
        if (a.L != b.L) return a.L < b.L;
        if (a.a != b.a) return a.a < b.a;
        return a.b < b.b;
    });

    IndexedArt out;
    // Static colours fill the low indices and those from 246 up; the art colours start at
    // FirstArtIndex. Every alpha byte is written as 0.
    for (int i = 0; i < StaticColoursLow; ++i)
        out.colours[static_cast<std::size_t>(i)] = StandardStaticColours[static_cast<std::size_t>(i)];
    for (int i = 0; i < StaticColoursHigh; ++i)
        out.colours[static_cast<std::size_t>(246 + i)] =
            StandardStaticColours[static_cast<std::size_t>(StaticColoursLow + i)];
    for (std::size_t k = 0; k < centres.size(); ++k) {
        const Colour c = clamp01(fromLab(centres[k]));
        const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255.0)); };
        out.colours[FirstArtIndex + k] = {byte(c.r), byte(c.g), byte(c.b), 0};
    }
    // What the palette really holds, after rounding to bytes, is what pixels are matched against.
    std::vector<Lab> entries;
    for (std::size_t k = 0; k < centres.size(); ++k) {
        const PaletteEntry& e = out.colours[FirstArtIndex + k];
        entries.push_back(toLab({e.red / 255.0, e.green / 255.0, e.blue / 255.0}));
    }

    out.picture = Sheet(width_, height_, 0);
    std::map<std::uint32_t, std::uint8_t> cache;
    for (std::int32_t y = 0; y < height_; ++y) {
        for (std::int32_t x = 0; x < width_; ++x) {
            const auto i = static_cast<std::size_t>(y * width_ + x);
            // Undrawn pixels stay index 0.
            if (!drawn_[i]) continue;
            const Colour c = clamp01(colour_[i]);
            std::uint8_t index = 0;
            if (dithered_[i]) {
                Lab lab = toLab(c);
                // The threshold (0–15)/16 − 0.47 spans about −0.47 to +0.47, so lightness moves by
                // at most about 0.021 before the nearest entry is chosen. The pattern repeats
                // every 4 pixels in x and y.
                lab.L +=
                    (Bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] / 16.0 - 0.47) * 0.045;
                index = static_cast<std::uint8_t>(FirstArtIndex + nearest(entries, lab));
            } else {
                // Non-dithered pixels are cached by their 8-bit RGB, so each distinct colour is
                // searched only once. Colours that round to the same bytes share one index.
                const std::uint32_t key = (static_cast<std::uint32_t>(std::lround(c.r * 255)) << 16) |
                                          (static_cast<std::uint32_t>(std::lround(c.g * 255)) << 8) |
                                          static_cast<std::uint32_t>(std::lround(c.b * 255));
                const auto found = cache.find(key);
                if (found != cache.end()) {
                    index = found->second;
                } else {
                    index = static_cast<std::uint8_t>(FirstArtIndex + nearest(entries, toLab(c)));
                    cache.emplace(key, index);
                }
            }
            out.picture.at(x, y) = index;
        }
    }
    return out;
}

} // namespace zx::gfxgen
