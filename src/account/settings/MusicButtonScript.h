#pragma once

#include "engine/ui/Toggle.h"

/// The music button of a screen outside the base: it shows whether music plays, and switches it.
class MusicButtonScript : public Toggle {
public:
    void ToggleMusic(bool saveChange);

private:
    void OnAttach() override;
    void Refresh();
};
