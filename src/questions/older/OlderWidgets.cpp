/*
 * Builds the answer widgets of the older question window, takes the player's input and shows the
 * verdict. _InitQuestion() stores the window, lays out the question text, shuffles if asked and
 * then calls the widget's own InitQuestion(), which creates its rows, slots, tiles or input. Input
 * changes the widget's selection, and CheckIfAnswered() enables the window's submit button to
 * suit. SubmitAnswer() locks the input, judges it against the held question's answer list and
 * reports to the window; after a wrong answer a routine waits for the see-answer flag and then
 * reveals the right one.
 */
#include "questions/older/OlderWidgets.h"

#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "engine/text/Strings.h"
#include "engine/ui/Draggable.h"
#include "questions/older/OlderMarking.h"
#include "questions/older/QuestionWindowScript.h"

namespace {

constexpr Color Right = Color::Rgb(0x49c67e);
constexpr Color Wrong = Color::Rgb(0xe43e80);
constexpr Color Ink = Color::Rgb(0x33264d);
constexpr Color SoftInk = Color::Rgb(0x6b5b8c);

// The row's name and its "place" both carry the shown position, which after a shuffle need not be
// the option's own index.
Ref<Element> MakeRow(Object& parent, int position, const std::string& text, bool lettered) {
    const auto row = Templates::Create<Element>("OlderOption", &parent);
    row->Rename(fmt::format("Option{}", position));
    row->Set("letter", OptionLabel(position));
    row->Set("lettered", lettered);
    row->Set("place", position);
    row->GetObject().Require("Speak").SetActive(false);
    row->GetObject().Require("Card/Text").GetOrAdd<Label>()->SetRichText(text);
    return row;
}

} // namespace

void Question::_InitQuestion(QuestionWindowScript& owner) {
    // The window comes first because the steps below reach the question lines, the result label
    // and the buttons through it.
    window = &owner;
    if (QuestionManager::instance && QuestionManager::instance->currentQuestion) {
        QuestionManager::QuestionData& question = Held().question;
        SetQuestionText(question.text);
        // Shuffling changes the held question itself and must come before InitQuestion(), which
        // builds the widget from the answers in their current order.
        if (question.shuffleAnswers == 1) question.answers.Shuffle();
    } else {
        Log::Error("Question NULL");
    }
    // The instruction shares this label with the verdict, so hiding has to precede InitQuestion(),
    // whose ShowQuestionType() turns the label on again.
    HideIncorrectAnswerMessage();
    InitQuestion();
}

void Question::SetQuestionText(const std::vector<std::string>& questionStrings) {
    Object& container = window->QuestionLines();
    // Old lines go first, so a second call replaces the text instead of adding to it.
    container.DestroyChildren();
    for (const std::string& line : questionStrings) {
        // The address is what follows the five characters of the marker, without surrounding
        // blanks.
        if (line.starts_with("*img*")) {
            ShowPicture(Templates::Create("OlderPicture", &container), Trim(line.substr(5)));
            continue;
        }
        const auto label = Templates::Create<Label>("OlderLine", &container);
        // A break still gets its own label, left empty.
        label->SetRichText(line == "*break*" ? "" : line);
    }
}

void Question::ShowAnswerMessage(const std::string& text, bool isCorrect) {
    const Ref<Label> label = window->ResultText();
    label->SetActive(true);
    label->SetRichText(text);
    // Empty text takes the neutral colour whatever the verdict, which lets a caller clear the
    // message with either flag.
    label->SetColor(text.empty() ? Ink : isCorrect ? Right : Wrong);
}

void Question::ShowQuestionType(const std::string& type) {
    const Ref<Label> label = window->ResultText();
    label->SetActive(true);
    label->SetText(type);
    label->SetColor(SoftInk);
}

void Question::HideIncorrectAnswerMessage() {
    // Without a window there is no label to hide, so a call before _InitQuestion() does nothing.
    if (window) window->ResultText()->SetActive(false);
}

Routine Question::WaitForSeeAnswer(std::function<void()> show) {
    // Clearing the flag before waiting means that an earlier press cannot reveal the answer at
    // once; clearing it afterwards leaves it ready for another wait.
    window->seeAnswer = false;
    co_await WaitUntil([this] { return window->seeAnswer; });
    window->seeAnswer = false;
    show();
}

// The rows of the two choice widgets.

void ChoiceQuestion::AddRow(int position, const std::string& text, bool lettered) {
    // The row and its flag are added together, and the click handler uses the position as an index
    // into both lists. Callers must therefore add rows from 0 upwards without gaps.
    toggleItems.push_back(MakeRow(GetObject().Require("ContainerGrid"), position, text, lettered));
    on.push_back(false);
    toggleItems.back()->GetObject().Require("Card").GetOrAdd<Button>()->OnClick.Add(
        this, [this, position] { ChangeValue(position, !on[position]); });
}

