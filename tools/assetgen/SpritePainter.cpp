/*
 * Paints small pictures from simple shapes, chosen by a row number or by a look, frame or count. A
 * picture starts as a new canvas, is drawn back to front, and in the row-based painters ends with
 * Mark, usually after Shade and Outline. Row colours come from RowHue and RowColour, and irregular
 * details from a generator seeded with the row, so the order of draws shapes the result. Fills
 * with kClear cut holes, which relies on drawing replacing pixels instead of blending. The literal
 * coordinates suit a canvas 32 pixels square.
 */
#include "tools/assetgen/SpritePainter.h"

#include <cmath>

namespace assetgen {
namespace {

constexpr Rgba kInk{24, 20, 28, 255};
constexpr Rgba kWhite{250, 250, 250, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// splitmix64: a tiny seeded source, the same on every platform.
class Rng {
public:
    // The painters pass row * 7 + 1, row * 13 + 5 or row * 17 + 3, so equal rows in different
    // picture groups start from different seeds in general.
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Both ends are included and hi must be at least lo, otherwise the divisor can become zero.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

private:
    uint64_t s_;
};

// Stepping by the golden ratio's fraction spreads neighbouring rows around the colour wheel: with
// salt 0.07, row 1 gives 0.688 and row 2 gives 0.306. Different salts give the parts of one
// picture different hues. Subtracting the floor keeps the result from 0 up to 1.
float RowHue(int row, float salt) {
    float h = static_cast<float>(row) * 0.61803398875f + salt;
    return h - std::floor(h);
}

Rgba RowColour(int row, float salt, float s = 0.65f, float v = 0.85f) {
    // Brightness drops a step every seven rows and starts over after three steps, which separates
    // rows with similar hues. With v at 0.85, rows 0 to 6 use 0.85, rows 7 to 13 use 0.70, rows 14
    // to 20 use 0.55, and row 21 is back at 0.85.
    float vs = v - 0.15f * static_cast<float>((row / 7) % 3);
    return Hsv(RowHue(row, salt), s, vs);
}

// Scatters single pixels over what is already painted, so it has to run after the shape is filled.
// Odd tries use a and even tries use b.
void Speckle(Image& img, Rng& rng, int count, Rgba a, Rgba b) {
    for (int i = 0; i < count; ++i) {
        int x = rng.Int(0, SpritePainter::kSize - 1), y = rng.Int(0, SpritePainter::kSize - 1);
        // A try on a clear pixel is dropped, not repeated, so fewer than count specks may appear.
        // It has still used its two draws, which keeps the random sequence independent of the
        // shape.
        if (img.Get(x, y).a == 0) continue;
        img.Set(x, y, (i & 1) ? a : b);
    }
}

void Eyes(Image& img, int cx, int cy, int gap, bool angry) {
    // s mirrors the offsets, so the two eyes and their brows are symmetrical about cx.
    for (int s : {-1, 1}) {
        int x = cx + s * gap;
        img.FillRect(x - 1, cy - 1, x + 1, cy + 1, kWhite);
        img.Set(x, cy, kInk);
        img.Set(x, cy + 1, kInk);
        if (angry) img.Line(x - 2 * s, cy - 4, x + s, cy - 2, kInk);
    }
}

void Star(Image& img, float cx, float cy, float r, Rgba c) {
    for (int i = 0; i < 5; ++i) {
        // The first tip points straight up at -90 degrees and the others follow every 72 degrees.
        // a1 lies 144 degrees further on, two tips away, so the triangles' outer edges are the
        // crossing lines of a pentagram and the notches form by themselves.
        float a0 = -1.5707963f + static_cast<float>(i) * 1.2566371f;
        float a1 = a0 + 2.5132741f;
        img.FillTriangle(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                         cy + r * std::sin(a1), c);
        img.FillTriangle(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0),
                         cx + r * std::cos(a0 - 2.5132741f), cy + r * std::sin(a0 - 2.5132741f), c);
    }
}

// A downward triangle with a lighter slab on top and a glint across both. The casts drop the
// fraction: at centre (16, 14) with r 11 the slab covers x 9 to 22 and y 5 to 10, and the point
// reaches y 25.
void Gem(Image& img, float cx, float cy, float r, Rgba c) {
    img.FillTriangle(cx - r, cy - r * 0.3f, cx + r, cy - r * 0.3f, cx, cy + r, c);
    img.FillRect(static_cast<int>(cx - r * 0.6f), static_cast<int>(cy - r * 0.8f), static_cast<int>(cx + r * 0.6f),
                 static_cast<int>(cy - r * 0.3f), Lighter(c, 0.2f));
    img.Line(static_cast<int>(cx - r * 0.3f), static_cast<int>(cy - r * 0.6f), static_cast<int>(cx),
             static_cast<int>(cy + r * 0.6f), Lighter(c, 0.6f));
}

void Chunk(Image& img, Rng& rng, Rgba c) {
    // an irregular lump made of overlapping ellipses
    for (int i = 0; i < 4; ++i) {
        // The centres stay within a few pixels of the middle while the radii are at least 6 by 5,
        // so the four ellipses overlap into one lump.
        float cx = 16.0f + static_cast<float>(rng.Int(-4, 4)), cy = 17.0f + static_cast<float>(rng.Int(-3, 3));
        img.FillEllipse(cx, cy, static_cast<float>(rng.Int(6, 10)), static_cast<float>(rng.Int(5, 8)), c);
    }
}

void Flame(Image& img, Rgba c, float scale) {
    img.FillEllipse(16, 21, 8 * scale, 7 * scale, c);
    // The tip rises 17 * scale above y 21. At scale 1.2 it reaches y 0.6, so a larger scale would
    // soon push it off the top of the canvas.
    img.FillTriangle(16 - 8 * scale, 20, 16 + 8 * scale, 20, 16, 21 - 17 * scale, c);
    img.FillEllipse(16, 22, 4 * scale, 4 * scale, Lighter(c, 0.55f));
}

}  // namespace

// Tells apart rows whose pictures are otherwise alike, as long as their low nine bits differ; row
// 512 gives the same dots as row 0. The painters call it last so that shading and outlining can't
// alter the dots.
void SpritePainter::Mark(Image& img, int row) {
    // 3 x 3 dots in the lower right corner: the low nine bits of the row number
    for (int bit = 0; bit < 9; ++bit) {
        // Bit 0 is the top left dot and bits run left to right, then down, two pixels apart. Row 5
        // is binary 101, so it lights (25, 25) and (29, 25).
        int x = 25 + (bit % 3) * 2, y = 25 + (bit / 3) * 2;
        img.Set(x, y, ((row >> bit) & 1) ? kWhite : Rgba{40, 36, 44, 200});
    }
}

// The category picks one of three separate drawings: 2 is a chest, 10 and above a creature, and
// the rest a block. The three flags affect blocks only. Chests and creatures get an outline, while
// a block fills the canvas and draws its own frame.
Image SpritePainter::Stone(int row, int category, bool withGems, bool unbreakable, bool hurts) {
    Image img(kSize, kSize);
    Rng rng(static_cast<uint64_t>(row) * 7 + 1);
    Rgba base = RowColour(row, 0.07f, 0.45f, 0.8f);
    if (category == 2) {  // chest
        Rgba wood = RowColour(row, 0.1f, 0.6f, 0.75f);
        img.FillRect(4, 10, 27, 27, wood);
        img.FillRect(4, 6, 27, 12, Lighter(wood, 0.2f));
        img.FillRect(4, 13, 27, 14, Darker(wood, 0.5f));
        Rgba metal = Hsv(0.13f, 0.7f, 1.0f);
        img.FillRect(14, 11, 17, 17, metal);
        img.Set(15, 15, kInk);
        img.Set(16, 15, kInk);
        img.FillRect(4, 6, 5, 27, metal);
        img.FillRect(26, 6, 27, 27, metal);
        img.Outline(kInk);
    } else if (category >= 10) {  // enemies and bosses
        // Only category 10 is a boss; 11 and above are ordinary enemies. A boss always has horns
        // and also keeps the extra of its variant, so a boss with row % 4 == 2 has both horns and
        // wings.
        bool boss = category == 10;
        Rgba body = RowColour(row, 0.31f, 0.7f, 0.9f);
        int variant = row % 4;
        float r = boss ? 12.0f : 9.0f;
        img.FillEllipse(16, 19, r, r - 1, body);
        if (variant == 1 || boss) {  // horns
            img.FillTriangle(8, 12, 12, 10, 7, 3, Lighter(body, 0.5f));
            img.FillTriangle(24, 12, 20, 10, 25, 3, Lighter(body, 0.5f));
        }
        if (variant == 2) {  // wings
            img.FillTriangle(7, 16, 1, 9, 3, 22, Darker(body, 0.3f));
            img.FillTriangle(25, 16, 31, 9, 29, 22, Darker(body, 0.3f));
        }
        if (variant == 3) {  // spikes along the back
            for (int i = 0; i < 4; ++i)
                img.FillTriangle(9.0f + 4.0f * static_cast<float>(i), 12, 13.0f + 4.0f * static_cast<float>(i), 12,
                                 11.0f + 4.0f * static_cast<float>(i), 6, Darker(body, 0.4f));
        }
        img.Shade();
        // Specks, face and crown come after Shade, so their colours stay as given. Outline follows
        // them so that the crown gets its border too.
        Speckle(img, rng, 10, Darker(body, 0.2f), Lighter(body, 0.2f));
        Eyes(img, 16, 18, boss ? 5 : 4, boss);
        img.Line(13, boss ? 25 : 24, 19, boss ? 25 : 24, kInk);
        if (boss) {  // crown
            Rgba gold = Hsv(0.13f, 0.8f, 1.0f);
            img.FillRect(11, 4, 21, 6, gold);
            for (int x : {11, 16, 21}) img.FillTriangle(static_cast<float>(x) - 2, 4, static_cast<float>(x) + 2, 4,
                                                        static_cast<float>(x), 0, gold);
        }
        img.Outline(kInk);
    } else {  // blocks
        // base is replaced before the fill because the bricks and the frame below also derive
        // their colours from it. The low saturation and value make an almost grey, dark block.
        if (unbreakable) base = Hsv(RowHue(row, 0.5f), 0.15f, 0.3f);
        // Leaves a one-pixel margin for the frame drawn at the end.
        img.FillRect(1, 1, 30, 30, base);
        int pattern = row % 3;
        if (unbreakable) {
            for (int y = 1; y <= 30; y += 6) img.Line(1, y, 30, y, Darker(base, 0.5f));
            for (int y = 1; y <= 30; y += 6)
                for (int x = ((y / 6) % 2) * 4 + 1; x <= 30; x += 8) img.Line(x, y, x, y + 5, Darker(base, 0.5f));
        } else if (pattern == 0) {
            Speckle(img, rng, 70, Darker(base, 0.25f), Lighter(base, 0.2f));
        } else if (pattern == 1) {
            for (int i = 0; i < 5; ++i) {
                // Starting at 3 to 28 with a slope of at most two pixels keeps both ends of the
                // layer inside rows 1 to 30.
                int y = rng.Int(3, 28);
                img.Line(2, y, 29, y + rng.Int(-2, 2), Darker(base, 0.2f));
            }
            Speckle(img, rng, 30, Lighter(base, 0.25f), Darker(base, 0.3f));
        } else {
            for (int i = 0; i < 6; ++i)
                img.FillEllipse(static_cast<float>(rng.Int(5, 26)), static_cast<float>(rng.Int(5, 26)),
                                static_cast<float>(rng.Int(2, 4)), static_cast<float>(rng.Int(2, 3)),
                                Darker(base, 0.18f));
            Speckle(img, rng, 25, Lighter(base, 0.3f), Darker(base, 0.3f));
        }
        if (withGems) {
            Rgba gem = RowColour(row, 0.6f, 0.85f, 1.0f);
            int n = 4 + row % 4;
            for (int i = 0; i < n; ++i) {
                // The ranges leave room for the three by two gem: it ends at x 27 and y 24 at
                // most, just above the dots that Mark draws from y 25.
                int x = rng.Int(4, 25), y = rng.Int(4, 23);
                img.FillRect(x, y, x + 2, y + 1, gem);
                img.Set(x, y, Lighter(gem, 0.6f));
                img.Set(x + 2, y + 1, Darker(gem, 0.4f));
            }
        }
        if (hurts) {
            for (int i = 0; i < 4; ++i) {
                // Spikes stand at x 6, 13, 20 and 27 in two rows, with tips at y 7 and y 18. They
                // come after the gems and so cover them where they meet.
                float x = 6.0f + 7.0f * static_cast<float>(i);
                img.FillTriangle(x - 2, 16, x + 2, 16, x, 7, kWhite);
                img.FillTriangle(x - 2, 27, x + 2, 27, x, 18, kWhite);
            }
        }
        img.Shade();
        // The frame is drawn after Shade so its four sides keep one even colour.
        img.FillRect(0, 0, 31, 0, Darker(base, 0.6f));
        img.FillRect(0, 31, 31, 31, Darker(base, 0.6f));
        img.FillRect(0, 0, 0, 31, Darker(base, 0.6f));
        img.FillRect(31, 0, 31, 31, Darker(base, 0.6f));
    }
    Mark(img, row);
    return img;
}

Image SpritePainter::Gate(int row) {
    Image img(kSize, kSize);
    // The stone has a fixed colour; only the swirl and the dots of Mark depend on the row.
    Rgba stone = Hsv(0.08f, 0.2f, 0.55f);
    img.FillRect(4, 8, 27, 31, stone);
    img.FillEllipse(16, 10, 12, 8, stone);
    Rgba swirl = RowColour(row, 0.77f, 0.8f, 1.0f);
    // Three nested ellipses, largest first, brighten toward a white centre; the reverse order
    // would hide the smaller ones.
    img.FillEllipse(16, 18, 7, 11, swirl);
    img.FillEllipse(16, 18, 4, 7, Lighter(swirl, 0.4f));
    img.FillEllipse(16, 18, 2, 3, kWhite);
    img.Shade();
    img.Outline(kInk);
    Mark(img, row);
    return img;
}

// Picks a shape from hand-assigned row numbers and ranges. The first match wins, so the order of
// the tests matters: 82 is a star and 80 a core although both lie in the gem range 73 to 82, and
// rows from 120 up must be tested before those from 100 up. Rows without a match become a rough
// chunk, the only shape here that uses the random generator.
Image SpritePainter::Sozai(int row) {
    Image img(kSize, kSize);
    Rng rng(static_cast<uint64_t>(row) * 13 + 5);
    Rgba c = RowColour(row, 0.07f, 0.55f, 0.85f);
    if (row == 59) {  // star coin
        img.FillEllipse(16, 16, 11, 11, Hsv(0.13f, 0.8f, 1.0f));
        Star(img, 16, 16, 7, Hsv(0.1f, 0.9f, 0.8f));
    } else if (row == 60 || row == 61 || row == 82) {
        // Row 61 is the dark violet star; 60 and 82 share the pale one.
        Star(img, 16, 17, 13, row == 61 ? Hsv(0.75f, 0.7f, 0.45f) : Hsv(0.6f, 0.1f, 0.95f));
    } else if (row == 50 || row == 20 || row == 80 || row == 91) {  // cores and moon
        img.FillEllipse(16, 16, 11, 11, c);
        img.FillEllipse(13, 13, 4, 4, Lighter(c, 0.6f));
    } else if (row == 88) {  // mushroom
        img.FillRect(13, 16, 19, 28, Hsv(0.1f, 0.2f, 0.95f));
        img.FillEllipse(16, 14, 13, 8, Hsv(0.85f, 0.7f, 0.9f));
        for (int i = 0; i < 4; ++i) img.FillEllipse(static_cast<float>(8 + 5 * i), 12, 1.5f, 1.5f, kWhite);
    } else if (row == 5) {  // gunpowder sack
        img.FillEllipse(16, 20, 10, 9, Hsv(0.08f, 0.5f, 0.6f));
        img.FillRect(13, 7, 19, 12, Hsv(0.08f, 0.5f, 0.5f));
        img.FillEllipse(16, 22, 5, 3, kInk);
    } else if (row == 51) {  // fuse
        // The remainder of i * i jumps between heights instead of climbing evenly: the first
        // squares start at y 8, 9, 12, 17, 10 and 19. That gives the fuse its crooked, broken
        // look.
        for (int i = 0; i < 20; ++i) img.FillRect(6 + i, 8 + (i * i) % 14, 7 + i, 9 + (i * i) % 14, c);
        img.FillEllipse(26, 10, 3, 3, Hsv(0.08f, 0.9f, 1.0f));
    } else if (row >= 120) {  // souls
        // Souls from row 220 up burn taller, with the flame's tip near y 0.6 instead of y 5.7.
        Flame(img, RowColour(row, 0.45f, 0.6f, 1.0f), row >= 220 ? 1.2f : 0.9f);
    } else if (row >= 100) {  // monster parts: a curved fang or horn
        Rgba bone = RowColour(row, 0.2f, 0.35f, 0.95f);
        for (int i = 0; i < 18; ++i) {
            float t = static_cast<float>(i) / 17.0f;
            float w = 5.0f * (1.0f - t) + 1.0f;
            // Overlapping circles shrink from radius 6 to 1 along a curve. The centre goes from
            // (8, 26) to (24, 14); halfway it is at (16, 18), two pixels above the straight line,
            // because of the 8 * t * t term.
            img.FillEllipse(8.0f + 16.0f * t, 26.0f - 20.0f * t + 8.0f * t * t, w, w, bone);
        }
    } else if ((row >= 55 && row <= 58) || (row >= 30 && row <= 35) || (row >= 73 && row <= 82)) {
        Gem(img, 16, 14, 11, RowColour(row, 0.6f, 0.8f, 1.0f));
    } else if (row >= 63 && row <= 72) {  // runes and awakening stones
        img.FillEllipse(16, 16, 10, 13, c);
        img.Line(12, 9, 20, 23, kWhite);
        img.Line(20, 9, 12, 23, kWhite);
    } else {
        Chunk(img, rng, c);
        // These rows get five small coloured grains on the lump. They go in before the specks,
        // which may land on top of them.
        if ((row >= 7 && row <= 9) || (row >= 21 && row <= 29)) {
            for (int i = 0; i < 5; ++i) {
                int x = rng.Int(9, 21), y = rng.Int(11, 21);
                img.FillRect(x, y, x + 1, y + 1, RowColour(row, 0.6f, 0.85f, 1.0f));
            }
        }
        Speckle(img, rng, 20, Darker(c, 0.25f), Lighter(c, 0.25f));
    }
    img.Shade();
    img.Outline(kInk);
    Mark(img, row);
    return img;
}

// Draws a fish facing left, whose size on the canvas hints at sizeCm. The row sets its hue, its
// height through row % 4 and its stripes through row % 3.
Image SpritePainter::Fish(int row, int sizeCm) {
    Image img(kSize, kSize);
    Rng rng(static_cast<uint64_t>(row) * 17 + 3);
    Rgba body = RowColour(row, 0.55f, 0.6f, 0.95f);
    // A logarithm fits very different lengths into one canvas: 0 cm gives 0.65, 9 cm about 0.77,
    // and 999 cm or more gives 1.0. sizeCm must not be negative, as -1 would take the logarithm of
    // zero.
    float scale = 0.65f + 0.35f * std::fmin(1.0f, std::log10(static_cast<float>(sizeCm) + 1.0f) / 3.0f);
    float len = 11.0f * scale, h = (4.0f + static_cast<float>(row % 4)) * scale;
    // The tail starts one pixel inside the body's right end and is drawn first, so the body covers
    // the joint at any scale. Its far edge stays at x 30, so a small fish has a relatively long
    // tail.
    img.FillTriangle(16 + len - 2, 16, 30, 16 - h, 30, 16 + h, Darker(body, 0.2f));
    img.FillEllipse(15, 16, len, h + 1, body);
    img.FillTriangle(12, 16 - h, 18, 16 - h, 16, 16 - h - 4, Darker(body, 0.3f));
    int stripes = row % 3;
    // One to three stripes at x 12, 16 and 20, kept a pixel short of the body's height h at both
    // ends.
    for (int i = 0; i < stripes + 1; ++i) {
        int x = 12 + 4 * i;
        img.Line(x, static_cast<int>(16 - h + 1), x, static_cast<int>(16 + h - 1), Darker(body, 0.35f));
    }
    img.Shade();
    // The eye follows Shade so its white stays pure, and the pupil sits left of centre, toward the
    // nose.
    img.FillEllipse(9, 15, 1.8f, 1.8f, kWhite);
    img.Set(8, 15, kInk);
    img.Outline(kInk);
    Speckle(img, rng, 6, Lighter(body, 0.4f), Lighter(body, 0.4f));
    Mark(img, row);
    return img;
}

// Each known row has its own hand-made drawing. Rows without a case, such as 14, 15 and 20, fall
// through to the grey orb, where only Mark tells them apart.
Image SpritePainter::Item(int row) {
    Image img(kSize, kSize);
    Rgba c = RowColour(row, 0.9f, 0.7f, 0.95f);
    switch (row) {
        case 0:
        case 1:
        case 2:
        case 3:  // potions
            // The hue falls by 0.08 per row, from 0.98 for row 0 to 0.74 for row 3, so the potions
            // differ in liquid while bottle and cork stay the same.
            img.FillEllipse(16, 20, 9, 9, Hsv(0.98f - 0.08f * static_cast<float>(row), 0.75f, 0.95f));
            img.FillRect(13, 6, 19, 12, Hsv(0.55f, 0.15f, 0.95f));
            img.FillRect(12, 4, 20, 6, Hsv(0.08f, 0.6f, 0.6f));
            break;
        case 4:  // feather
            // The width grows over seven steps and then snaps back, which gives the feather a
            // notched edge.
            for (int i = 0; i < 20; ++i) img.FillEllipse(8.0f + static_cast<float>(i), 26.0f - static_cast<float>(i),
                                                         3.0f + static_cast<float>(i % 7) * 0.3f, 2.0f, c);
            img.Line(6, 28, 27, 5, kInk);
            break;
        case 5:  // stake
            img.FillRect(14, 4, 18, 22, Hsv(0.08f, 0.6f, 0.6f));
            img.FillTriangle(14, 22, 19, 22, 16, 30, Hsv(0.08f, 0.6f, 0.5f));
            img.FillEllipse(16, 6, 6, 4, Hsv(0.55f, 0.8f, 1.0f));
            break;
        case 6:  // memory chip
            img.FillRect(7, 9, 24, 23, Hsv(0.33f, 0.6f, 0.5f));
            for (int x = 8; x <= 23; x += 3) {
                img.FillRect(x, 5, x, 8, kWhite);
                img.FillRect(x, 24, x, 27, kWhite);
            }
            img.FillRect(12, 13, 19, 19, kInk);
            break;
        case 7:  // book
            img.FillRect(7, 5, 25, 27, Hsv(0.0f, 0.6f, 0.6f));
            img.FillRect(9, 7, 24, 25, Hsv(0.1f, 0.1f, 0.95f));
            img.FillRect(7, 5, 9, 27, Hsv(0.0f, 0.6f, 0.45f));
            break;
        case 8:
        case 9:  // treasure boxes
            img.FillRect(5, 12, 26, 27, row == 9 ? Hsv(0.13f, 0.8f, 1.0f) : Hsv(0.0f, 0.7f, 0.8f));
            img.FillRect(5, 8, 26, 13, row == 9 ? Hsv(0.13f, 0.6f, 1.0f) : Hsv(0.0f, 0.5f, 0.9f));
            img.FillRect(14, 8, 17, 27, kWhite);
            img.FillRect(5, 15, 26, 17, kWhite);
            break;
        case 10:
        case 11:
        case 12:
        case 13:  // boosts: an up arrow in a circle
            img.FillEllipse(16, 16, 13, 13, c);
            img.FillTriangle(8, 17, 24, 17, 16, 6, kWhite);
            img.FillRect(13, 17, 19, 26, kWhite);
            break;
        case 16:  // compass
            img.FillEllipse(16, 16, 12, 12, Hsv(0.13f, 0.6f, 0.85f));
            img.FillEllipse(16, 16, 9, 9, kWhite);
            img.FillTriangle(14, 16, 18, 16, 16, 8, Hsv(0.0f, 0.8f, 0.9f));
            img.FillTriangle(14, 16, 18, 16, 16, 24, kInk);
            break;
        case 17:  // recall shield
            img.FillRect(7, 5, 25, 17, c);
            img.FillTriangle(7, 17, 26, 17, 16, 29, c);
            Star(img, 16, 15, 6, kWhite);
            break;
        case 18:  // rainbow shard
            // Six slivers share the tip at (16, 3) and stand side by side on the base line, three
            // pixels each from x 8 to 26, with hues one sixth of the wheel apart.
            for (int i = 0; i < 6; ++i)
                img.FillTriangle(16, 3, 8.0f + static_cast<float>(i) * 3, 28, 11.0f + static_cast<float>(i) * 3, 28,
                                 Hsv(static_cast<float>(i) / 6.0f, 0.8f, 1.0f));
            break;
        // The braces give the second canvas a scope of its own; without them the jump to default
        // would skip its initialisation, which C++ doesn't allow.
        case 19: {  // capture ball: red top, white bottom
            img.FillEllipse(16, 16, 12, 12, kWhite);
            // The red half is cut on a separate canvas because clearing rows 16 and below on img
            // would erase the white half as well. Blit skips the cleared pixels, so the white
            // stays visible under the red.
            Image top(kSize, kSize);
            top.FillEllipse(16, 16, 12, 12, Hsv(0.0f, 0.8f, 0.95f));
            top.FillRect(0, 16, 31, 31, kClear);
            img.Blit(top, 0, 0);
            img.FillRect(4, 15, 28, 16, kInk);
            img.FillEllipse(16, 16, 3, 3, kWhite);
            break;
        }
        default:  // spare kinds: a plain orb
            img.FillEllipse(16, 16, 10, 10, Hsv(0.0f, 0.0f, 0.6f));
            break;
    }
    img.Shade();
    img.Outline(kInk);
    Mark(img, row);
    return img;
}

// Category 0 is a drill, 1 a weapon whose kind follows row % 3, and any other value a fishing rod.
Image SpritePainter::Drill(int row, int category) {
    Image img(kSize, kSize);
    Rgba metal = RowColour(row, 0.13f, 0.45f, 0.95f);
    Rgba grip = Hsv(RowHue(row, 0.4f), 0.5f, 0.45f);
    if (category == 0) {  // a drill cone pointing up-right, with a body at the bottom left
        img.FillRect(3, 17, 13, 27, grip);
        img.FillTriangle(14, 25, 4, 15, 28, 2, metal);
        for (int i = 0; i < 4; ++i) {
            int o = 4 * i;
            // The grooves run parallel to the cone's wide end, and each one lies four pixels
            // further right and up, toward the tip at (28, 2).
            img.Line(13 + o, 21 - o, 8 + o, 16 - o, Darker(metal, 0.45f));
        }
    } else if (category == 1) {
        int variant = row % 3;
        // Thickens a line by drawing w * w shifted copies, as if with a square brush. The extra
        // pixels go right and down only, so the given points are the brush's top left corner.
        auto thick = [&img](int x0, int y0, int x1, int y1, Rgba c, int w) {
            for (int dy = 0; dy < w; ++dy)
                for (int dx = 0; dx < w; ++dx) img.Line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, c);
        };
        if (variant == 0) {  // sword
            thick(9, 22, 27, 4, metal, 3);
            img.Line(10, 22, 27, 5, Lighter(metal, 0.4f));
            thick(4, 19, 12, 27, Hsv(0.13f, 0.8f, 0.9f), 2);
            thick(3, 27, 7, 23, grip, 2);
        } else if (variant == 1) {  // axe
            thick(6, 27, 21, 7, grip, 2);
            img.FillEllipse(22, 10, 8, 7, metal);
            // A clear circle bites into the upper right of the head and leaves a curved edge. It
            // has to come before Outline so the cut gets a border.
            img.FillEllipse(25, 7, 3, 3, kClear);
        } else {  // spear
            thick(4, 28, 21, 11, grip, 2);
            img.FillTriangle(18, 9, 24, 15, 30, 2, metal);
        }
    } else {  // fishing rod with line and hook
        for (int d = 0; d < 2; ++d) img.Line(3 + d, 29, 27 + d, 3, grip);
        img.Line(3, 30, 27, 4, grip);
        img.Line(27, 3, 27, 22, kWhite);
        img.Line(27, 22, 25, 24, metal);
        img.Line(25, 24, 24, 22, metal);
        img.FillEllipse(8, 25, 3, 3, metal);
    }
    // Rows from 80 up carry a gold star in the top left corner, added before Shade and Outline so
    // both treat it as part of the picture.
    if (row >= 80) Star(img, 8, 8, 5, Hsv(0.13f, 0.8f, 1.0f));
    img.Shade();
    img.Outline(kInk);
    Mark(img, row);
    return img;
}

