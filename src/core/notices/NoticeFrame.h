#pragma once

#include "engine/ui/Image.h"

class NoticePicture;

/// The picture of a toast or a news prompt: a Picture that shows a gift unless something better is drawn into it.
class NoticeFrame : public Image {
public:
    void ShowGift();
    /// Empties the frame and gives what draws into it. While no feature offers that, the gift stays.
    Ref<NoticePicture> NewPicture();
};
