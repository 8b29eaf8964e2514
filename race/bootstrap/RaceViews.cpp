/*
 * Holds the one installed view implementation and falls back to a shared do-nothing object, so
 * callers of Get need no null test.
 */
#include "race/bootstrap/RaceViews.h"

namespace TempoDrive {

namespace {

std::unique_ptr<RaceViews>& Installed() {
    static std::unique_ptr<RaceViews> views;
    return views;
}

}  // namespace

RaceViews& RaceViews::Get() {
    static RaceViews none;
    RaceViews* views = Installed().get();
    return views ? *views : none;
}

void RaceViews::Install(std::unique_ptr<RaceViews> views) {
    Installed() = std::move(views);
}

}  // namespace TempoDrive
