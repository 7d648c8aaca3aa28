/*
 * Drives a video backend through the properties "address", "playing" and "seconds", and turns its
 * signals into events. Signals are not handled on the spot but posted to the loop, and `Stop`
 * makes those still waiting void.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/runtime/Loop.h"
#include "engine/text/Url.h"

#include <QUrl>

void VideoPlayer::OnAttach() {
    Listen("prepared", [this] { Later(&VideoPlayer::Prepared); });
    Listen("ended", [this] { Later(&VideoPlayer::Ended); });
    Listen("failed", [this] { Later(&VideoPlayer::Failed); });
}

void VideoPlayer::Prepare(const std::string& url) {
    const std::string scheme = UrlScheme(url);
    if (scheme == "http" || scheme == "https") return Load(url);
    Stop();
    // Posted after `Stop`, which would otherwise void it; the caller hears of the failure once
    // `Prepare` has returned.
    Later(&VideoPlayer::Failed);
}

void VideoPlayer::PrepareFile(const std::filesystem::path& file) {
    Load(QUrl::fromLocalFile(QString::fromStdString(file)).toEncoded().toStdString());
}

void VideoPlayer::Load(const std::string& address) {
    Stop();
    Set("address", address);
}

void VideoPlayer::Play() {
    wanted = true;
    // Before the video is prepared this sets false, and `Prepared` starts it later from `wanted`.
    Set("playing", prepared);
}

void VideoPlayer::Stop() {
    Set("playing", false);
    Set("address", std::string());
    Set("seconds", 0.f);
    prepared = wanted = failed = false;
    ++stops;
}

void VideoPlayer::Later(void (VideoPlayer::*step)()) {
    // A step posted at count 3 is dropped if `Stop` has made it 4, so an old video's signal does
    // not reach the next.
    Loop::Post(WhileAlive([this, step, stopsThen = stops] {
        if (stops == stopsThen) (this->*step)();
    }));
}

void VideoPlayer::Prepared() {
    // The backend reports "loaded" again whenever playback stops.
    if (std::exchange(prepared, true)) return;
    Set("playing", wanted);
    OnPrepared.Raise();
}

void VideoPlayer::Ended() {
    // `prepared` stays true, so `Play` can start again without loading.
    if (!std::exchange(wanted, false)) return;
    Set("playing", false);
    OnEnded.Raise();
}

void VideoPlayer::Failed() {
    Stop();
    // Set after `Stop`, which clears it.
    failed = true;
    OnFailed.Raise();
}
