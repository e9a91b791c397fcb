#pragma once
// The installer's background window (class "QuorvelSetup"): it covers the screen with copies of
// the picture in "Setup.gfx", or with the button-face colour when there is no usable picture.

#include "common/gfx/client_surface.h"
#include "common/qt/client_surface_widget.h"
#include "setup/setup_background.h"

namespace zx {

class SetupBackgroundWindow final : public ClientSurfaceWidget {
public:
    explicit SetupBackgroundWindow(SetupBackground background, QWidget* parent = nullptr);

    bool hasPicture() const { return !background_.picture.empty(); }

protected:
    // The background stays until setup ends (and destroys it): closing it from the window system
    // would leave an installation half done with nobody told.
    void closeEvent(QCloseEvent* event) override;

private:
    void paintTiles();

    SetupBackground background_;
    ClientSurface surface_;
};

} // namespace zx
