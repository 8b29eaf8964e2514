/*
 * Shows one progress value as two image fills, a glow moving along a polygon and an effect that
 * switches on. The layout factory prepares the moving part: it attaches the component, builds the
 * closed path on "Path" and ties the glow's positioner to it. From then on SetProgress pushes each
 * new value to the controls that FindControls found. A control that is missing stays null and is
 * skipped.
 */
#include "screens/hud/ChargeComponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"

namespace TempoDrive {

namespace {

// A closed linear path through the corners of a regular polygon around the gauge's centre, starting at
// the top and running clockwise, as the fills do.
void BuildPath(Engine::SplineComputer* path, int sides, float radius) {
    std::vector<Engine::SplinePoint> points;
    constexpr float kPi = 3.14159265358979f;
    for (int i = 0; i < sides; ++i) {
        // Starts at 90 degrees and subtracts a equal share of the turn per corner, which makes the
        // path clockwise. With 5 sides and radius 110 the first corner is (0, 110) and the second,
        // at 18 degrees, about (104.6, 34).
        const float angle = kPi / 2.0f - 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        Engine::SplinePoint p;
        p.position = glm::vec3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
        p.normal = glm::vec3(0.0f, 0.0f, -1.0f);
        points.push_back(p);
    }
    path->setType(Engine::SplineComputer::Type::Linear);
    path->setSpace(Engine::SplineComputer::Space::Local);
    // Local space keeps the corners relative to the path's own object, so the path moves with the
    // gauge.
    path->SetPoints(std::move(points), Engine::SplineComputer::Space::Local);
    // Closing adds the side from the last corner back to the first; without it the glow's route
    // would lack that side.
    path->setClosed(true);
}

}  // namespace

void ChargeComponent::Awake() {
    FindControls();
}

void ChargeComponent::FindControls() {
    auto child = [this](const char* path) { return transform()->Find(path); };
    if (Engine::Transform* t = child("ImgPengtagon"))
        imgPengtagon = t->gameObject()->GetComponent<Engine::Image>();
    if (Engine::Transform* t = child("ImgFlash"))
        imgFlash = t->gameObject()->GetComponent<Engine::Image>();
    if (Engine::Transform* t = child("Path/Glow"))
        m_SplinePositioner = t->gameObject()->GetComponent<Engine::SplinePositioner>();
    if (Engine::Transform* t = child("Vfx_hole"))
        vfx_hole = t->gameObject();
}

void ChargeComponent::SetProgress(float progress) {
    // The gauge may be driven before its object first became active (and woke).
    if (!imgPengtagon)
        FindControls();
    // The value is kept as given, so progress() can return a number outside 0 to 1; the clamp
    // below applies to the glow alone.
    m_Progress = progress;
    if (imgPengtagon)
        imgPengtagon->setFillAmount(progress);
    if (imgFlash)
        imgFlash->setFillAmount(progress);
    if (m_SplinePositioner)
        m_SplinePositioner->SetPercent(std::clamp(static_cast<double>(progress), 0.0, 1.0));
    // SetActive is called only when the state has to change, since the gauge may be driven often.
    // A progress of 0.005 keeps the effect off and 0.01 turns it on.
    if (vfx_hole && vfx_hole->activeSelf() != (progress >= 0.01f))
        vfx_hole->SetActive(progress >= 0.01f);
}

void ChargeComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ChargeComponent",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            object->AddComponent<ChargeComponent>();
            Engine::Transform* pathNode = object->transform()->Find("Path");
            Engine::Transform* glow = pathNode ? pathNode->Find("Glow") : nullptr;
            // The component is already attached here, so the gauge still fills; it just gets no
            // path for a glow.
            if (!pathNode || !glow) {
                context.Error("ChargeComponent 需要子节点 \"Path/Glow\"");
                return;
            }
            auto* path = pathNode->gameObject()->AddComponent<Engine::SplineComputer>();
            // Three corners are the fewest that enclose an area, so a smaller pathSides is raised
            // to 3.
            BuildPath(path, std::max(3, json.getInt("pathSides", 5)), json.getFloat("pathRadius", 110.0f));
            auto* positioner = glow->gameObject()->AddComponent<Engine::SplinePositioner>();
            // The glow takes only its place from the path and does not turn with the sides.
            positioner->motion().applyRotation = false;
            positioner->setSpline(path);
        });
}

}  // namespace TempoDrive
