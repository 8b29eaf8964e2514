#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/FrameworkException.h"
#include "framework/save/SaveKit.h"

namespace NimbusFramework {

// A persisted record or list under SaveKit::prefix + bindKey as one JSON text, read once at construction.
// Holders change value() in place or assign a new one, then call Save(); there is no change event.
//
// The .cpp that constructs or saves a BindClass<T> includes framework/save/SaveKitJson.h and sees T's
// to_json/from_json for nlohmann::ordered_json.
//
// A stored text that cannot be read as T does not stop the game: it is copied to a backup key
// (SaveKit::BackUpEntry), the failure is logged, and the default is used.
template <class T>
class BindClass {
public:
    BindClass(const std::string& bindKey, T defaultValue) : m_DefaultValue(std::move(defaultValue)) {
        if (bindKey.empty())
            throw FrameworkException("bindKey未赋值");
        m_BindKey = SaveKit::prefix + bindKey;
        Load();
    }
    BindClass(const BindClass&) = delete;
    BindClass& operator=(const BindClass&) = delete;

    T& value() { return m_Value; }
    const T& value() const { return m_Value; }
    // Replaces the object in memory only; Save() stores it.
    void setValue(T value) { m_Value = std::move(value); }
    const std::string& bindKey() const { return m_BindKey; }

    void Save() {
        SaveKit::SetObj(m_BindKey, m_Value);
        SaveKit::Save();
    }

    // Removes the entry and goes back to (a copy of) the default.
    void Delete() {
        SaveKit::DeleteKey(m_BindKey);
        m_Value = m_DefaultValue;
    }

private:
    void Load() {
        try {
            m_Value = SaveKit::GetObj<T>(m_BindKey, m_DefaultValue);
        } catch (const std::exception& e) {
            const std::string backupKey = SaveKit::BackUpEntry(m_BindKey);
            Engine::Log::Error("存档数据无法读取，已使用默认值：" + m_BindKey + "，原内容已备份到 " +
                               backupKey + "，错误：" + e.what());
            m_Value = m_DefaultValue;
        }
    }

    std::string m_BindKey;
    T m_DefaultValue;
    T m_Value{};
};

}  // namespace NimbusFramework
