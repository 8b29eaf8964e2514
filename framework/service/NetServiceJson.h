#pragma once

// NetService::LoadObj<T>. Include this in the .cpp that calls LoadObj (not in widely included headers);
// T needs `void from_json(const nlohmann::ordered_json&, T&)` next to it.

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/service/NetService.h"

namespace NimbusFramework {

template <class T>
void NetService::LoadObj(const std::string& url, std::function<void(T value, const Bytes& body)> completed) {
    LoadJson(url, [url, completed = std::move(completed)](const std::string& text, const Bytes& body) {
        T value;
        try {
            value = nlohmann::ordered_json::parse(text).template get<T>();
        } catch (const std::exception& e) {
            Engine::Log::Error("解析" + url + "错误!!!    " + e.what());
            return;
        }
        if (completed)
            completed(std::move(value), body);
    });
}

}  // namespace NimbusFramework