// The row ranges decide the kind of jewellery, and each test relies on the ones before it: row <=
// 18 means 9 to 18 here. Everything above 27 is a crown.
Image SpritePainter::Accessory(int row) {
    Image img(kSize, kSize);
    Rgba band = RowColour(row, 0.15f, 0.5f, 0.95f);
    Rgba gem = RowColour(row, 0.7f, 0.85f, 1.0f);
    if (row <= 8) {  // rings
        img.FillEllipse(16, 19, 10, 9, band);
        // The hole is cut before the gem is set, because the gem's lower point reaches into it and
        // would be erased otherwise.
        img.FillEllipse(16, 19, 6, 5, kClear);
        Gem(img, 16, 10, 5, gem);
    } else if (row <= 18) {  // amulets
        for (int i = 0; i < 12; ++i) {
            // Two diagonals of single pixels close in on each other and meet at x 15 and 16 on y
            // 15, behind the top of the pendant.
            img.Set(5 + i, 4 + i, band);
            img.Set(26 - i, 4 + i, band);
        }
        img.FillEllipse(16, 21, 7, 8, band);
        Gem(img, 16, 21, 5, gem);
    } else if (row <= 23) {  // bracelets
        img.FillEllipse(16, 16, 13, 8, band);
        img.FillEllipse(16, 16, 9, 4, kClear);
        // Rows 21 to 23 are the front of the band, between the hole's lower edge at y 20 and the
        // band's at y 24.
        for (int i = 0; i < 3; ++i) img.FillRect(9 + 6 * i, 21, 11 + 6 * i, 23, gem);
    } else if (row <= 26) {  // earrings
        img.FillEllipse(16, 6, 3, 3, band);
        img.Line(16, 8, 16, 14, band);
        Gem(img, 16, 20, 8, gem);
    } else if (row == 27) {  // cursed mask
        img.FillEllipse(16, 16, 12, 13, Hsv(0.75f, 0.3f, 0.35f));
        Eyes(img, 16, 14, 5, true);
        img.Line(10, 23, 22, 23, Hsv(0.0f, 0.8f, 0.8f));
    } else {  // crowns
        img.FillRect(5, 16, 26, 25, band);
        for (int x : {6, 16, 26}) img.FillTriangle(static_cast<float>(x) - 4, 17, static_cast<float>(x) + 4, 17,
                                                   static_cast<float>(x), 5, band);
        img.FillRect(13, 19, 18, 22, gem);
    }
    img.Shade();
    img.Outline(kInk);
    Mark(img, row);
    return img;
}

