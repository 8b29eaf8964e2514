#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A whole texture drawn in the rect: an image loaded at run time or a camera's render target. The texture
// is any texture object the renderer knows (a Texture2D or a render target); uvRect picks the part shown.
class RawImage : public Graphic {
public:
    struct UVRect {
        float x = 0, y = 0, width = 1, height = 1;
    };

    Object* texture() const { return m_texture.get(); }
    void setTexture(Object* texture);
    const UVRect& uvRect() const { return m_uvRect; }
    void setUVRect(const UVRect& rect);

    // Pixel size of a Texture2D times the uv rect; (0, 0) for other textures or none.
    glm::vec2 nativeSize() const;
    void SetNativeSize() override;

private:
    Ref<Object> m_texture;
    UVRect m_uvRect;
};

}  // namespace Engine
