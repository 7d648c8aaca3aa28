#pragma once

#include "engine/ui/Element.h"

#include <filesystem>

/// The kit's Video: one video with its sound. It runs on real time, and its events are raised between frames.
class VideoPlayer : public Element {
public:
    Event<> OnPrepared;
    Event<> OnEnded;
    /// The video cannot be fetched or decoded, before or during playback.
    Event<> OnFailed;

    /// Starts loading from an http or https address; any other fails.
    void Prepare(const std::string& url);
    void PrepareFile(const std::filesystem::path& file);
    /// Before the video is prepared, it starts as soon as it is.
    void Play();
    /// Also lets go of the video, which must be prepared anew.
    void Stop();

    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return prepared && wanted; }
    bool HasFailed() const { return failed; }
    /// In seconds; 0 until it is known.
    float Length() const { return GetNumber("seconds"); }

private:
    void OnAttach() override;
    void OnDisable() override { Stop(); }

    void Load(const std::string& address);
    /// Runs the step between frames, unless the video has been stopped or replaced by then.
    void Later(void (VideoPlayer::*step)());
    void Prepared();
    void Ended();
    void Failed();

    int stops = 0;
    bool prepared = false;
    bool wanted = false;
    bool failed = false;
};
