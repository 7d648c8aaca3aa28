/*
 * Prepares a video, silences all other sound, plays it and closes the window at the end. The end,
 * a failure and a skip all pass through Close(), but only the end runs the callback.
 */
#include "core/media/StreamVideo.h"

#include "core/PlayReports.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"

void StreamVideo::Awake() {
    instance = this;
    skipButton->OnClick.Add(this, &StreamVideo::ForceClose);
    videoPlayer->OnPrepared.Add(this, [this] { loadingImg->SetActive(false); });
    videoPlayer->OnEnded.Add(this, &StreamVideo::Finish);
    videoPlayer->OnFailed.Add(this, &StreamVideo::Fail);
}

void StreamVideo::PlayVideo(const std::string& url, std::function<void()> callback) {
    videoPlayer->Prepare(url);
    // The wrapper reports a video watched to its end with false, where ForceClose() reports true,
    // and it allows for an empty callback.
    Play([callback = std::move(callback)] {
        if (callback) callback();
        PlayReports::Current().VideoClosed(false);
    });
}

void StreamVideo::PlayClip(const std::filesystem::path& file, std::function<void()> callback) {
    videoPlayer->PrepareFile(file);
    Play(std::move(callback));
}

void StreamVideo::Play(std::function<void()> callback) {
    onFinished = std::move(callback);
    SoundManager::StopAllSounds();
    videoPlayer->Play();
}

void StreamVideo::Finish() {
    if (onFinished) Guarded(onFinished);
    Close();
}

void StreamVideo::Fail() {
    Close();
    UIManager::ShowAlert("This video can't be played right now.", 4);
}

void StreamVideo::ForceClose() {
    PlayReports::Current().VideoClosed(true);
    Close();
}

void StreamVideo::Close() {
    // StopAllSounds() cleared the playing flag, so music counts as playing only if something, such
    // as the callback, has started it since; it is then left on. A window no longer alive starts
    // none.
    if (IsAlive() && !SoundManager::MusicPlaying()) SoundManager::PlayBaseMusic();
    WindowScript::Close();
}
