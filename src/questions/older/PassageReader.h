#pragma once

#include "engine/ui/Ui.h"

class QuestionWindowScript;

/// Reads the older window's passage aloud with the device's voice, one sentence at a time, and colours the sentence
/// being read. A pause keeps the place, so that reading again goes on from the sentence that was cut off.
class PassageReader : public Component {
public:
    static inline Ref<PassageReader> instance;

    /// Our own markup, so that the label shows it whatever else the text holds.
    std::string colorPrefix = "<color=#6a3fd0ff>";
    std::string colorSuffix = "</color>";

    int currentSentence = 0;
    std::vector<std::string> SentencesToRead;
    std::vector<std::string> SentencesToHighlight;

    /// The window's passage, its title first.
    void ReadPassage();
    /// One label, highlighted as it is read.
    void ReadPassage(Ref<Label> text);
    /// The labels shown in a container, such as a page of the lesson, as one text.
    void ReadFromTextContainer(Object& TextContainer);
    /// Speaks a label once, without highlighting.
    void ReadText(Ref<Label> text);
    void StopVoice(bool reset);
    void ToggleButton(bool showPause);
    void HighlightText(int sentenceNum);
    bool IsReading() const { return readCoroutine.IsRunning(); }

private:
    /// A label and where its sentences begin in the lists above.
    struct Line {
        Ref<Label> label;
        std::string markup;
        int first = 0;
        int count = 0;
    };

    void Awake() override;
    void OnDestroy() override;
    void Begin(const std::vector<std::pair<Ref<Label>, std::string>>& labels);
    Routine Read();
    Routine Speak(std::string text);
    void Restore();

    QuestionWindowScript* _window = nullptr;
    std::vector<Line> lines;
    Ref<Label> Title;
    Ref<Button> SpeakButton;
    Ref<Button> PauseButton;
    Ref<Element> Loading;
    RoutineHandle readCoroutine;
    bool startedMusic = false;
};
