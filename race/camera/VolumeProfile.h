#pragma once

#include <memory>
#include <vector>

#include "race/camera/VolumeOverride.h"

namespace TempoDrive {

// The effects of a post-processing volume, at most one of each exact type.
class VolumeProfile {
public:
    template <class T>
    T* Add() {
        if (T* existing = Get<T>())
            return existing;
        m_overrides.push_back(std::make_unique<T>());
        return static_cast<T*>(m_overrides.back().get());
    }
    // The override of exactly type T, or null.
    template <class T>
    T* Get() const {
        for (const auto& o : m_overrides)
            if (typeid(*o) == typeid(T))
                return static_cast<T*>(o.get());
        return nullptr;
    }
    size_t count() const { return m_overrides.size(); }

private:
    std::vector<std::unique_ptr<VolumeOverride>> m_overrides;
};

}  // namespace TempoDrive
