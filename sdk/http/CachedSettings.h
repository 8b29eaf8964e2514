#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace TempoDrive {

// A settings record read once from its built-in JSON resource, with an override for tests.
// T provides `static constexpr const char* kResourcePath` and
// `static bool Parse(const std::string& json, T& out, std::string& error)`.
// A missing or unreadable resource logs `label` + "配置缺失：" / "配置无法读取：" and yields T{}.
template <class T>
class CachedSettings {
public:
    static T Current(const std::string& label) {
        if (Override())
            return *Override();
        if (Loaded())
            return *Loaded();
        const auto* asset = Engine::Resources::Load<Engine::TextAsset>(T::kResourcePath);
        if (!asset) {
            Engine::Log::Error(label + "配置缺失：" + T::kResourcePath);
            return {};
        }
        T parsed;
        std::string error;
        if (!T::Parse(asset->text(), parsed, error)) {
            Engine::Log::Error(label + "配置无法读取：" + T::kResourcePath + " " + error);
            return {};
        }
        Loaded() = parsed;
        return parsed;
    }
    static void SetOverride(T value) { Override() = std::move(value); }
    // Drops the override and the loaded copy, so the next Current reads the resource again.
    static void Clear() {
        Override().reset();
        Loaded().reset();
    }

private:
    static std::optional<T>& Override() {
        static std::optional<T> value;
        return value;
    }
    static std::optional<T>& Loaded() {
        static std::optional<T> value;
        return value;
    }
};

}  // namespace TempoDrive
