/*
 * Builds 32 x 32 pictures by stacking filled shapes and lines, back to front, and pairs each with
 * its name in All. A later shape covers an earlier one, so the order of calls within a painter
 * decides what is seen. Outline comes last in each, after all the colours are in place. The
 * painters share no state.
 */
#include "tools/assetgen/WorldPainter.h"

namespace assetgen {

Image WorldPainter::Elf() {
    Image img(32, 32);
    const Rgba skin{250, 220, 190, 255}, hair{250, 230, 120, 255}, robe{70, 170, 90, 255};
    img.FillTriangle(16, 12, 6, 30, 26, 30, robe);  // robe
    img.FillEllipse(16, 10, 6, 6.5f, skin);         // face
    img.FillTriangle(9, 9, 3, 4, 10, 12, skin);     // pointed ears
    img.FillTriangle(23, 9, 29, 4, 22, 12, skin);
    // Painted after the face and ears so that the fringe and side locks cover their edges.
    img.FillRect(10, 3, 22, 6, hair);  // hair
    img.FillRect(9, 5, 11, 16, hair);
    img.FillRect(21, 5, 23, 16, hair);
    img.Set(13, 10, {40, 90, 60, 255});
    img.Set(19, 10, {40, 90, 60, 255});
    img.Shade();
    img.Outline({30, 60, 35, 255});
    return img;
}

Image WorldPainter::VaultPortal() {
    Image img(32, 32);
    img.FillEllipse(16, 16, 13, 14, {200, 160, 40, 255});
    // Each ellipse is 3 pixels smaller in both radii than the one before, which leaves an even
    // gold rim and a dark ring.
    img.FillEllipse(16, 16, 10, 11, {60, 40, 10, 255});
    img.FillEllipse(16, 16, 7, 8, {250, 215, 80, 255});
    img.FillRect(14, 12, 18, 20, {90, 60, 10, 255});  // keyhole
    img.FillEllipse(16, 12, 3, 3, {90, 60, 10, 255});
    img.Outline({80, 55, 10, 255});
    return img;
}

Image WorldPainter::UnderMapEntrance() {
    Image img(32, 32);
    img.FillRect(3, 6, 28, 29, {110, 80, 150, 255});  // frame
    img.FillRect(7, 10, 24, 29, {20, 12, 30, 255});   // the dark way down
    // Steps narrow by 2 pixels per side going down, from x 9 to 22 at the top to 13 to 18 at the
    // bottom, and stay inside the dark opening.
    for (int i = 0; i < 3; ++i) img.FillRect(9 + i * 2, 14 + i * 5, 22 - i * 2, 16 + i * 5, {70, 50, 100, 255});
    img.FillTriangle(16, 1, 3, 7, 28, 7, {150, 110, 200, 255});
    img.Outline({40, 20, 60, 255});
    return img;
}

Image WorldPainter::TimeAttackPoint() {
    Image img(32, 32);
    img.FillRect(14, 12, 17, 30, {120, 120, 130, 255});   // pole
    // Covers the top of the pole, so the sign appears to stand in front of it.
    img.FillEllipse(16, 10, 10, 9, {80, 200, 230, 255});  // sign
    img.FillEllipse(16, 10, 7, 6, {240, 250, 255, 255});
    img.Line(16, 10, 16, 5, {30, 40, 60, 255});  // clock hands
    img.Line(16, 10, 20, 12, {30, 40, 60, 255});
    img.Outline({20, 60, 80, 255});
    return img;
}

Image WorldPainter::RaceGoal() {
    Image img(32, 32);
    // A checkered flag on a pole.
    img.FillRect(4, 2, 6, 30, {140, 110, 80, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const Rgba c = (x + y) % 2 == 0 ? Rgba{250, 250, 250, 255} : Rgba{30, 30, 30, 255};
            // Cells are 4 pixels square and start right beside the pole, which ends at x = 6; the
            // last one (x = 4, y = 3) is dark and spans 23 to 26 by 15 to 18.
            img.FillRect(7 + x * 4, 3 + y * 4, 10 + x * 4, 6 + y * 4, c);
        }
    img.Outline({20, 20, 20, 255});
    return img;
}

Image WorldPainter::RaceTimer() {
    Image img(32, 32);
    img.FillRect(13, 1, 18, 4, {200, 200, 210, 255});  // the button
    // The top of the disc is at y = 5, just under the button's last row, 4, so the two touch.
    img.FillEllipse(16, 18, 13, 13, {220, 60, 50, 255});
    img.FillEllipse(16, 18, 10, 10, {250, 250, 245, 255});
    img.Line(16, 18, 16, 10, {30, 30, 30, 255});
    img.Line(16, 18, 21, 21, {30, 30, 30, 255});
    img.Outline({90, 20, 20, 255});
    return img;
}

std::vector<WorldPainter::Picture> WorldPainter::All() {
    return {{"elf", Elf()},
            {"vault_portal", VaultPortal()},
            {"under_map_entrance", UnderMapEntrance()},
            {"time_attack_point", TimeAttackPoint()},
            {"race_goal", RaceGoal()},
            {"race_timer", RaceTimer()}};
}

}  // namespace assetgen
