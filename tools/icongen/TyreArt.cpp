/*
 * Draws one tyre icon: a soft shadow under the disc, a glow in the accent colour when the tyre's
 * style is neon, and the wheel itself over both.
 */
#include "TyreArt.h"

#include "Pen.h"
#include "WheelArt.h"

namespace IconGen {

void TyreArt::Draw(Canvas& canvas, int id) {
    // Drawn in a 100 x 100 box.
    Pen pen(canvas, Affine::Scale(canvas.width() / 100.0f, canvas.height() / 100.0f));
    const WheelStyle style = WheelStyle::ForTyre(id);
    const Vec2 c{50, 49};
    const float r = 43.0f;
    Mask disc = pen.Circle(c, r);
    pen.Shadow(disc, 5.0f, {0, 2.5f}, 0.55f);
    if (style.neon) {
        pen.Glow(disc, style.accent, 6.0f, 0.35f);
    }
    WheelArt::Draw(pen, c, r, style, 0.0f, 1.0f);
}

}  // namespace IconGen