Image SpritePainter::RareItem(int row) {
    Image img(kSize, kSize);
    Rgba c = RowColour(row, 0.33f, 0.7f, 0.95f);
    // The shapes repeat every seven rows. Those with fixed colours look the same each time, so
    // rows 1 and 8 are both the gold scale and differ only in the dots of Mark.
    switch (row % 7) {
        case 0:  // tome
            img.FillRect(6, 6, 25, 27, Hsv(0.6f, 0.6f, 0.5f));
            img.FillRect(8, 8, 24, 25, Hsv(0.12f, 0.3f, 0.95f));
            Star(img, 16, 16, 6, Hsv(0.13f, 0.8f, 1.0f));
            break;
        case 1:  // scale
            img.Line(16, 5, 16, 26, Hsv(0.13f, 0.8f, 0.9f));
            img.Line(5, 10, 27, 10, Hsv(0.13f, 0.8f, 0.9f));
            img.FillEllipse(7, 18, 5, 3, Hsv(0.13f, 0.8f, 1.0f));
            img.FillEllipse(25, 18, 5, 3, Hsv(0.13f, 0.8f, 1.0f));
            img.FillRect(11, 26, 21, 28, Hsv(0.13f, 0.8f, 0.8f));
            break;
        case 2:  // twin fangs
            img.FillTriangle(6, 6, 14, 6, 9, 28, kWhite);
            img.FillTriangle(18, 6, 26, 6, 23, 28, kWhite);
            img.FillRect(4, 4, 28, 7, c);
            break;
        case 3:  // drill rack
            img.FillRect(4, 6, 27, 8, Hsv(0.08f, 0.6f, 0.6f));
            img.FillRect(4, 24, 27, 26, Hsv(0.08f, 0.6f, 0.6f));
            for (int i = 0; i < 4; ++i) img.FillTriangle(6.0f + 6.0f * static_cast<float>(i), 9,
                                                         11.0f + 6.0f * static_cast<float>(i), 9,
                                                         8.5f + 6.0f * static_cast<float>(i), 23, c);
            break;
        case 4:  // charm
            img.FillEllipse(16, 18, 9, 11, c);
            img.FillRect(14, 4, 18, 8, Hsv(0.13f, 0.8f, 0.9f));
            Star(img, 16, 18, 5, kWhite);
            break;
        case 5:  // seal
            img.FillEllipse(16, 12, 7, 7, c);
            img.FillRect(11, 16, 21, 27, Darker(c, 0.3f));
            img.FillRect(8, 26, 24, 29, Darker(c, 0.4f));
            break;
        default:  // weight
            img.FillRect(12, 6, 20, 10, Hsv(0.0f, 0.0f, 0.4f));
            img.FillTriangle(6, 28, 26, 28, 16, 9, Hsv(0.0f, 0.0f, 0.45f));
            img.FillRect(6, 24, 26, 28, Hsv(0.0f, 0.0f, 0.35f));
            break;
    }
    img.Shade();
    img.Outline(kInk);
    Mark(img, row);
    return img;
}

