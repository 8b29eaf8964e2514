/*
 * Turns an event name, attributes and level into JSON text. Each public method first has FillData
 * rebuild Data, then returns either ResultText, which wraps Data with the name and level, or
 * DataText, which writes Data alone. Both objects are members overwritten by the next call, while
 * callers receive an independent string.
 */
#include "sdk/analytics/ReportDataCreator.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace TempoDrive {

struct ReportDataCreator::Objects {
    nlohmann::ordered_json Result = nlohmann::ordered_json::object();
    nlohmann::ordered_json Data = nlohmann::ordered_json::object();
};

namespace {

// True for empty text too, since the search then also finds nothing.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

nlohmann::ordered_json JsonValue(const KVValue& value) {
    return std::visit(
        [&](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            // The types are compared exactly, so a bool does not match here and reaches its own
            // branch.
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_floating_point_v<T>) {
                // Through the shortest text, so a float goes out with the digits it was written with.
                const std::string text = KVItems::ToText(value);
                if (!std::isfinite(v))
                    return text;
                // strtod sets errno on a range error but does not clear it on success, so an old
                // ERANGE would be mistaken for a failure of this call.
                errno = 0;
                char* end = nullptr;
                const double parsed = std::strtod(text.c_str(), &end);
                // A value out of range, or text that strtod did not read to its end, is sent as a
                // string instead of a changed number.
                if (errno == ERANGE || end != text.c_str() + text.size())
                    return text;
                // Widening 0.1f directly would give about 0.100000001490116; parsing its text
                // "0.1" gives the double that prints as 0.1.
                return parsed;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v;
            } else {
                return v;
            }
        },
        value);
}

std::string Dump(const nlohmann::ordered_json& json) {
    // Outside texts (song names, scene names) may carry stray bytes; they are replaced, never fatal.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

ReportDataCreator::ReportDataCreator() : m_objects(std::make_unique<Objects>()) {}

// Defined here because unique_ptr can delete Objects only where the struct is complete.
ReportDataCreator::~ReportDataCreator() = default;

// Data starts again as an empty object, so no attribute of an earlier event leaks into this one,
// even when the name is blank.
void ReportDataCreator::FillData(const std::string& fieldName, const KVValue& value) {
    m_objects->Data = nlohmann::ordered_json::object();
    if (!Blank(fieldName))
        m_objects->Data[fieldName] = JsonValue(value);
}

void ReportDataCreator::FillData(const KVArray& values) {
    m_objects->Data = nlohmann::ordered_json::object();
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty array. With five
    // elements, i takes 0 and 2, and element 4 is left out.
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        m_objects->Data[KVItems::ToText(values[i])] = JsonValue(values[i + 1]);
}

// Needs FillData to have run first. An ordered_json keeps insertion order, so the order of these
// assignments is the member order of the message.
std::string ReportDataCreator::ResultText(const std::string& eventName, EventLevel level) {
    auto& result = m_objects->Result;
    result = nlohmann::ordered_json::object();
    result["eventName"] = eventName;
    result["data"] = m_objects->Data;
    result["level"] = static_cast<int>(level);
    return Dump(result);
}

std::string ReportDataCreator::DataText() {
    return Dump(m_objects->Data);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                const std::string& value, EventLevel level) {
    // Naming the alternative fixes the type held by the variant, which is what JsonValue uses to
    // choose the JSON form.
    FillData(fieldName, KVValue(std::in_place_type<std::string>, value));
    return ResultText(eventName, level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                float value, EventLevel level) {
    FillData(fieldName, KVValue(std::in_place_type<float>, value));
    return ResultText(eventName, level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                int32_t value, EventLevel level) {
    FillData(fieldName, KVValue(std::in_place_type<int32_t>, value));
    return ResultText(eventName, level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const KVArray& values,
                                                EventLevel level) {
    FillData(values);
    return ResultText(eventName, level);
}

// The level is accepted but unused, as the data object has no place for it.
std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, const std::string& value,
                                                    EventLevel) {
    FillData(fieldName, KVValue(std::in_place_type<std::string>, value));
    return DataText();
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, float value, EventLevel) {
    FillData(fieldName, KVValue(std::in_place_type<float>, value));
    return DataText();
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, int32_t value, EventLevel) {
    FillData(fieldName, KVValue(std::in_place_type<int32_t>, value));
    return DataText();
}

std::string ReportDataCreator::CreateDataReportJson(const KVArray& values, EventLevel) {
    FillData(values);
    return DataText();
}

}  // namespace TempoDrive