bool ChoiceQuestion::SubmitAnswer() {
    // Locking comes first, so the choice can't change once it is being judged.
    Lock();
    return Conclude(CheckAnswer());
}

void ChoiceQuestion::Lock() {
    window->actionButton->SetActive(false);
    // The cards' buttons were added by AddRow(), so they can simply be fetched here.
    for (const auto& row : toggleItems) row->GetObject().Require("Card").Get<Button>()->SetInteractable(false);
}

bool ChoiceQuestion::Conclude(bool correct) {
    // The window hears the result before the rows are marked. The marking itself is left to the
    // widget, through the two virtual methods.
    window->ShowResult(correct);
    correct ? ShowCorrectAnswer(true) : ShowIncorrectAnswer();
    return correct;
}

// One option.

void MultipleChoice::InitQuestion() {
    const auto& options = Held().question.answers.newOptions;
    // The key names an option by its own index, while rows are counted as shown, so the loop
    // translates it. If the key is 2 and the shown options have the indices 1, 2, 0, correctIndex
    // becomes 1. An empty key gives -1.
    const int correct = Held().answerList.empty() ? -1 : Held().answerList.front();
    for (int shown = 0; shown < std::ssize(options); ++shown) {
        AddRow(shown, options[shown].answer, true);
        if (options[shown].index == correct) correctIndex = shown;
    }
    ShowQuestionType("SELECT THE BEST ANSWER");
    CheckIfAnswered();
}

void MultipleChoice::ChangeValue(int index, bool newValue) {
    on[index] = newValue;
    if (newValue) {
        _selectedIndex = index;
        // Turning one row on turns the others off, so at most one flag is set.
        for (int other = 0; other < std::ssize(on); ++other) on[other] = other == index;
    }
    // All rows are marked again because the row chosen before has to lose its mark; this also
    // removes a "Wrong" left by a failed try.
    for (int row = 0; row < std::ssize(on); ++row) toggleItems[row]->Set("mark", on[row] ? "Selected" : "Normal");
    CheckIfAnswered();
}

void MultipleChoice::CheckIfAnswered() {
    window->submitButton->SetInteractable(std::ranges::find(on, true) != on.end());
}

std::vector<int> MultipleChoice::GetAnswer() {
    if (_selectedIndex < 0) return {};
    // Gives the option's own index, not the row, so the result does not depend on the shuffle.
    return {Held().question.answers.newOptions[_selectedIndex].index};
}

bool MultipleChoice::CheckAnswer() {
    // Both positions start at -1. Without the first test, no choice would equal a key that matched
    // no option and count as correct.
    const bool correct = _selectedIndex >= 0 && _selectedIndex == correctIndex;
    Log::Info("Correct Answer {} / Selected answer {}", correctIndex, _selectedIndex);
    if (correct) QHEventManger::CorrectQuestion();
    return correct;
}

bool MultipleChoice::SubmitAnswer() {
    // The tutorial path comes first, because the ordinary one locks the rows even for a wrong
    // answer.
    if (window->InTutorial()) return SubmitAnswerNoFail();
    // Only a real choice may go on from here, since ShowIncorrectAnswer() uses _selectedIndex to
    // pick a row.
    if (_selectedIndex >= 0) return ChoiceQuestion::SubmitAnswer();
    // Nothing chosen: no verdict to show.
    Lock();
    return false;
}

bool MultipleChoice::SubmitAnswerNoFail() {
    // A right answer ends the question as usual. A wrong one neither locks the rows nor reports a
    // result to the window, so the player can choose again.
    if (CheckAnswer()) {
        Lock();
        return Conclude(true);
    }
    if (_selectedIndex < 0) return false;
    StartRoutine(TryAgain(_selectedIndex));
    return false;
}

// The row is passed by value because the selection may move to another one during the two seconds.
Routine MultipleChoice::TryAgain(int chosen) {
    toggleItems[chosen]->Set("mark", "Wrong");
    ShowAnswerMessage("Try Again!", false);
    co_await WaitSeconds(2);
    // A new choice in the meantime has already marked the rows again, so the mark is put back only
    // if it still says "Wrong".
    if (toggleItems[chosen]->GetText("mark") == "Wrong")
        toggleItems[chosen]->Set("mark", on[chosen] ? "Selected" : "Normal");
    ShowAnswerMessage("", false);
}

