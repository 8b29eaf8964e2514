#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"

namespace TempoDrive {

// Builds the analytics message texts for the native analytics: compact JSON with the members in this
// order:
//   {"eventName":"first_frame","data":{"frame":1,"activate_days":3,"real_days":5},"level":10}
// CreateDataReportJson builds the "data" object alone (the iOS form). Two JSON objects are kept and
// reused from call to call (Result and Data), so a creator belongs to one caller on the main thread.
//
// Values in "data":
//   32- and 64-bit integers   JSON integers
//   float and double          JSON numbers read back from their shortest text, so 0.1f is sent as 0.1;
//                             NaN and infinities, which JSON cannot hold, as their text ("nan", "inf")
//   bool                      true / false
//   text                      a JSON string (enumeration values arrive as their member names)
// Keys are the text form of the key. In the array form a trailing key without a value is dropped, and a
// key given twice keeps its first place with the last value. The single-attribute forms send an empty
// "data" when fieldName is empty or blank.
class ReportDataCreator {
public:
    ReportDataCreator();
    ~ReportDataCreator();
    ReportDataCreator(const ReportDataCreator&) = delete;
    ReportDataCreator& operator=(const ReportDataCreator&) = delete;

    std::string CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                 const std::string& value, EventLevel level);
    std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, float value,
                                 EventLevel level);
    std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, int32_t value,
                                 EventLevel level);
    // values: key, value, key, value... (KVItems::ToArray).
    std::string CreateReportJson(const std::string& eventName, const KVArray& values, EventLevel level);

    std::string CreateDataReportJson(const std::string& fieldName, const std::string& value,
                                     EventLevel level);
    std::string CreateDataReportJson(const std::string& fieldName, float value, EventLevel level);
    std::string CreateDataReportJson(const std::string& fieldName, int32_t value, EventLevel level);
    std::string CreateDataReportJson(const KVArray& values, EventLevel level);

private:
    struct Objects;
    void FillData(const std::string& fieldName, const KVValue& value);
    void FillData(const KVArray& values);
    std::string ResultText(const std::string& eventName, EventLevel level);
    std::string DataText();

    std::unique_ptr<Objects> m_objects;
};

}  // namespace TempoDrive
