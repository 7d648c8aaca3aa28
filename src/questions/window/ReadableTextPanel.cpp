#include "questions/window/ReadableTextPanel.h"

#include "engine/http/Http.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "questions/speech/TextToSpeechPlayerWrapper.h"
#include "questions/window/TextBlocks.h"

namespace Brimwold::Education {
namespace {

constexpr std::size_t MaxPictureBytes = 4 << 20;

/// As in "https://name:password@host/".
bool HasCredentials(const std::string& url) {
    const auto pieces = Split(url, '/');
    return pieces.size() > 2 && Contains(pieces[2], "@");
}

} // namespace

void ReadableTextPanel::Setup(const std::vector<std::string>& paragraphs, TextToSpeechPlayerWrapper& ttsPlayer) {
    std::vector<std::string> spoken;
    for (const TextBlock& block : ParseText(paragraphs)) {
        if (block.kind == TextBlock::Kind::Picture)
            AddPicture(block.content);
        else
            Templates::Create<Label>("ReadingParagraph", container)->SetRichText(block.content);
        if (block.kind == TextBlock::Kind::Text) spoken.push_back(block.content);
    }
    ttsPlayer.RegisterWidget(*btnPlayTTS, Join(spoken, "\n\n"));
}

void ReadableTextPanel::AddPicture(const std::string& url) {
    if (HasCredentials(url)) return Log::Info("A picture's address holds credentials, and is not used");
    const Ref<Object> frame = Templates::Create("ReadingPicture", container);
    Http::Send({.url = url, .maxAnswerBytes = MaxPictureBytes}, frame->WhileAlive([frame](const Http::Response& reply) {
        if (reply.Succeeded() && frame->Require("Picture").GetOrAdd<Image>()->SetEncoded(reply.body))
            return frame->Require("Loading").SetActive(false);
        Log::Info("A picture could not be shown: {}", reply.Succeeded() ? "it cannot be read" : reply.error);
        frame->Destroy();
    }));
}

void ReadableTextPanel::Reveal(const Element& part) {
    ForceLayout();
    const Rect view = scrollView->CanvasRect();
    const Rect area = part.CanvasRect();
    if (area.y < view.y || area.Top() > view.Top()) scrollView->ScrollTo(part.GetObject());
}

} // namespace Brimwold::Education