void MultipleChoice::ShowCorrectAnswer(bool isCorrect) {
    for (int row = 0; row < std::ssize(toggleItems); ++row) {
        const bool chosen = row == _selectedIndex;
        // Only the right row is touched. A wrongly chosen row keeps its "Wrong" mark when the
        // answer is revealed.
        if (row == correctIndex) toggleItems[row]->Set("mark", chosen ? "Correct" : "NotSelectedCorrect");
    }
    if (isCorrect) ShowAnswerMessage("CORRECT!", true);
}

void MultipleChoice::ShowIncorrectAnswer() {
    toggleItems[_selectedIndex]->Set("mark", "Wrong");
    ShowAnswerMessage("INCORRECT!", false);
    // The right row stays unmarked until the see-answer flag is set.
    StartRoutine(WaitForSeeAnswer([this] { ShowCorrectAnswer(false); }));
}

// Any number of options.

void SelectAll::InitQuestion() {
    const auto& options = Held().question.answers.options;
    // The row number doubles as the option's number here: checking compares it directly with the
    // answer list, without the translation that the single choice needs.
    for (int position = 0; position < std::ssize(options); ++position) AddRow(position, options[position], false);
    ShowQuestionType("SELECT ALL CORRECT ANSWERS");
    CheckIfAnswered();
}

void SelectAll::ChangeValue(int index, bool newValue) {
    on[index] = newValue;
    // The list is rebuilt from the flags, so it is in row order however the rows were tapped, and
    // holds no row twice.
    _selectedIndexes.clear();
    for (int row = 0; row < std::ssize(on); ++row)
        if (on[row]) _selectedIndexes.push_back(row);
    toggleItems[index]->Set("mark", newValue ? "Selected" : "Normal");
    CheckIfAnswered();
}

void SelectAll::CheckIfAnswered() {
    window->submitButton->SetInteractable(!_selectedIndexes.empty());
}

bool SelectAll::CheckAnswer() {
    if (_selectedIndexes.empty()) {
        ShowAnswerMessage("Please select at least one answer", false);
        return false;
    }
    // Order does not matter but the set must be complete: rows 0 and 2 match a key of 2, 0, while
    // 0 alone or 0, 1, 2 do not.
    const bool correct = std::ranges::is_permutation(_selectedIndexes, Held().answerList);
    if (correct) QHEventManger::CorrectQuestion();
    return correct;
}

void SelectAll::ShowCorrectAnswer(bool isCorrect) {
    const auto& key = Held().answerList;
    for (int row = 0; row < std::ssize(toggleItems); ++row) {
        const bool right = std::ranges::find(key, row) != key.end();
        const bool chosen = std::ranges::find(_selectedIndexes, row) != _selectedIndexes.end();
        // A right row shows whether it was chosen or missed. The others return to "Normal", which
        // also clears the wrong marks of a failed answer.
        toggleItems[row]->Set("mark", !right ? "Normal" : chosen ? "Correct" : "NotSelectedCorrect");
    }
    if (isCorrect) ShowAnswerMessage("CORRECT!", true);
}

void SelectAll::ShowIncorrectAnswer() {
    const auto& key = Held().answerList;
    // Only chosen rows are marked, so right options that were missed are not given away before the
    // player asks for them.
    for (const int row : _selectedIndexes)
        toggleItems[row]->Set("mark", std::ranges::find(key, row) != key.end() ? "Correct" : "Wrong");
    ShowAnswerMessage("INCORRECT!", false);
    StartRoutine(WaitForSeeAnswer([this] { ShowCorrectAnswer(false); }));
}

// Tiles in order.

void DragDrop::InitQuestion() {
    const auto& options = Held().question.answers.newOptions;
    Object& lines = GetObject().Require("AnswerContainer");
    // Three groups are built: the lettered option texts, the starting slots holding those letters,
    // and the numbered places, which start empty.
    for (int shown = 0; shown < std::ssize(options); ++shown)
        Templates::Create<Label>("OlderOptionLine", &lines)
            ->SetRichText(fmt::format("<b>{}.</b> {}", OptionLabel(shown), options[shown].answer));
    for (int shown = 0; shown < std::ssize(options); ++shown)
        MakeSlot(GetObject().Require("DragFromContainer"), "", OptionLabel(shown), false)
            ->Rename(fmt::format("From{}", shown));
    // Places are made in ascending order, and Targets() keeps that order, so its n-th entry is the
    // n-th place of the answer.
    for (int place = 0; place < std::ssize(options); ++place)
        MakeSlot(GetObject().Require("DragToContainer"), fmt::format("{}.", place + 1), "", true)
            ->Rename(fmt::format("To{}", place));
    ShowQuestionType("Drag and drop");
    CheckIfAnswered();
}

