#pragma once

#include <cstdint>

#include "tools/assetgen/Image.h"

namespace assetgen {

// Draws the 32 x 32 pixel-art sprites of the table rows. Every picture depends only on
// its arguments (a seeded source of its own), so the same row gives the same bytes.
class SpritePainter {
public:
    static constexpr int kSize = 32;

    // Weapons (drills, swords, rods) point up and to the right, the way the hero's hand
    // turns them.
    // Stone table row: category 0 block (ore when withGems, fortress when unbreakable,
    // spiked when it hurts), 2 chest, 10 boss, 11 enemy.
    static Image Stone(int row, int category, bool withGems, bool unbreakable, bool hurts);
    static Image Gate(int row);
    static Image Sozai(int row);
    static Image Fish(int row, int sizeCm);
    static Image Item(int row);
    static Image Drill(int row, int category);
    static Image Accessory(int row);
    static Image RareItem(int row);
    // One frame (0 to 11) of a character sheet: frames 0-2 face down, 3-5 left, 6-8 right, 9-11 up.
    static Image Character(int look, int frame, bool npc);

    // The hero lying down (shown while the death panel is open), the attention mark over
    // him and one dust puff of his steps.
    static Image HeroDead(int look);
    static Image Attention();
    // The floating joystick's disc: white, soft at its rim (the screen tints it).
    static Image JoystickDisc();
    static Image Hokori();

    // The workshop's pictures: the frame of a drill cell by its number of enchants (0 to 5,
    // a richer rim for each), the empty equip slot, the enchant star, the lock and recall
    // marks, and the dimmer laid over a recipe material the player holds too little of.
    static Image DrillFrame(int enchants);
    static Image EmptySlot();
    static Image EnchantStar();
    static Image StarRow();  // five stars in a row (filled to the number of enchants)
    static Image Lock();
    static Image Recall();
    static Image RecipeDimmer();

private:
    static void Mark(Image& img, int row);
};

}  // namespace assetgen
