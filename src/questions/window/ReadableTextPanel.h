#pragma once

#include "engine/ui/ScrollView.h"
#include "questions/speech/TTSButton.h"

namespace Brimwold::Education {

class TextToSpeechPlayerWrapper;

/// A page of the question window, for the passage or for the question: paragraphs and pictures that can be read aloud.
class ReadableTextPanel : public Element {
public:
    void Setup(const std::vector<std::string>& paragraphs, TextToSpeechPlayerWrapper& ttsPlayer);
    /// A picture that cannot be had leaves the page.
    void AddPicture(const std::string& url);
    /// Scrolls to a part of the page, unless all of it is in sight.
    void Reveal(const Element& part);

private:
    Child<Object> container{this, "Paragraphs"};
    Child<ScrollView> scrollView{this, "Scroll"};
    Child<TTSButton> btnPlayTTS{this, "ReadAloud"};
};

} // namespace Brimwold::Education
