#include "tools/assetgen/ShopPainter.h"

namespace assetgen {

Image ShopPainter::Crystal() {
    // A cut gem: a pointed crown over a long pavilion, pale facets on the left, a glint.
    Image img(32, 32);
    const Rgba deep{40, 110, 210, 255}, mid{90, 170, 245, 255}, pale{190, 230, 255, 255};
    img.FillTriangle(4, 11, 28, 11, 16, 30, deep);
    img.FillTriangle(4, 11, 16, 11, 16, 30, mid);
    img.FillTriangle(9, 3, 23, 3, 28, 11, mid);
    img.FillTriangle(9, 3, 4, 11, 28, 11, mid);
    img.FillTriangle(9, 3, 16, 3, 10, 11, pale);
    img.Line(4, 11, 27, 11, pale);
    img.Line(16, 11, 16, 28, Rgba{60, 135, 225, 255});
    img.Set(12, 6, Rgba{255, 255, 255, 255});
    img.Set(13, 6, Rgba{255, 255, 255, 255});
    img.Set(12, 7, Rgba{255, 255, 255, 255});
    img.Outline(Rgba{16, 34, 80, 255});
    return img;
}

Image ShopPainter::Shopkeeper() {
    // A round merchant in a green apron under a striped cap, holding a crystal.
    Image img(16, 16);
    const Rgba skin{240, 200, 160, 255}, apron{60, 150, 80, 255}, cap{220, 60, 60, 255}, capStripe{250, 240, 230, 255};
    img.FillEllipse(8, 11, 5.5f, 4.5f, apron);
    img.FillRect(6, 10, 9, 14, Rgba{250, 240, 210, 255});
    img.FillEllipse(8, 6, 3.5f, 3.5f, skin);
    img.FillRect(4, 1, 11, 3, cap);
    img.FillRect(4, 2, 11, 2, capStripe);
    img.Set(7, 6, Rgba{30, 24, 20, 255});
    img.Set(9, 6, Rgba{30, 24, 20, 255});
    img.FillTriangle(12, 10, 15, 10, 13.5f, 14, Rgba{90, 170, 245, 255});
    img.Outline(Rgba{30, 24, 20, 255});
    return img;
}

std::vector<ShopPainter::Picture> ShopPainter::All() { return {{"crystal", Crystal()}, {"shopkeeper", Shopkeeper()}}; }

}  // namespace assetgen
