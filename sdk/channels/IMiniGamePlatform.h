#pragma once

#include <cstdint>
#include <string>

namespace TempoDrive {

// The script side of a mini-game platform, as the mini-game channel classes see it. Every call names a
// platform API ("login", "showVideo", "getUserId"...) and passes its arguments as a JSON object text.
//   Request  answers later: the platform calls CallBackHandler::Run(callbackId, answer) on the main thread
//            with a JSON object {"ok": bool, "data": any, "errMsg": text}
//   Query    a fact read at once (text; "true" / "false" for flags)
//   Send     no answer
class IMiniGamePlatform {
public:
    virtual ~IMiniGamePlatform() = default;
    virtual void Request(const std::string& api, const std::string& argsJson, int64_t callbackId) = 0;
    virtual std::string Query(const std::string& api, const std::string& argsJson) = 0;
    virtual void Send(const std::string& api, const std::string& argsJson) = 0;
};

}  // namespace TempoDrive
