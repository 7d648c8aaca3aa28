#pragma once

#include "core/windows/WindowScript.h"
#include "engine/video/VideoPlayer.h"

/// The full-screen video window. All other sound stops while it plays, and the base's music comes back when it closes.
class StreamVideo : public WindowScript {
public:
    static inline Ref<StreamVideo> instance;

    /// The callback runs when the video has played to its end, before the window closes.
    void PlayVideo(const std::string& url, std::function<void()> callback = {});
    /// The same for a file that ships with the game, which analytics does not hear of.
    void PlayClip(const std::filesystem::path& file, std::function<void()> callback = {});

    void Close() override;
    void ForceClose();

private:
    void Awake() override;
    void Play(std::function<void()> callback);
    void Finish();
    void Fail();

    Child<VideoPlayer> videoPlayer{this, "Video"};
    Child<Object> loadingImg{this, "Loading"};
    Child<Button> skipButton{this, "Skip"};
    std::function<void()> onFinished;
};
