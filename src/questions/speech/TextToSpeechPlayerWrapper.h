#pragma once

#include "engine/runtime/Component.h"
#include "questions/speech/TTSButton.h"

namespace Brimwold::Education {

/// Reads one of a window's texts aloud at a time. A tap on a text's button starts it and a second tap stops it. What is
/// still being fetched when another text is tapped, or the player is stopped, is never heard.
class TextToSpeechPlayerWrapper : public Component {
public:
    Event<> OnTTSButtonClicked;

    /// Gives the object the player that suits: the speech service's, or without a service the device's.
    static Ref<TextToSpeechPlayerWrapper> AddTo(Object& window, bool ttsEnabled);

    virtual void RegisterWidget(TTSButton& button, const std::string& markup);
    void Stop();

protected:
    /// Ends once the words have begun to sound. Throws an Error when they cannot.
    virtual Routine LoadSound(std::string text) = 0;
    virtual bool IsSounding() const = 0;
    virtual void Silence() = 0;

private:
    void OnDestroy() override { Silence(); }
    void Toggle(TTSButton& button, const std::string& text);
    Routine Speak(std::string text);

    Ref<TTSButton> currentSpeakable;
    RoutineHandle speaking;
    bool loading = false;
};

} // namespace Brimwold::Education