// Draws one walking frame. Frames 0 to 11 are four directions of three steps, so frame 7 is
// direction 2, step 1. Parts are layered from legs to arms, and neither Shade nor Mark is applied.
Image SpritePainter::Character(int look, int frame, bool npc) {
    Image img(kSize, kSize);
    int dir = frame / 3;   // 0 down, 1 left, 2 right, 3 up
    int step = frame % 3;  // 0 stand, 1 left foot, 2 right foot
    Rgba skin = Hsv(0.07f, 0.35f, 0.95f);
    // Separate salts for hair and shirt give a townsperson different hues from a hero with the
    // same look number.
    Rgba hair = Hsv(RowHue(look, npc ? 0.2f : 0.05f), 0.6f, 0.55f);
    Rgba shirt = Hsv(RowHue(look, npc ? 0.5f : 0.6f), 0.7f, 0.85f);
    Rgba pants = Hsv(RowHue(look, 0.8f), 0.4f, 0.4f);
    int bob = step == 0 ? 0 : 1;
    // legs
    int lf = step == 1 ? -2 : 0, rf = step == 2 ? -2 : 0;
    img.FillRect(11, 24 + lf, 14, 30 + lf, pants);
    img.FillRect(18, 24 + rf, 21, 30 + rf, pants);
    // body
    img.FillRect(9, 15 + bob, 23, 25, shirt);
    if (npc) img.FillRect(9, 22, 23, 25, Darker(shirt, 0.35f));  // an apron
    // head
    img.FillEllipse(16, 10 + static_cast<float>(bob), 8, 8, skin);
    // Seen from behind, the hair covers nearly the whole head and no eyes are drawn.
    if (dir == 3) {
        img.FillEllipse(16, 9 + static_cast<float>(bob), 8, 7, hair);
    } else {
        img.FillEllipse(16, 5 + static_cast<float>(bob), 8, 4, hair);
        int ex = dir == 1 ? -3 : dir == 2 ? 3
                                          : 0;
        // A side view shows one eye, shifted three pixels toward the way the figure faces: the
        // left eye moves to x 9-10, the right one to x 22-23. Facing down draws both without a
        // shift.
        if (dir != 2) img.FillRect(12 + ex, 10 + bob, 13 + ex, 12 + bob, kInk);
        if (dir != 1) img.FillRect(19 + ex, 10 + bob, 20 + ex, 12 + bob, kInk);
    }
    if (npc) {  // a hat
        img.FillRect(7, 3 + bob, 25, 4 + bob, Darker(hair, 0.4f));
        img.FillRect(11, 0, 21, 3 + bob, Darker(hair, 0.4f));
    } else {  // the miner's helmet lamp
        img.FillRect(14, 1 + bob, 18, 3 + bob, Hsv(0.13f, 0.8f, 1.0f));
    }
    // arms swing with the step
    int as = step == 1 ? 1 : step == 2 ? -1
                                       : 0;
    // The arms move one pixel in opposite directions, the left one down on step 1 and up on step
    // 2.
    img.FillRect(6, 16 + bob + as, 8, 23 + as, skin);
    img.FillRect(24, 16 + bob - as, 26, 23 - as, skin);
    img.Outline(kInk);
    return img;
}

