// Answers of the game's HTTP services and of the archive back ends, as the SDK layer reads them: the first
// byte picks the reader, the rest is the body. Every reader returns a value or says why it could not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "sdk/archive/GetCloudArchiveDataRsp.h"
#include "sdk/archive/GetCloudArchiveKeysRsp.h"
#include "sdk/archive/LocalHostCloudArchive.h"
#include "sdk/archive/OrbitApiSettings.h"
#include "sdk/archive/OrbitArchiveReqAllKeyData.h"
#include "sdk/http/HttpEndpoints.h"
#include "sdk/http/HttpGetRsp.h"
#include "sdk/http/HttpPostRsp.h"
#include "sdk/http/OrbitApiResponse.h"
#include "sdk/http/XJson.h"
#include "sdk/http/XJsonObject.h"

using namespace TempoDrive;

// Called once before the first input. Console logging is switched off because the readers would
// otherwise print for a large share of the inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsole(false);
    return 0;
}

// Results and error texts are discarded, so a run fails only on a crash, a sanitizer report or an
// escaping exception. The size check protects both data[0] and size - 1, which would wrap at zero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    // The remainder picks the reader: a first byte of 10 gives 10 % 8 = 2, the XJsonObject case. A
    // single-byte input is still valid and tests that reader with an empty body.
    switch (data[0] % 8) {
        case 0: {
            HttpGetRsp out;
            (void)XJson::TryFromJson(body, out, error);
            break;
        }
        case 1: {
            HttpPostRsp out;
            (void)XJson::TryFromJson(body, out, error);
            break;
        }
        case 2: {
            XJsonObject out;
            (void)XJsonObject::TryFromJson(body, out, error);
            break;
        }
        // Wraps the body as a successful answer with state 200, then converts the same answer to
        // both archive response types.
        case 3: {
            HttpPostSuccessResult result;
            result.Data = body;
            result.StateCode = 200;
            (void)OrbitApiResponse(result).ToResponse<GetCloudArchiveKeysRsp>();
            (void)OrbitApiResponse(result).ToResponse<GetCloudArchiveDataRsp>();
            break;
        }
        case 4: {
            HttpEndpoints out;
            (void)HttpEndpoints::Parse(body, out, error);
            break;
        }
        case 5: {
            OrbitApiSettings out;
            (void)OrbitApiSettings::Parse(body, out, error);
            break;
        }
        case 6: {
            LocalHostCloudArchive out;
            (void)LocalHostCloudArchive::FromJson(body, out, error);
            break;
        }
        // Reached by remainder 7 alone.
        default: {
            OrbitArchiveReqAllKeyData out;
            (void)XJson::TryFromJson(body, out, error);
            break;
        }
    }
    return 0;
}
