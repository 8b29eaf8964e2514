/*
 * Reads vehicle and tyre designs from a JSON asset and converts their drawn outlines into model
 * space. Of and Tyre go through Loaded, which parses the asset once and keeps the result in a
 * static store; VehicleOf and WheelOf build the entries. A required key that is missing throws,
 * and Parse turns that into an error text. Ids that are not found get a plain vehicle or a default
 * wheel, so callers receive a valid reference either way.
 */
#include "race/vehicle/VehicleDesign.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/extensions/ColorUtil.h"

namespace TempoDrive {

namespace {

using Json = nlohmann::json;

// The fallback stands when the key is missing or its value is not a string.
glm::vec4 ColorOf(const Json& j, const char* key, const glm::vec4& fallback) {
    glm::vec4 c = fallback;
    if (j.contains(key) && j[key].is_string())
        NimbusFramework::ColorUtil::TryParseHtmlString(j[key].get<std::string>(), c);
    return c;
}

VehicleDesign::Wheel WheelOf(const Json& j) {
    VehicleDesign::Wheel w;
    w.kind = j.value("kind", w.kind);
    // Out-of-range numbers are pulled in rather than rejected: 40 spokes become 32, and 0 becomes
    // 1.
    w.spokes = std::clamp(j.value("spokes", w.spokes), 1, 32);
    w.metal = ColorOf(j, "metal", w.metal);
    w.metalDark = ColorOf(j, "metalDark", w.metalDark);
    w.accent = ColorOf(j, "accent", w.accent);
    w.caliperColor = ColorOf(j, "caliperColor", w.caliperColor);
    w.neon = j.value("neon", false);
    w.caliper = j.value("caliper", false);
    w.whiteWall = j.value("whiteWall", false);
    w.knobby = j.value("knobby", false);
    w.rimRatio = std::clamp(j.value("rimRatio", w.rimRatio), 0.3f, 0.9f);
    w.twist = j.value("twist", 0.0f);
    return w;
}

// Maps a drawn point to model space: x counts from midway between the wheels, and y is flipped,
// because drawn y grows downwards while height grows up from the ground. With unit 0.01, ground
// 100 and middle 200, the point (250, 60) becomes (0.5, 0.4).
struct Frame {
    float unit, ground, middle;
    glm::vec2 operator()(const Json& p) const {
        return {(p.at(0).get<float>() - middle) * unit, (ground - p.at(1).get<float>()) * unit};
    }
};

std::vector<glm::vec2> PointsOf(const Json& list, const Frame& f) {
    std::vector<glm::vec2> out;
    for (const Json& p : list)
        out.push_back(f(p));
    return out;
}

VehicleDesign::Vehicle VehicleOf(const Json& j) {
    VehicleDesign::Vehicle v;
    v.id = j.at("id").get<int>();
    v.moto = j.value("moto", false);
    v.kind = j.value("kind", "");
    v.body = ColorOf(j, "body", v.body);
    v.accent = ColorOf(j, "accent", v.accent);
    v.neon = ColorOf(j, "neon", v.neon);
    const float unit = j.at("unit").get<float>();
    const Json& wheels = j.at("wheels");
    // Checked before wheels[0] and wheels[1] are read, since indexing a const JSON array past its
    // end is undefined. The middle between these two is the x origin for every outline below.
    if (wheels.size() != 2)
        throw std::runtime_error("vehicle " + std::to_string(v.id) + ": two wheels expected");
    const float middle = (wheels[0].at("x").get<float>() + wheels[1].at("x").get<float>()) * 0.5f;
    const Frame f{unit, j.at("ground").get<float>(), middle};
    for (const Json& w : wheels) {
        v.wheelCentres.push_back(f(Json::array({w.at("x"), w.at("y")})));
        // One radius serves both wheels; the value kept is that of the second in the list.
        v.wheelRadius = w.at("r").get<float>() * unit;
    }
    v.wheel = WheelOf(j.at("wheel"));
    // Widths and side offsets are taken as they stand, without the unit factor that outlines,
    // radii and the stripe width get.
    v.wheelWidth = j.value("wheelWidth", v.wheelWidth);
    v.halfWidth = j.value("halfWidth", v.halfWidth);
    // A belt line needs a top as well, or at() throws. Both are drawn y values, so they are
    // flipped into heights above the ground like the points.
    if (j.contains("belt")) {
        v.belt = (f.ground - j["belt"].get<float>()) * unit;
        v.top = (f.ground - j.at("top").get<float>()) * unit;
        v.topHalfWidth = j.value("topHalfWidth", v.topHalfWidth);
    }
    // Start values beyond any real outline, so the first contour point replaces both. Only the
    // contours of parts count towards the length; rods, stripes and lamps do not.
    v.rear = 1e9f;
    v.front = -1e9f;
    for (const Json& pj : j.at("parts")) {
        VehicleDesign::Part part;
        part.name = pj.at("name").get<std::string>();
        part.material = pj.at("material").get<std::string>();
        part.halfWidth = pj.value("halfWidth", 0.0f);
        part.side = pj.value("side", 0.0f);
        for (const Json& c : pj.at("contours")) {
            part.contours.push_back(PointsOf(c, f));
            for (const glm::vec2& p : part.contours.back()) {
                v.rear = std::min(v.rear, p.x);
                v.front = std::max(v.front, p.x);
            }
        }
        v.parts.push_back(std::move(part));
    }
    if (j.contains("rods"))
        for (const Json& rj : j["rods"]) {
            VehicleDesign::Rod rod;
            rod.material = rj.value("material", "metal");
            // The default of 1 is in drawn units, so it is scaled like a given radius.
            rod.radius = rj.value("radius", 1.0f) * unit;
            rod.side = rj.value("side", 0.0f);
            rod.points = PointsOf(rj.at("points"), f);
            v.rods.push_back(std::move(rod));
        }
    if (j.contains("stripes"))
        for (const Json& s : j["stripes"])
            v.stripes.push_back(PointsOf(s, f));
    v.stripeWidth = j.value("stripeWidth", 1.3f) * unit;
    if (j.contains("seat"))
        v.seat = f(j["seat"]);
    for (const Json& l : j.at("lights")) {
        VehicleDesign::Lamp lamp;
        // A light with no kind counts as a head lamp; any kind other than "head" does not.
        lamp.head = l.value("kind", "head") == "head";
        lamp.centre = f(Json::array({l.at("x"), l.at("y")}));
        // Radii are lengths, so they are only scaled, not shifted or flipped as the centre is.
        lamp.radii = glm::vec2(l.at("rx").get<float>(), l.at("ry").get<float>()) * unit;
        v.lamps.push_back(lamp);
    }
    return v;
}

// Plain shapes for when the data is missing: a wedge car and a slim motorbike.
VehicleDesign::Vehicle Plain(bool moto) {
    VehicleDesign::Vehicle v;
    v.moto = moto;
    v.kind = "Plain";
    v.body = glm::vec4(0.0f, 0.9f, 1.0f, 1.0f);
    v.accent = glm::vec4(1.0f, 0.18f, 0.58f, 1.0f);
    v.neon = v.accent;
    v.wheel.neon = true;
    if (moto) {
        v.wheelRadius = 0.3f;
        v.wheelWidth = 0.16f;
        v.halfWidth = 0.17f;
        v.wheelCentres = {{-0.75f, 0.3f}, {0.75f, 0.3f}};
        v.parts.push_back({"Body",
                           "paint",
                           0.17f,
                           0.0f,
                           {{{-0.9f, 0.9f}, {-0.6f, 0.45f}, {0.7f, 0.5f}, {0.85f, 1.0f}, {0.2f, 0.95f}}}});
        v.seat = {-0.3f, 0.95f};
        v.rear = -0.9f;
        v.front = 0.85f;
    } else {
        v.wheelCentres = {{-1.3f, 0.35f}, {1.3f, 0.35f}};
        v.belt = 0.85f;
        v.top = 1.3f;
        v.parts.push_back({"Body",
                           "paint",
                           0.9f,
                           0.0f,
                           {{{-2.1f, 0.2f},
                             {2.1f, 0.2f},
                             {2.1f, 0.6f},
                             {0.6f, 0.85f},
                             {0.1f, 1.3f},
                             {-1.1f, 1.3f},
                             {-2.0f, 0.85f}}}});
        v.rear = -2.1f;
        v.front = 2.1f;
    }
    // Lamps are placed from the ends set in the branches above, so this must come after them: the
    // car's front of 2.1 puts its head lamp at 2.05.
    v.lamps = {{true, {v.front - 0.05f, 0.7f}, {0.08f, 0.04f}},
               {false, {v.rear + 0.05f, 0.75f}, {0.03f, 0.06f}}};
    return v;
}

struct Store {
    std::vector<VehicleDesign::Vehicle> vehicles;
    std::vector<std::pair<int, VehicleDesign::Wheel>> tyres;
    VehicleDesign::Vehicle plainCar = Plain(false), plainMoto = Plain(true);
    VehicleDesign::Wheel standard;
};

// Read on first use; while the file is missing (a test without the generated assets) the plain
// shapes stand in and it is looked for again next time, with one warning.
const Store& Loaded() {
    static Store store;
    static bool loaded = false, warned = false;
    if (loaded)
        return store;
    if (!Engine::AssetStore::Exists(VehicleDesign::kAddress)) {
        if (!warned)
            Engine::Log::Warning(std::string("VehicleDesign: 找不到车辆设计数据 ") + VehicleDesign::kAddress);
        warned = true;
        return store;
    }
    // Set before parsing, so a file that exists but is invalid is reported once and not read
    // again. The lists then stay empty and lookups return the plain shapes.
    loaded = true;
    auto& assets = Engine::AssetStore::Instance();
    Engine::TextAsset* text = assets.LoadAsset<Engine::TextAsset>(VehicleDesign::kAddress);
    std::string error;
    if (text && !VehicleDesign::Parse(text->text(), store.vehicles, store.tyres, error))
        Engine::Log::Error("VehicleDesign: 车辆设计数据无效: " + error);
    // The parsed designs hold their own copies, so the text can be released here.
    if (text)
        assets.Release(text);
    return store;
}

}  // namespace

float VehicleDesign::Vehicle::wheelbase() const {
    // Positive when the rear wheel is listed first, as in the plain shapes; the plain car gives
    // 1.3 - (-1.3) = 2.6.
    return wheelCentres.size() == 2 ? wheelCentres[1].x - wheelCentres[0].x : 2.6f;
}

// Half width at height v: constant up to the belt, then changing linearly to halfWidth *
// topHalfWidth at the top, so topHalfWidth is a ratio. With belt 0.85, top 1.3, halfWidth 0.9 and
// topHalfWidth 0.8, height 1.075 is halfway and gives 0.9 * 0.9 = 0.81. A top not above the belt
// returns early, which also avoids dividing by zero.
float VehicleDesign::Vehicle::HalfWidthAt(float v) const {
    if (v <= belt || top <= belt)
        return halfWidth;
    const float t = std::clamp((v - belt) / (top - belt), 0.0f, 1.0f);
    return halfWidth * (1.0f + (topHalfWidth - 1.0f) * t);
}

bool VehicleDesign::Parse(const std::string& json, std::vector<Vehicle>& vehicles,
                          std::vector<std::pair<int, Wheel>>& tyres, std::string& error) {
    try {
        const Json root = Json::parse(json);
        // Both lists are built in locals and moved out only when everything has been read, so a
        // failure halfway leaves the caller's lists as they were.
        std::vector<Vehicle> v;
        for (const Json& j : root.at("vehicles"))
            v.push_back(VehicleOf(j));
        std::vector<std::pair<int, Wheel>> t;
        for (const Json& j : root.at("tyres"))
            t.emplace_back(j.at("id").get<int>(), WheelOf(j));
        vehicles = std::move(v);
        tyres = std::move(t);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Both id and kind must match, so a car and a motorbike may share an id; among duplicates the
// first in the file wins. The reference points into the static store, so it outlives the call.
const VehicleDesign::Vehicle& VehicleDesign::Of(int id, bool moto) {
    const Store& s = Loaded();
    for (const Vehicle& v : s.vehicles)
        if (v.id == id && v.moto == moto)
            return v;
    return moto ? s.plainMoto : s.plainCar;
}

const VehicleDesign::Wheel& VehicleDesign::Tyre(int id) {
    const Store& s = Loaded();
    for (const auto& [tyreId, wheel] : s.tyres)
        if (tyreId == id)
            return wheel;
    return s.standard;
}

}  // namespace TempoDrive