Image SpritePainter::HeroDead(int look) {
    // The standing frame facing down, turned on its side, with crossed-out eyes.
    Image stand = Character(look, 1, false);
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // A quarter turn: row y of the result reads column y of the figure, from the feet up,
            // so the head ends on the right. The figure's pixel (12, 11), an eye, is read at (20,
            // 12) and drawn at (20, 18).
            Rgba c = stand.Get(y, kSize - 1 - x);
            if (c.a == 0) continue;
            // The body is moved down six rows to lie low on the canvas. Rows that would leave it
            // are squeezed onto the last row, the later ones over the earlier.
            img.Set(x, y + 6 < kSize ? y + 6 : kSize - 1, Darker(c, 0.25f));
        }
    // The eyes of the standing frame land at x 18-20, y 18-19 and 25-26.
    for (int ey : {19, 26}) {
        // Covers the open eye with skin before the cross goes on. The colour must match the skin
        // in Character with the same darkening, or a patch would show.
        img.FillRect(17, ey - 2, 21, ey + 1, Darker(Hsv(0.07f, 0.35f, 0.95f), 0.25f));
        img.Line(17, ey - 2, 20, ey + 1, kInk);
        img.Line(17, ey + 1, 20, ey - 2, kInk);
    }
    return img;
}

Image SpritePainter::Attention() {
    // A yellow speech mark with an exclamation point.
    Image img(kSize, kSize);
    Rgba yellow = Hsv(0.13f, 0.85f, 1.0f);
    img.FillEllipse(16, 13, 11, 11, yellow);
    img.FillTriangle(12, 21, 20, 21, 16, 30, yellow);
    // The bar and the dot of the exclamation point, with two rows of yellow between them.
    img.FillRect(15, 5, 17, 15, kInk);
    img.FillRect(15, 18, 17, 20, kInk);
    img.Outline(kInk);
    return img;
}

