#pragma once

namespace TempoDrive {

// `debug` shows no adverts, sends no analytics and lists every song.
enum class PublishModel {
    release = 0,
    debug = 1,
};

}  // namespace TempoDrive
