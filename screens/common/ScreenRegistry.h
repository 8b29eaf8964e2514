#pragma once

namespace TempoDrive {

// Makes the screens known to the layout system: every view class and every screen component under its
// class name (a registration under the same name is replaced), and the hooks other subsystems use to
// open screens (the song catalogue's network-error opener). Call once at start-up, before the first view
// opens; calling it again re-registers.
class ScreenRegistry {
public:
    static void RegisterAll();
    // Forgets every creator RegisterAll made (the hooks too), so another set of classes may use the names.
    static void UnregisterAll();
};

}  // namespace TempoDrive