Image SpritePainter::JoystickDisc() {
    // Four rings of falling alpha at the rim, a full disc inside.
    constexpr int kDisc = 64;
    Image img(kDisc, kDisc);
    // The centre of an even-sized canvas lies between two pixels, at 31.5, so a radius of 31.5
    // reaches all four edges equally.
    const float c = (kDisc - 1) / 2.0f;
    // Each disc is one pixel smaller than the last, so the largest must come first. Only a
    // one-pixel ring of each faint disc stays visible, which softens the edge.
    img.FillEllipse(c, c, 31.5f, 31.5f, Rgba{255, 255, 255, 70});
    img.FillEllipse(c, c, 30.5f, 30.5f, Rgba{255, 255, 255, 140});
    img.FillEllipse(c, c, 29.5f, 29.5f, Rgba{255, 255, 255, 210});
    img.FillEllipse(c, c, 28.5f, 28.5f, Rgba{255, 255, 255, 255});
    return img;
}

Image SpritePainter::Hokori() {
    // A soft grey-white cloud of three puffs.
    Image img(kSize, kSize);
    Rgba dust{232, 226, 214, 200};
    Rgba rim{190, 182, 170, 160};
    // All three rims go down before any of the lighter fills. Finishing one puff at a time would
    // draw the next rim across it and leave lines inside the cloud. There is no outline, which
    // keeps the edge soft.
    img.FillEllipse(11, 19, 7, 6, rim);
    img.FillEllipse(21, 19, 7, 6, rim);
    img.FillEllipse(16, 14, 8, 7, rim);
    img.FillEllipse(11, 19, 6, 5, dust);
    img.FillEllipse(21, 19, 6, 5, dust);
    img.FillEllipse(16, 14, 7, 6, dust);
    return img;
}

