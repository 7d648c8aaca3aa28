#pragma once

#include "engine/ui/Button.h"

namespace Brimwold::Education {

/// The loudspeaker beside a text, which shows whether that text is being fetched or read.
class TTSButton : public Button {
public:
    enum class State { Idle, Loading, Playing };

    void ChangeState(State state) {
        Set("loading", state == State::Loading);
        Set("playing", state == State::Playing);
    }
};

} // namespace Brimwold::Education
