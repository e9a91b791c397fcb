#include "game/view/game_play_field.h"

namespace zx {

PlayFieldInputs GamePlayField::inputs() const
{
    PlayFieldInputs in;
    in.MissionenEinAus = settings_.MissionenEinAus;
    in.DemoMode = demoMode_;
    in.PerfDisplay = perfDisplay_;
    // The ring is shared with the timer thread; only the meter needs it.
    if (perfDisplay_) in.lateness = readLateness(clock_);
    in.clockStopped = clock_.clockStopped;
    in.pausedByUser = clock_.pausedByUser;
    return in;
}

void GamePlayField::renderPlayField(const ViewSurfaces& v) { RenderPlayField(v, g_, inputs(), random_); }

} // namespace zx
