#pragma once

#include "framework/view/BaseView.h"

namespace TempoDrive {

// A screen that is not built yet: its template shows a title, a short line and "Main/BtnClose", which
// closes it. It keeps the arguments it was last opened with, so callers can be checked.
class PlaceholderView : public NimbusFramework::BaseView {
public:
    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    const NimbusFramework::ViewArgs& openArgs() const { return m_openArgs; }

private:
    NimbusFramework::ViewArgs m_openArgs;
};

}  // namespace TempoDrive
