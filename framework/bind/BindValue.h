#pragma once

#include <memory>
#include <string>
#include <type_traits>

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

    OnValueChangeEvent<T>& onValueChange() const { return *_onValueChange; }
    const std::string& bindKey() const { return _bindKey; }

    // Reads the stored entry, or defalutValue when there is none; raises no event.
    void Load(const T& defalutValue) {
        if constexpr (std::is_same_v<T, int>)
            _value = SaveKit::GetInt(_bindKey, defalutValue);
        else if constexpr (std::is_same_v<T, float>)
            _value = SaveKit::GetFloat(_bindKey, defalutValue);
        else if constexpr (std::is_same_v<T, bool>)
            _value = SaveKit::GetBool(_bindKey, defalutValue);
        else
            _value = SaveKit::GetString(_bindKey, defalutValue);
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
    std::string _bindKey;
    T _defaultValue;
    T _value{};
    std::unique_ptr<OnValueChangeEvent<T>> _onValueChange;
};

}  // namespace NimbusFramework
