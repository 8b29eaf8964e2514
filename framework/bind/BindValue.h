#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/bind/OnValueChangeEvent.h"
#include "framework/core/FrameworkException.h"
#include "framework/save/SaveKit.h"

namespace NimbusFramework {

// A persisted scalar (int, float, bool or std::string) under SaveKit::prefix + bindKey, read once at
// construction. Every write stores the value, flushes the store and then raises onValueChange, even when
// the value did not change.
//   BindValue<int> coins{"Coin", 0};
//   coins.setValue(coins.value() + 10);
template <class T>
class BindValue {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, std::string>,
                  "BindValue holds an int, a float, a bool or a std::string; use BindClass for records");

public:
    BindValue(const std::string& bindKey, T defaultValue)
        : _defaultValue(std::move(defaultValue)), _onValueChange(std::make_unique<OnValueChangeEvent<T>>()) {
        if (bindKey.empty())
            throw FrameworkException("BindKey未赋值");
        _bindKey = SaveKit::prefix + bindKey;
        Load(_defaultValue);
    }
    BindValue(const BindValue&) = delete;
    BindValue& operator=(const BindValue&) = delete;

    const T& value() const { return _value; }
    void setValue(T value) {
        _value = std::move(value);
        Save();
    }

    // Integers only: adds delta and writes like setValue, saturating at INT_MAX and INT_MIN instead of
    // wrapping round (2147483647 coins plus a race's 22 stay 2147483647).
    void Add(int delta) requires std::is_same_v<T, int> {
        const int64_t sum = static_cast<int64_t>(_value) + delta;
        setValue(static_cast<int>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum));
    }

    OnValueChangeEvent<T>& onValueChange() const { return *_onValueChange; }
    const std::string& bindKey() const { return _bindKey; }

    // Reads the stored entry, or defalutValue when there is none; raises no event. An entry of another
    // kind (a coin stored as text) is not silently replaced by the default on the next write: its text is
    // copied to the backup key first (SaveKit::BackUpEntry) and the failure logged. An integer beyond the
    // 32-bit range is kept the same way and read saturated.
    void Load(const T& defalutValue) {
        const SaveKind stored = SaveKit::KindOf(_bindKey);
        if (stored != SaveKind::None && stored != kKind) {
            KeepUnreadable("类型不符");
            _value = defalutValue;
            return;
        }
        if constexpr (std::is_same_v<T, int>) {
            const int64_t raw = SaveKit::GetInt64(_bindKey, defalutValue);
            if (raw < INT32_MIN || raw > INT32_MAX)
                KeepUnreadable("超出32位整数范围");
            _value = SaveKit::GetInt(_bindKey, defalutValue);
        } else if constexpr (std::is_same_v<T, float>) {
            _value = SaveKit::GetFloat(_bindKey, defalutValue);
        } else if constexpr (std::is_same_v<T, bool>) {
            _value = SaveKit::GetBool(_bindKey, defalutValue);
        } else {
            _value = SaveKit::GetString(_bindKey, defalutValue);
        }
    }

    // Writes and flushes the value, then tells the listeners; they see it already on disk.
    void Save() {
        if constexpr (std::is_same_v<T, bool>)
            SaveKit::SetBool(_bindKey, _value);
        else if constexpr (std::is_same_v<T, int>)
            SaveKit::SetInt(_bindKey, _value);
        else if constexpr (std::is_same_v<T, float>)
            SaveKit::SetFloat(_bindKey, _value);
        else
            SaveKit::SetString(_bindKey, _value);
        SaveKit::Save();
        if (_onValueChange)
            _onValueChange->Invoke(_value);
    }

    // Removes the entry (flushed with the next Save of any value) and goes back to the default; no event.
    void Delete() {
        SaveKit::DeleteKey(_bindKey);
        _value = _defaultValue;
    }

private:
    static constexpr SaveKind kKind = std::is_same_v<T, float>         ? SaveKind::Float
                                      : std::is_same_v<T, std::string> ? SaveKind::String
                                                                       : SaveKind::Int;

    void KeepUnreadable(const char* why) {
        const std::string text = SaveKit::GetText(_bindKey);
        const std::string backupKey = SaveKit::BackUpEntry(_bindKey);
        Engine::Log::Error("存档数据无法读取（" + std::string(why) + "）：" + _bindKey + " = " + text +
                           "，原内容已备份到 " + backupKey);
    }

    std::string _bindKey;
    T _defaultValue;
    T _value{};
    std::unique_ptr<OnValueChangeEvent<T>> _onValueChange;
};

}  // namespace NimbusFramework
