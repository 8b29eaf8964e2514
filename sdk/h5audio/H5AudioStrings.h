/*
 * Keeps the words shared with the page script in one place, so that the code building commands and
 * the code reading answers use the same spelling. The values are part of the protocol: changing
 * one here without the script breaks the exchange.
 */
#pragma once

namespace TempoDrive {

// Command and member names of the page-script audio protocol; each value is its own name.
struct H5AudioStrings {
    // Members of the JSON arguments and answers.
    static constexpr const char* urls = "urls";
    // Sent with a pre-download and expected back unchanged as an integer; it links the answer to
    // its handler.
    static constexpr const char* call_back_id = "call_back_id";
    // Read as a JSON boolean; another type, such as the text "true", counts as failure.
    static constexpr const char* success = "success";
    static constexpr const char* error = "error";
    static constexpr const char* options = "options";
    static constexpr const char* url = "url";
    // Goes with SEEK, next to the URL.
    static constexpr const char* position = "position";
    static constexpr const char* loop = "loop";
    static constexpr const char* volume = "volume";
    // URLs whose cached audio is to be kept by CLEAR_CACHE_AUDIO.
    static constexpr const char* ignores = "ignores";
    static constexpr const char* size = "size";
    // Commands.
    static constexpr const char* INIT = "INIT";
    static constexpr const char* PRE_DOWNLOAD_AUDIO_FILES = "PRE_DOWNLOAD_AUDIO_FILES";
    static constexpr const char* PREPARE_AUDIO_INSTANCE = "PREPARE_AUDIO_INSTANCE";
    static constexpr const char* SET_VOLUME = "SET_VOLUME";
    static constexpr const char* SET_LOOP = "SET_LOOP";
    static constexpr const char* PLAY = "PLAY";
    static constexpr const char* STOP = "STOP";
    static constexpr const char* PAUSE = "PAUSE";
    static constexpr const char* SEEK = "SEEK";
    static constexpr const char* DESTROY = "DESTROY";
    static constexpr const char* PLAY_BGM = "PLAY_BGM";
    static constexpr const char* STOP_BGM = "STOP_BGM";
    static constexpr const char* GET_CACHE_SIZE = "GET_CACHE_SIZE";
    static constexpr const char* CLEAR_CACHE_AUDIO = "CLEAR_CACHE_AUDIO";
};

}  // namespace TempoDrive
