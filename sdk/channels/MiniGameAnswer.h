#pragma once

#include <string>

namespace TempoDrive {

// A mini-game platform's answer: {"ok": bool, "data": any, "errMsg": text}. `data` keeps its JSON text (a
// text member is kept unquoted). A text that is not such an object reads as a failure saying so.
struct MiniGameAnswer {
    bool ok = false;
    std::string data;
    std::string errMsg;

    static MiniGameAnswer Parse(const std::string& api, const std::string& text);
};

}  // namespace TempoDrive
