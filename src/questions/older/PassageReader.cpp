/*
 * Reads passages and labels aloud sentence by sentence, colouring the one being spoken. The public
 * read methods collect labels and pass them to Begin(), which splits their text and starts the
 * Read() routine; that routine highlights a sentence, waits for Speak() and moves on. The place is
 * kept in currentSentence, outside the routine, so StopVoice(false) works as a pause and a new
 * Begin() with the same labels resumes there. Music that was playing is stopped for the reading
 * and brought back by StopVoice() or on destruction.
 */
#include "questions/older/PassageReader.h"

#include "core/media/SoundManager.h"
#include "engine/audio/DeviceSpeech.h"
#include "engine/ui/Markup.h"
#include "questions/older/OlderMarking.h"
#include "questions/older/QuestionWindowScript.h"

void PassageReader::Awake() {
    instance = this;
    _window = GetObject().Get<QuestionWindowScript>().Get();
    Object& window = GetObject();
    SpeakButton = window.Require("ReadAloud").GetOrAdd<Button>();
    PauseButton = window.Require("PauseButton").GetOrAdd<Button>();
    Loading = window.Require("Loading").GetOrAdd<Element>();
    SpeakButton->OnClick.Add(this, [this] { ReadPassage(); });
    PauseButton->OnClick.Add(this, [this] { StopVoice(false); });
    ToggleButton(false);
    Loading->SetActive(false);
}

void PassageReader::OnDestroy() {
    DeviceSpeech::Silence();
    if (startedMusic) SoundManager::PlayBaseMusic();
}

void PassageReader::ReadPassage() {
    Log::Info("PASSAGE TEXT {}", _window->GetPassageText());
    Title = _window->TitleLabel();
    Begin(_window->PassageLabels());
}

void PassageReader::ReadPassage(Ref<Label> text) {
    // Without a title, Read() starts straight with the sentences.
    Title = nullptr;
    Begin({{text, text->Text()}});
}

void PassageReader::ReadFromTextContainer(Object& TextContainer) {
    Title = nullptr;
    std::vector<std::pair<Ref<Label>, std::string>> labels;
    for (const auto& label : TextContainer.GetAllInChildren<Label>())
        if (label->IsActiveInHierarchy()) labels.emplace_back(label, label->Text());
    Begin(labels);
}

void PassageReader::Begin(const std::vector<std::pair<Ref<Label>, std::string>>& labels) {
    // Two running routines would both advance currentSentence, so the old one is stopped first.
    readCoroutine.Stop();
    if (SoundManager::MusicPlaying()) {
        SoundManager::StopAllSounds();
        startedMusic = true;
    }
    // A pause keeps the lines and the place in them; anything else starts afresh.
    const bool same =
        std::ssize(labels) == std::ssize(lines) && std::ranges::equal(
                                                       labels, lines, {}, [](const auto& given) { return given.first; },
                                                       [](const Line& line) { return line.label; });
    if (!same) {
        // Must run before the lines are cleared, since they hold the markup that removes the old
        // highlight.
        Restore();
        lines.clear();
        SentencesToRead.clear();
        SentencesToHighlight.clear();
        currentSentence = 0;
        for (const auto& [label, markup] : labels) {
            const std::vector<std::string> sentences = SplitSentences(markup);
            // The line records where its sentences begin in the common list: labels with 3 and 2
            // sentences start at 0 and 3.
            lines.push_back({label, markup, int(SentencesToHighlight.size()), int(sentences.size())});
            for (const std::string& sentence : sentences) {
                SentencesToHighlight.push_back(sentence);
                // The markup is split before stripping, so both lists have the same indices: one
                // is spoken, the other coloured.
                SentencesToRead.push_back(Markup::Strip(sentence));
            }
        }
    }
    readCoroutine = StartRoutine(Read());
}

Routine PassageReader::Speak(std::string text) {
    DeviceSpeech::Speak(text);
    if (Loading) Loading->SetActive(true);
    // Speech may not have begun yet. Without this wait, the last one could end at once and the
    // next sentence would start too early.
    co_await WaitUntil(DeviceSpeech::IsSpeaking);
    co_await WaitWhile(DeviceSpeech::IsSynthesising);
    if (Loading) Loading->SetActive(false);
    co_await WaitWhile(DeviceSpeech::IsSpeaking);
}

Routine PassageReader::Read() {
    ToggleButton(true);
    // The title is read only at the very start, so resuming further on does not repeat it.
    if (currentSentence == 0 && Title && IsSpokenSentence(Title->Text())) co_await Speak(Title->Text());
    for (; currentSentence < std::ssize(SentencesToRead); ++currentSentence) {
        if (!IsSpokenSentence(SentencesToRead[currentSentence])) continue;
        HighlightText(currentSentence);
        // The counter advances after the sentence has ended, so a pause leaves it in place and
        // resuming repeats the interrupted sentence from its beginning.
        co_await Speak(SentencesToRead[currentSentence]);
    }
    Restore();
    currentSentence = 0;
    ToggleButton(false);
}

void PassageReader::HighlightText(int sentenceNum) {
    for (const Line& line : lines) {
        if (!line.label) continue;
        // For a line starting at 3 with 2 sentences, sentence 4 gives 1. A result outside the
        // line's range puts its plain markup back, which clears the previous highlight.
        const int at = sentenceNum - line.first;
        const std::vector<std::string> own(SentencesToHighlight.begin() + line.first,
                                           SentencesToHighlight.begin() + line.first + line.count);
        line.label->SetRichText(at >= 0 && at < line.count ? HighlightSentence(own, at, colorPrefix, colorSuffix)
                                                           : line.markup);
    }
}

void PassageReader::Restore() {
    for (const Line& line : lines)
        if (line.label) line.label->SetRichText(line.markup);
}

void PassageReader::StopVoice(bool reset) {
    // The music returns only if Begin() stopped it and nothing has started it since.
    if (startedMusic && !SoundManager::MusicPlaying()) SoundManager::PlayBaseMusic();
    startedMusic = false;
    if (readCoroutine.IsRunning()) {
        readCoroutine.Stop();
        ToggleButton(false);
    }
    DeviceSpeech::Silence();
    // Without a reset the place is kept, although the highlight is removed.
    if (reset) currentSentence = 0;
    Restore();
    if (Loading) Loading->SetActive(false);
}

void PassageReader::ToggleButton(bool showPause) {
    if (!SpeakButton || !PauseButton) return;
    PauseButton->SetActive(showPause);
    SpeakButton->SetActive(!showPause);
}

void PassageReader::ReadText(Ref<Label> text) {
    // Uses neither the sentence lists nor currentSentence, so the place in a paused passage
    // survives and nothing is highlighted.
    StartRoutine([this, text]() -> Routine {
        ToggleButton(true);
        co_await Speak(text->Text());
        ToggleButton(false);
    });
}