Image SpritePainter::DrillFrame(int enchants) {
    // A rounded rim: grey with no enchant, then bronze, silver, gold, violet and rainbow.
    static const Rgba rims[6] = {{120, 124, 136, 255}, {176, 116, 64, 255}, {196, 204, 216, 255}, {240, 196, 60, 255}, {168, 96, 220, 255}, {240, 96, 140, 255}};
    // Counts below 0 or above 5 are clamped so the index into rims stays valid.
    const int n = enchants < 0 ? 0 : enchants > 5 ? 5
                                                  : enchants;
    Image img(kSize, kSize);
    const Rgba rim = rims[n];
    img.FillRect(1, 1, kSize - 2, kSize - 2, Darker(rim, 0.35f));
    img.FillRect(3, 3, kSize - 4, kSize - 4, Rgba{44, 48, 60, 255});
    for (int i = 1; i < kSize - 1; ++i) {
        // At five enchants the hue runs along each side, from i / kSize near 0 to nearly a full
        // turn; rims[5] then only tints the backing and the studs. The right and bottom sides are
        // darker, which makes the rim look raised.
        const Rgba c = n == 5 ? Hsv(static_cast<float>(i) / static_cast<float>(kSize), 0.7f, 1.0f) : rim;
        img.Set(i, 1, c);
        img.Set(i, 2, c);
        img.Set(i, kSize - 2, Darker(c, 0.2f));
        img.Set(i, kSize - 3, Darker(c, 0.2f));
        img.Set(1, i, c);
        img.Set(2, i, c);
        img.Set(kSize - 2, i, Darker(c, 0.2f));
        img.Set(kSize - 3, i, Darker(c, 0.2f));
    }
    // Corner studs, one more lit for each enchant up to four.
    const int studs[4][2] = {{4, 4}, {kSize - 5, 4}, {4, kSize - 5}, {kSize - 5, kSize - 5}};
    // Studs light up in reading order, so two enchants light the upper pair. At five all four are
    // lit and only the rainbow rim shows the difference.
    for (int k = 0; k < 4; ++k) {
        img.FillEllipse(static_cast<float>(studs[k][0]), static_cast<float>(studs[k][1]), 1.5f, 1.5f,
                        k < n ? Lighter(rim, 0.4f) : Darker(rim, 0.4f));
    }
    return img;
}

