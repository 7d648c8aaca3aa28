#include "questions/speech/TextToSpeechPlayerWrapper.h"

#include "core/Config.h"
#include "engine/audio/Audio.h"
#include "engine/audio/DeviceSpeech.h"
#include "engine/json/Json.h"
#include "engine/ui/Markup.h"
#include "net/APIUtils.h"
#include "questions/service/EducationAPI.h"

namespace Brimwold::Education {
namespace {

class PollyTTSPlayer : public TextToSpeechPlayerWrapper {
    Routine LoadSound(std::string text) override {
        const Json request{{"text", text}, {"voice", "Joanna"}, {"speed", "slow"}};
        // Says whose reading it is, so that the server can let each player's readings take their turn.
        Http::Headers headers = EducationAPI::QuestionHeaders();
        headers["Player-Token"] = APIUtils::getCurrentAuthToken();
        audioSource.Play(
            co_await RestAPIService().PostAudio(Config::Address("speech", "v1/tts"), ToText(request), headers));
    }
    bool IsSounding() const override { return audioSource.IsPlaying(); }
    void Silence() override { audioSource.Stop(); }

    AudioSource audioSource;
};

class DeviceTTSPlayer : public TextToSpeechPlayerWrapper {
    Routine LoadSound(std::string text) override {
        DeviceSpeech::Speak(text);
        co_return;
    }
    bool IsSounding() const override { return DeviceSpeech::IsSpeaking(); }
    void Silence() override { DeviceSpeech::Silence(); }
};

class MutedTTSPlayer : public TextToSpeechPlayerWrapper {
    void RegisterWidget(TTSButton& button, const std::string&) override { button.SetActive(false); }
    Routine LoadSound(std::string) override { co_return; }
    bool IsSounding() const override { return false; }
    void Silence() override {}
};

} // namespace

Ref<TextToSpeechPlayerWrapper> TextToSpeechPlayerWrapper::AddTo(Object& window, bool ttsEnabled) {
    if (!ttsEnabled) return window.Add<MutedTTSPlayer>();
    if (!Config::Get("speech")) return window.Add<DeviceTTSPlayer>();
    return window.Add<PollyTTSPlayer>();
}

void TextToSpeechPlayerWrapper::RegisterWidget(TTSButton& button, const std::string& markup) {
    button.OnClick.Add(this, [this, &button, text = Markup::Strip(markup)] { Toggle(button, text); });
}

void TextToSpeechPlayerWrapper::Stop() {
    speaking.Stop();
    Silence();
    if (const auto button = std::exchange(currentSpeakable, nullptr)) button->ChangeState(TTSButton::State::Idle);
}

void TextToSpeechPlayerWrapper::Toggle(TTSButton& button, const std::string& text) {
    OnTTSButtonClicked.Raise();
    if (currentSpeakable != &button) {
        Stop();
        currentSpeakable = &button;
        speaking = StartRoutine(Speak(text));
    } else if (!loading) {
        Stop();
    }
}

Routine TextToSpeechPlayerWrapper::Speak(std::string text) {
    loading = true;
    currentSpeakable->ChangeState(TTSButton::State::Loading);
    try {
        co_await LoadSound(std::move(text));
        loading = false;
        currentSpeakable->ChangeState(TTSButton::State::Playing);
        co_await WaitWhile([this] { return IsSounding(); });
    } catch (const Error& error) {
        Log::Error("Error downloading audio clip {}", error.what());
    }
    Stop();
}

} // namespace Brimwold::Education