Ref<Element> DragDrop::MakeSlot(Object& parent, const std::string& number, const std::string& letter, bool target) {
    const auto frame = Templates::Create<Element>("OlderDragSlot", &parent);
    frame->Set("number", number);
    frame->Set("letter", letter);
    // Starting slots and places share one list, which lets Drop() move a letter between them in
    // either direction. The flag tells them apart for marking.
    slots.push_back({frame, target});
    const auto tile = frame->GetObject().Require("Tile").GetOrAdd<Element>();
    const auto handle = tile->GetObject().GetOrAdd<Draggable>();
    handle->OnDrag.Add(this, [tile](Vector2 movement) { tile->SetOffset(tile->Offset() + movement); });
    handle->OnEndDrag.Add(this, [this, frame = frame.Get(), tile = tile.Get()] { Drop(*frame, *tile); });
    return frame;
}

void DragDrop::Drop(Element& frame, Element& tile) {
    // The middle must be read before the offset is reset, since the reset returns the tile to its
    // own frame.
    const Vector2 middle = tile.CanvasRect().Center();
    // A tile never changes frame. What moves is the letter, so the tile snaps back even after a
    // successful drop.
    tile.SetOffset({});
    for (const Slot& slot : slots) {
        const bool under = slot.frame->GetObject().Require("Parent").GetOrAdd<Element>()->CanvasRect().Contains(middle);
        // A place that holds a tile already keeps it.
        if (!under || slot.frame.Get() == &frame || !slot.frame->GetText("letter").empty()) continue;
        slot.frame->Set("letter", frame.GetText("letter"));
        frame.Set("letter", std::string());
        break;
    }
    CheckIfAnswered();
}

std::vector<DragDrop::Slot> DragDrop::Targets() const {
    std::vector<Slot> targets;
    for (const Slot& slot : slots)
        if (slot.target) targets.push_back(slot);
    return targets;
}

int DragDrop::ShownAt(const Slot& slot) const {
    return OptionPosition(slot.frame->GetText("letter"));
}

void DragDrop::CheckIfAnswered() {
    const auto targets = Targets();
    // The answer can be submitted once no place is empty, and dragging a tile back out disables
    // the button again.
    window->submitButton->SetInteractable(
        std::ranges::all_of(targets, [this](const Slot& slot) { return ShownAt(slot) >= 0; }));
}

std::vector<int> DragDrop::GetAnswer() {
    std::vector<int> answer;
    const auto& options = Held().question.answers.newOptions;
    // Goes through the places in order and turns letters into option indices. If A, B, C have the
    // indices 2, 0, 1, then B, C, A gives 0, 1, 2. Empty places are skipped, so the result can be
    // shorter than the row of places.
    for (const Slot& slot : Targets())
        if (const int shown = ShownAt(slot); shown >= 0 && shown < std::ssize(options))
            answer.push_back(options[shown].index);
    return answer;
}

bool DragDrop::CheckAnswer() {
    const auto targets = Targets();
    const auto& key = Held().answerList;
    const std::vector<int> answer = GetAnswer();
    // The order counts here, unlike in SelectAll. The size test refuses an answer with empty
    // places, whose shortened list could otherwise equal a short key.
    const bool correct = answer.size() == targets.size() && answer == key;
    if (correct) QHEventManger::CorrectQuestion();
    return correct;
}

bool DragDrop::SubmitAnswer() {
    window->actionButton->SetActive(false);
    for (const Slot& slot : slots) slot.frame->GetObject().Require("Tile").Get<Element>()->SetInteractable(false);
    const bool correct = CheckAnswer();
    window->ShowResult(correct);
    correct ? ShowCorrectAnswer(true) : ShowIncorrectAnswer();
    return correct;
}

void DragDrop::ShowCorrectAnswer(bool isCorrect) {
    const auto& options = Held().question.answers.newOptions;
    const auto& key = Held().answerList;
    const auto targets = Targets();
    // Stops at the shorter of the two lists, so a place without a key entry is left as it is.
    for (int place = 0; place < std::ssize(targets) && place < std::ssize(key); ++place) {
        // The reverse of GetAnswer(): it looks up where the option with the key's index is shown.
        // With the indices 2, 0, 1 a key entry of 0 is found at 1, which is "B".
        const auto shown = std::ranges::find(options, key[place], &AnswerStructure::index) - options.begin();
        targets[place].frame->Set("letter", OptionLabel(static_cast<int>(shown)));
        targets[place].frame->Set("mark", "right");
    }
    if (isCorrect) ShowAnswerMessage("CORRECT!", true);
}