Image SpritePainter::EmptySlot() {
    // A dashed grey square with a faint plus in the middle.
    Image img(kSize, kSize);
    const Rgba line{150, 154, 166, 200};
    for (int i = 3; i < kSize - 3; ++i) {
        // Three pixels on, three off. The run starts with a gap at i 3 to 5, so the corners stay
        // open and the first dash covers 6 to 8.
        if ((i / 3) % 2 == 0) {
            img.Set(i, 3, line);
            img.Set(i, kSize - 4, line);
            img.Set(3, i, line);
            img.Set(kSize - 4, i, line);
        }
    }
    img.FillRect(15, 10, 16, 21, Rgba{150, 154, 166, 140});
    img.FillRect(10, 15, 21, 16, Rgba{150, 154, 166, 140});
    return img;
}

Image SpritePainter::EnchantStar() {
    // A five-pointed gold star.
    Image img(kSize, kSize);
    const Rgba gold = Hsv(0.13f, 0.8f, 1.0f);
    const float cx = 16, cy = 17, ro = 14, ri = 6;
    for (int k = 0; k < 5; ++k) {
        // Each point is made of two triangles from the centre to a tip at radius 14 and to the
        // notches 36 degrees on either side. The inner radius ri sets how deep the notches are,
        // independent of the tips, unlike in Star.
        const float a0 = -1.5707964f + static_cast<float>(k) * 1.2566371f;
        const float a1 = a0 + 0.62831855f;
        const float a2 = a0 - 0.62831855f;
        img.FillTriangle(cx, cy, cx + ro * std::cos(a0), cy + ro * std::sin(a0), cx + ri * std::cos(a1), cy + ri * std::sin(a1), gold);
        img.FillTriangle(cx, cy, cx + ro * std::cos(a0), cy + ro * std::sin(a0), cx + ri * std::cos(a2), cy + ri * std::sin(a2), gold);
    }
    img.Outline(kInk);
    return img;
}

Image SpritePainter::StarRow() {
    Image row(kSize * 5, kSize);
    const Image star = EnchantStar();
    // One star is painted and copied five times, so the stars are identical and stand exactly
    // kSize apart.
    for (int k = 0; k < 5; ++k) row.Blit(star, k * kSize, 0);
    return row;
}

Image SpritePainter::Lock() {
    // A padlock: grey shackle over a gold body with a keyhole.
    Image img(kSize, kSize);
    const Rgba steel{180, 186, 198, 255};
    const Rgba body = Hsv(0.11f, 0.75f, 0.95f);
    img.FillEllipse(16, 12, 8, 8, steel);
    // The hole turns the disc into a shackle and must be cut before the body is drawn, because it
    // reaches down to y 17 and would otherwise remove the body's top.
    img.FillEllipse(16, 12, 5, 5, Rgba{0, 0, 0, 0});
    img.FillRect(6, 13, 25, 28, body);
    img.FillRect(15, 17, 16, 23, kInk);
    img.Outline(kInk);
    return img;
}

Image SpritePainter::Recall() {
    // A blue swirl: two arcs around a bright centre.
    Image img(kSize, kSize);
    const Rgba blue = Hsv(0.58f, 0.7f, 1.0f);
    img.FillEllipse(16, 16, 13, 13, blue);
    img.FillEllipse(16, 16, 9, 9, Rgba{0, 0, 0, 0});
    img.FillEllipse(16, 16, 5, 5, Rgba{220, 240, 255, 255});
    // A clear wedge opens the ring at the upper right without touching the bright centre. Outline
    // comes after it so the cut ends get a border as well.
    img.FillTriangle(16, 1, 26, 6, 18, 10, Rgba{0, 0, 0, 0});
    img.Outline(kInk);
    return img;
}

Image SpritePainter::RecipeDimmer() {
    // Dark, half see-through, with a diagonal hatch.
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // Every pixel is set, so the tile covers the whole square. Pixels with x + y divisible by
        // 6 are more opaque, which forms diagonal lines six pixels apart rising to the right.
        for (int x = 0; x < kSize; ++x) img.Set(x, y, (x + y) % 6 == 0 ? Rgba{0, 0, 0, 200} : Rgba{0, 0, 0, 150});
    }
    return img;
}

}  // namespace assetgen
