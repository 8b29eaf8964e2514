#pragma once

namespace Engine {
class Image;
}

namespace NimbusFramework {

// Sizes an image to its sprite's aspect ratio. Both first apply the native size; without a sprite (no
// native size) the image is left as it was.
class ImageExtent {
public:
    // Size (width, width / aspect).
    static void ScaleProportionalToWidth(Engine::Image* image, float width);
    // Size (aspect * hight, hight).
    static void ScaleProportionalToHight(Engine::Image* image, float hight);
};

}  // namespace NimbusFramework
