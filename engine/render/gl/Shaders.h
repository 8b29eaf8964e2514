#pragma once

#include <string>

namespace Engine {

// GLSL sources of the built-in programs, written to the subset that desktop GL 3.3 core and GL ES 3.0 share
// (explicit attribute locations, one colour output, no geometry stages). Each source is prefixed with the
// version header of the context in use.
namespace Shaders {

// "#version 330 core" or "#version 300 es" with default precisions.
std::string Header(bool gles);

// Surfaces of meshes: unlit, or lit with LIT defined, or a channel mask with MASK defined; the hologram
// shares the vertex stage.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kHologramFragment;
// Camera-facing particle quads and trail ribbons, already in world space.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// A full-screen triangle at the far plane; the fragment stage turns the view ray into a sky colour.
extern const char* const kSkyboxVertex;
extern const char* const kSkyboxFragment;
// Canvas quads in screen pixels.
extern const char* const kUIVertex;
extern const char* const kUIFragment;

}  // namespace Shaders
}  // namespace Engine
