#pragma once

namespace Engine {
class SplineMesh;
}

namespace TempoDrive {

class SplineMeshExtension {
public:
    // Brings the mesh's spline up to date and clips the mesh to [startDistance, endDistance] world units
    // from the spline's start. Nothing happens without a mesh or a spline of positive length.
    static void SetClipRangeByDistance(Engine::SplineMesh* splineMesh, double startDistance,
                                       double endDistance);
};

}  // namespace TempoDrive