void DragDrop::ShowIncorrectAnswer() {
    const auto& options = Held().question.answers.newOptions;
    const auto& key = Held().answerList;
    const auto targets = Targets();
    for (int place = 0; place < std::ssize(targets); ++place) {
        const int shown = ShownAt(targets[place]);
        // An empty place, or one beyond the end of the key, counts as wrong. Both tests must come
        // before the lookups they protect.
        const bool right = shown >= 0 && place < std::ssize(key) && options[shown].index == key[place];
        targets[place].frame->Set("mark", right ? "right" : "wrong");
    }
    ShowAnswerMessage("INCORRECT!", false);
    StartRoutine(WaitForSeeAnswer([this] { ShowCorrectAnswer(false); }));
}

// Words to tap.

void Highlight::InitQuestion() {
    instance = this;
    const QuestionManager::QuestionData::AnswerData& answers = Held().question.answers;
    answerData.answers = answers.options;
    answerData.atLeast = answers.atLeast;
    // One numbering runs through all the texts. The tiles, selectedWords and the key all use it,
    // so the words must be split the same way for each.
    const std::vector<std::string> words = HighlightWords(answers.options);
    answerData.correct = PhrasesAt(words, Held().answerList);
    for (int i = 0; i < std::ssize(words); ++i) {
        const auto tile = Templates::Create<Button>("OlderWord", &GetObject());
        tile->Rename(fmt::format("Word{}", i));
        tile->GetObject().Require("Text").GetOrAdd<Label>()->SetText(words[i]);
        tile->OnClick.Add(this, [this, i, word = words[i]] {
            // The tile's own state decides the direction of the tap, and ToggleWord() then brings
            // the selection into line with it.
            const bool now = !tiles[i]->IsSelected();
            tiles[i]->SetSelected(now);
            ToggleWord(i, word, now);
        });
        tiles.push_back(tile);
    }
    ShowQuestionType("TAP THE WORDS THAT ANSWER THE QUESTION");
    CheckIfAnswered();
}

void Highlight::ToggleWord(int index, const std::string& text, bool isHighlighted) {
    if (isHighlighted)
        selectedWords[index] = text;
    else
        selectedWords.erase(index);
    CheckIfAnswered();
}

void Highlight::CheckIfAnswered() {
    window->submitButton->SetInteractable(!selectedWords.empty());
}

std::vector<std::string> Highlight::BuildSentence() const {
    // The leading colons are needed because the member hides the free function of the same name.
    return ::BuildSentence(selectedWords);
}

std::vector<int> Highlight::GetAnswer() {
    std::vector<int> positions;
    for (const auto& [position, word] : selectedWords) positions.push_back(position);
    return positions;
}

bool Highlight::SubmitAnswer() {
    for (const auto& tile : tiles) tile->SetInteractable(false);
    // Neighbouring taps are merged into phrases before judging, so the player has to pick whole
    // phrases, not just the words in them.
    const bool correct = HighlightIsCorrect(BuildSentence(), answerData.correct, answerData.atLeast);
    if (correct) {
        QHEventManger::CorrectQuestion();
        ShowAnswerMessage("CORRECT!", true);
    } else {
        ShowAnswerMessage("Incorrect words", false);
        // The right words are then the ones chosen.
        StartRoutine(WaitForSeeAnswer([this] {
            // Only the tiles change here. selectedWords stays as it was, so GetAnswer() still
            // gives the player's own words after the reveal.
            for (int i = 0; i < std::ssize(tiles); ++i)
                tiles[i]->SetSelected(std::ranges::find(Held().answerList, i) != Held().answerList.end());
        }));
    }
    window->ShowResult(correct);
    return correct;
}

// Written.

void OpenEnded::InitQuestion() {
    ShowQuestionType("WRITE YOUR ANSWER IN YOUR OWN WORDS");
    PlayerInput->SetPlaceholder("Type your answer here");
    // The button is on from the start; the length is judged only in validateAnswerLength().
    window->submitButton->SetInteractable(true);
}

void OpenEnded::validateAnswerLength() {
    // Blanks at either end do not count towards the length. Nineteen characters bring the alert,
    // and twenty are enough.
    if (Trim(PlayerInput->Text()).size() < MinCharLength) return UIManager::ShowAlert(TooShort, 2);
    window->SubmitAnswer();
}

bool OpenEnded::SubmitAnswer() {
    PlayerInput->SetInteractable(false);
    // There is no key to compare with, so the result is always reported as correct.
    window->ShowResult(true);
    ShowAnswerMessage("THANK YOU!", true);
    return true;
}
